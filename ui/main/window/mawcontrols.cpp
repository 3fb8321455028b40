// The main window's named controls, made one after the other in their order
// of creation (objects 1 to 54). Each control but the canvas is an object of
// a class of its own for this window: it points back to the window weakly
// (so a control never keeps its window alive), knows its element index in a
// control array, and hands the events the window handles to the window's
// handler of that control and event. A control's design-time values are set
// after its constructor ran, so they replace what the constructor set; the
// light-weight controls therefore all end with scid 0.
#include "ui/main/maw.h"

#include "base/files/addtolibrarythread.h"
#include "base/files/blankthread.h"
#include "base/settings/mawpreferences.h"
#include "input/keys/idletimer.h"
#include "input/zembriomidi.h"
#include "model/decks/ppla.h"
#include "platform/guard.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/widgets/bars/vertminiledslidersc.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/kit/widgets/smalldisplays/deckletterdisplay.h"
#include "ui/kit/windows/carbevmodv.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/kit/windows/windowm.h"
#include "app/library/import/itunesscripts/dtthread.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/main/mawcanvas.h"
#include "ui/main/dualadjust/mawdualadjustbackground.h"
#include "ui/main/layout/smallpanels.h"
#include "ui/main/menus/mawmenubarc.h"
#include "ui/main/window/mainthreadtimer.h"
#include "ui/transitions/offsetplaybackgroundsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitionnavigatorsc.h"

#include <QWidget>

using platform::Ref;

namespace {

// The members every per-window control class adds to its declared class.
template <class Base>
class mawControl : public Base {
public:
    // A strong reference here would close a cycle with the references the window keeps to its
    // controls. Get() lends a strong one for the length of a single event, or none once the window
    // is gone, and the event is then dropped.
    platform::WeakRef<maw> ownerWindow;
    // The element index in a control array; -1 for a single control.
    std::int64_t Index = -1;
};

// The using line keeps genbutsc's other MouseDown overloads visible, which the override would
// otherwise hide. The override does not call the base version, so a press does what the window's
// handler does and nothing more.
class mawMoveButton : public mawControl<genbutsc> {
public:
    using genbutsc::MouseDown;
    void MouseDown(std::int64_t x, std::int64_t y) override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->movebutton_MouseDown(x, y);
    }
};

// The transition navigator's buttons go to the window.
class mawTransitionNavigator : public mawControl<TransitionNavigatorSC> {
public:
    // The cast to the declared class gives the handler a reference of a type that maw can name;
    // the class here is local to this source file.
    void eLeft() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->TransitionNavigator_eLeft(platform::Self(static_cast<TransitionNavigatorSC*>(this)));
    }
    void eRight() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->TransitionNavigator_eRight(platform::Self(static_cast<TransitionNavigatorSC*>(this)));
    }
    void eExport() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->TransitionNavigator_eExport(platform::Self(static_cast<TransitionNavigatorSC*>(this)));
    }
};

// The transition view's zoom buttons go to the window; out is -1, in +1.
template <int Direction>
class mawTransitionZoomButton : public mawControl<basicbuttonsc> {
public:
    // Direction is fixed at compile time: the button made with -1 goes to the Transitionoutbutton
    // handlers, the one made with 1 to the Transitioninbutton handlers. A new direction value
    // would fall into one of these two by its sign.
    void openevent() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            Direction < 0 ? main->Transitionoutbutton_openevent(self()) : main->Transitioninbutton_openevent(self());
    }
    void action() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            Direction < 0 ? main->Transitionoutbutton_action(self()) : main->Transitioninbutton_action(self());
    }

private:
    Ref<basicbuttonsc> self() { return platform::Self(static_cast<basicbuttonsc*>(this)); }
};

// Open is passed on without the label or an index, because a single control of this class is made.
class mawTimeLabel : public mawControl<labelsc> {
public:
    void Open() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->subtimefield1_Open();
    }
};

// The main tab strip hands the user's choice to the window.
class mawMainTabPanel : public mawControl<MainTabPanelsc> {
public:
    // The base method is not called, so what follows a tab choice is left to the window's handler.
    // The same holds for SetPosition in the editor display below.
    void Loadtcon(std::int64_t index) override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->MainTabPanel_Loadtcon(platform::Self(this), index);
    }
};

// The editor player's timeline hands the released position to the window.
class mawEditorDisplay : public mawControl<EditorDisplayClasssc> {
public:
    void SetPosition(double seconds) override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->EditorDisplay_SetPosition(platform::Self(static_cast<EditorDisplayClasssc*>(this)), seconds);
    }
};

// The editor player's save-cue-point button takes its pictures and its
// press from the window.
class mawEditorSaveCuePointButton : public mawControl<basicbuttonsc> {
public:
    void openevent() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->EditorSaveCuePointButton_openevent(platform::Self(static_cast<basicbuttonsc*>(this)));
    }
    void action() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->EditorSaveCuePointButton_action(platform::Self(static_cast<basicbuttonsc*>(this)));
    }
};

// The save-cue-point buttons of the two main on-screen decks take their
// pictures and their click from the window; each passes the deck it serves.
class mawSaveCuePointButtonWD : public mawControl<basicbuttonsc> {
public:
    void openevent() override
    {
        if (const Ref<maw> main = ownerWindow.Get())
            main->SaveCuePointButtonWD_openevent(platform::Self(static_cast<basicbuttonsc*>(this)));
    }
    void action() override
    {
        // Index is 0 or 1 here, as set by the two creation calls in _CreateControls0. openevent
        // passes no index, so its handler gets just the button.
        if (const Ref<maw> main = ownerWindow.Get())
            main->SaveCuePointButtonWD_action(platform::Self(static_cast<basicbuttonsc*>(this)), Index);
    }
};

// Registers the control under its name (and element index), as the
// window's controls are looked up by their accessors and by controlNamed.
template <class T>
Ref<T> enrol(maw& window, const QString& name, std::int64_t index, const Ref<T>& control)
{
    // Elements of a control array share one name, so name and index together identify a control,
    // as with "deckletter" 0 and 1. Nothing checks for duplicates: registering a pair twice leaves
    // two entries.
    window.registeredControls.push_back({name, index, control});
    return control;
}

// A light-weight control of the window: made, its own class set up with the
// window and the index, constructed, registered; then its size and its
// control identifier 0 as the design-time values give them (a width of -1:
// none is given).
template <class T>
Ref<T> lightweight(maw& window, const QString& name, std::int64_t index, std::int64_t wid, std::int64_t hei)
{
    const Ref<T> control = platform::New<T>();
    // The window and the index are set before the constructor runs, so an event raised during
    // construction already finds its window and its element. A class without ownerWindow skips
    // this and cannot reach the window in this way.
    if constexpr (requires { control->ownerWindow; }) {
        control->ownerWindow = platform::Self(&window);
        control->Index = index;
    }
    // The window's small panel controls take their index with their
    // constructor and carry design values of their own.
    if constexpr (requires { T::panelControl; })
        control->Constructor(index);
    else
        static_cast<sc&>(*control).Constructor();
    enrol(window, name, index, control);
    // The identifier and the size come after the constructor call on purpose; set earlier, they
    // could be overwritten by it.
    control->scid = 0;
    // A width of -1 keeps what the constructor left, as for Bar and MainTabPanel. The height has
    // no such case and is stored as given, so each caller must pass a real one.
    if (wid >= 0)
        control->wid = wid;
    control->hei = hei;
    // Design runs last, so the values a panel control sets there win over the identifier and size
    // stored above.
    if constexpr (requires { T::panelControl; })
        control->Design();
    return control;
}

// For objects without a size, such as timers, threads and players. They are made and registered
// and nothing more: ownerWindow of a mawControl made here stays none, and Index stays -1 even if
// an index is registered. Their events therefore have to be wired separately, as the closures in
// _CreateControls0 do.
template <class T>
Ref<T> member(maw& window, const QString& name, std::int64_t index = -1)
{
    return enrol(window, name, index, Ref<T>(platform::New<T>()));
}

// These timers are active as soon as they are returned, unlike the platform timers in
// _CreateControls1, which start in mode Off.
Ref<IdleTimer> softTimer(maw& window, const QString& name)
{
    const Ref<IdleTimer> timer = member<mawControl<IdleTimer>>(window, name);
    timer->Active = true;
    return timer;
}

// Sets the priority but does not start the thread. The values in use are 1 for rtThread and
// iTunesScripts, 7 for ProcessThread and 20 for AddFolderThread.
template <class T>
Ref<T> thread(maw& window, const QString& name, int priority)
{
    const Ref<T> worker = member<mawControl<T>>(window, name);
    worker->SetPriority(priority);
    return worker;
}

// Shared by EditorWave and the two entwa views. The position and the help text are reset after the
// constructor has run, so whatever it put there does not last.
Ref<wavec> waveView(maw& window, const QString& name, std::int64_t index, std::int64_t wid, std::int64_t hei)
{
    const Ref<wavec> view = lightweight<mawControl<wavec>>(window, name, index, wid, hei);
    view->lastposition = 0.0;
    view->helpWheret.clear();
    return view;
}

} // namespace

// Meant to run once per window: a second run would register the names again and replace the
// members with new objects. The second half relies on objects made in the first, so the two calls
// cannot change places.
void maw::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void maw::_CreateControls0()
{
    maw& self = *this;
    // The closures below are stored in objects that the window itself holds. Capturing a strong
    // reference in them would make the window keep itself alive, so they capture this weak one and
    // take a strong one for each call.
    const platform::WeakRef<maw> weak = platform::Self(this);

    SlowTimer = softTimer(self, QStringLiteral("SlowTimer"));
    SlowTimer->Action = [weak] {
        if (const Ref<maw> main = weak.Get())
            main->SlowTimer_Action();
    };
    FastTimer = softTimer(self, QStringLiteral("FastTimer"));
    MidiInput = member<ZembrioMidi>(self, QStringLiteral("MidiInput"));
    mawPrefs = member<mawPreferences>(self, QStringLiteral("mawPrefs"));
    mawPrefs->Done = [weak] {
        if (const Ref<maw> main = weak.Get())
            main->mawPrefs_Done();
    };
    mawPrefs->Putmaw = [weak](const Ref<pprefFile>& file) {
        if (const Ref<maw> main = weak.Get())
            main->mawPrefs_Putmaw(file);
    };
    mawPrefs->GetmawState = [weak](const Ref<pprefFile>& file) {
        if (const Ref<maw> main = weak.Get())
            main->mawPrefs_GetmawState(file);
    };
    KeyInput = member<ZembrioKeyCodeClass>(self, QStringLiteral("KeyInput"));
    KeyInput->Active = true;
    KeyInput->Period = 1000;
    // The closure reads main->KeyInput when the event is raised and does not capture the object,
    // which would make KeyInput hold a reference to itself.
    KeyInput->DeckKeyDown = [weak](const QString& name, bool held, const Ref<KeyShortcutContainer>& key) {
        if (const Ref<maw> main = weak.Get())
            main->KeyInput_DeckKeyDown(main->KeyInput, name, held, key);
    };
    KeyInput->DeckKeyUp = [weak](const QString& name, const Ref<KeyShortcutContainer>& key) {
        if (const Ref<maw> main = weak.Get())
            main->KeyInput_DeckKeyUp(main->KeyInput, name, key);
    };
    // This closure answers a question, so it needs a result when the window is gone: false, which
    // means keys are not allowed. AllowKeys2 does the same.
    KeyInput->AllowKeys = [weak] {
        const Ref<maw> main = weak.Get();
        return main && main->KeyInput_AllowKeys(main->KeyInput);
    };
    KeyInput->AllowKeys2 = [weak] {
        const Ref<maw> main = weak.Get();
        return main && main->KeyInput_AllowKeys2(main->KeyInput);
    };
    KeyInput->menufunction = [weak](const QString& name) {
        if (const Ref<maw> main = weak.Get())
            main->KeyInput_menufunction(main->KeyInput, name);
    };
    KeyInput->ToggleBetweenLists = [weak] {
        if (const Ref<maw> main = weak.Get())
            main->KeyInput_ToggleBetweenLists(main->KeyInput);
    };
    MIDITIMER = softTimer(self, QStringLiteral("MIDITIMER"));
    // Called once MidiInput and MIDITIMER both exist, so the binding can use either.
    BindMidiHandlers();
    remtimefieldSet[0] = lightweight<mawControl<timedisplaysc>>(self, QStringLiteral("remtimefield"), 0, 72, 19);
    // The closures name maw::PreviewPlayer without capturing an object, which works because the
    // member is static. One player thus serves the whole class, and creating the controls of a
    // second window would replace it.
    PreviewPlayer = member<ppla>(self, QStringLiteral("PreviewPlayer"));
    // Without a window the answer is false, which here means no objection to playing; the question
    // is put the other way round than in AllowKeys.
    PreviewPlayer->events.DoNotAllowPlayback = [weak] {
        const Ref<maw> main = weak.Get();
        return main && main->PreviewPlayer_DoNotAllowPlayback(maw::PreviewPlayer);
    };
    PreviewPlayer->events.overridePlay = [weak] {
        const Ref<maw> main = weak.Get();
        return main && main->PreviewPlayer_overridePlay(maw::PreviewPlayer);
    };
    rtThread = thread<blankthread>(self, QStringLiteral("rtThread"), 1);
    iTunesScripts = thread<dtThread>(self, QStringLiteral("iTunesScripts"), 1);

    const Ref<plisterScrollBarsc> scrollbar =
        lightweight<mawControl<plisterScrollBarsc>>(self, QStringLiteral("PlaylistScrollbar"), -1, 18, 100);
    scrollbar->AcceptRepeatMouseDrag = true;
    scrollbar->StoredMaximum = 8;
    PlaylistScrollbar = scrollbar;

    // The variable has the general label type, but the object is a mawTimeLabel, so its Open
    // override still reaches the window.
    const Ref<labelsc> label = lightweight<mawTimeLabel>(self, QStringLiteral("subtimefield1"), -1, 47, 19);
    label->DefaultColor = true;
    label->UseSystemFont = true;
    label->TextSize = 10;
    subtimefield1 = label;

    EditorDisplay = lightweight<mawEditorDisplay>(self, QStringLiteral("EditorDisplay"), -1, 96, 29);
    EditorDisplay->OffMode = false;

    // Makes one background and display pair and stores both under the same index. It is called
    // here for 0 and near the movebutton for 1, because the objects made in between belong between
    // the pairs in the creation order. self is captured by reference, which holds since the lambda
    // does not outlive this function.
    const auto spectrum = [&self](std::int64_t index) {
        const Ref<scContainer> background =
            lightweight<mawSpectrumBackground>(self, QStringLiteral("SpectrumBackground"), index, 512, 56);
        self.SpectrumBackground[std::size_t(index)] = background;
        self.SpectrumDisplay[std::size_t(index)] =
            lightweight<mawSpectrumDisplay>(self, QStringLiteral("SpectrumDisplay"), index, 488, 42);
    };
    spectrum(0);
    AddFolderThread = thread<AddToLibraryThread>(self, QStringLiteral("AddFolderThread"), 20);
    WireFolderAdd();
    SaveCuePointButtonWD[0] =
        lightweight<mawSaveCuePointButtonWD>(self, QStringLiteral("SaveCuePointButtonWD"), 0, 31, 22);
    Transitionoutbutton = lightweight<mawTransitionZoomButton<-1>>(self, QStringLiteral("Transitionoutbutton"), -1, 31, 22);
    // Both zoom buttons get the same value, so zooming out and zooming in repeat alike; change
    // them together.
    Transitionoutbutton->RepeatActionTicks = 10;
    Transitioninbutton = lightweight<mawTransitionZoomButton<1>>(self, QStringLiteral("Transitioninbutton"), -1, 31, 22);
    Transitioninbutton->RepeatActionTicks = 10;
    ProcessThread = thread<blankthread>(self, QStringLiteral("ProcessThread"), 7);

    const Ref<genbutsc> move = lightweight<mawMoveButton>(self, QStringLiteral("movebutton"), -1, 47, 21);
    move->ikoni = QStringLiteral("dmoveicon");
    move->LeftSide = true;
    move->RightSide = true;
    movebutton = move;

    // The second button is made well after the first. The index passed here, not the moment of
    // creation, ties it to its slot and its deck.
    SaveCuePointButtonWD[1] =
        lightweight<mawSaveCuePointButtonWD>(self, QStringLiteral("SaveCuePointButtonWD"), 1, 31, 22);
    spectrum(1);

    // The host canvas, the window's one platform view: at its design place
    // until the construction sizes it; its menu events go to the window.
    const Ref<mawcanvas> canvas = platform::New<mawcanvas>(platform::Self(this));
    // The host window must exist before this point, since the canvas becomes its child widget. Qt
    // then moves and hides the widget with the window and deletes it along with its parent.
    canvas->canvas()->setParent(window.get());
    // With y at -40 and a height of 100, rows -40 to 59 are covered, so the upper 40 rows lie
    // above the window's client area until the canvas gets its real size.
    canvas->canvas()->setGeometry(968, -40, 100, 100);
    canvas->HandleMouseManually = true;
    canvas->manualdrawing = true;
    canvas->nopaint = true;
    canvas->acceptfocus = true;
    // The explicit Ref<pgui> makes enrol deduce and return the general type, while the object
    // behind it stays a mawcanvas.
    interf = enrol(self, QStringLiteral("interf"), -1, Ref<pgui>(canvas));

    const Ref<wavec> editorWave = waveView(self, QStringLiteral("EditorWave"), -1, 327, 46);
    editorWave->events.DropObject = [weak](const Ref<InternalDragItem>& item) {
        if (const Ref<maw> main = weak.Get())
            main->EditorWave_DropObject(item);
    };
    // The sender is read from the member when the event is raised, so the closure holds no
    // reference to the view that stores it.
    editorWave->events.PositionChange = [weak](double seconds, bool flag) {
        if (const Ref<maw> main = weak.Get())
            main->EditorWave_PositionChange(main->EditorWave, seconds, flag);
    };
    // The member is set after both events are in place. A PositionChange raised before this line
    // would pass on whatever the member held until then.
    EditorWave = editorWave;

    // The menu bar takes its window as a C++ constructor argument, which lightweight cannot pass,
    // so the steps of that helper are written out here in the same order.
    const Ref<mawMenuBarc> bar = platform::New<mawMenuBarc>(platform::Self(this));
    // The call goes through sc because a Constructor with other parameters in a derived class
    // would hide the one without arguments.
    static_cast<sc&>(*bar).Constructor();
    enrol(self, QStringLiteral("mawMenuBar"), -1, Ref<DMenuBar>(bar));
    bar->scid = 0;
    bar->hei = 20;
    bar->AcceptMouseActionsWhileOnMenu = true;
    bar->lastselecteditem = -1;
    mawMenuBar = bar;

    Bar = lightweight<mawControl<DWindowBar>>(self, QStringLiteral("Bar"), -1, -1, 16);
    mouslisten = member<carbevModv>(self, QStringLiteral("mouslisten"));
    // Element 1 is made here and element 0 at the start of _CreateControls1. Code that goes by
    // creation order must not take the first one made for element 0.
    DeckArtDrop[1] = lightweight<mawControl<DeckArt>>(self, QStringLiteral("DeckArtDrop"), 1, 98, 98);
}

void maw::_CreateControls1()
{
    maw& self = *this;
    DeckArtDrop[0] = lightweight<mawControl<DeckArt>>(self, QStringLiteral("DeckArtDrop"), 0, 98, 98);
    MainTabPanel = lightweight<mawMainTabPanel>(self, QStringLiteral("MainTabPanel"), -1, -1, 21);
    // The name stays the same through the loop and just the index changes, so a lookup needs both.
    // The literal 3 has to agree with the size of the array, here and for EffectsBottom.
    for (std::int64_t i = 0; i < 3; ++i)
        effChainpSet[std::size_t(i)] =
            lightweight<mawEffChainp>(self, QStringLiteral("effChainp"), i, 1024, 45);
    for (std::int64_t i = 0; i < 2; ++i)
        deckletter[std::size_t(i)] =
            lightweight<mawDeckLetter>(self, QStringLiteral("deckletter"), i, 20, 20);
    for (std::int64_t i = 0; i < 3; ++i)
        EffectsBottom[std::size_t(i)] =
            lightweight<mawEffectsBottom>(self, QStringLiteral("EffectsBottom"), i, 1024, 13);

    // Registered as "resumetimer" while the member is resumetimerp, so a lookup by name has to
    // leave out the final p.
    resumetimerp = member<platform::Timer>(self, QStringLiteral("resumetimer"));
    resumetimerp->SetPeriod(500);
    // Off keeps the timer from firing until some code changes its mode; the period of 500 ms is
    // then already in place.
    resumetimerp->SetMode(platform::TimerMode::Off);
    // By now _CreateControls0 has made rtThread, iTunesScripts, AddFolderThread and ProcessThread,
    // so there are threads to wire.
    WireWorkerThreads();

    EditorSaveCuePointButton =
        lightweight<mawEditorSaveCuePointButton>(self, QStringLiteral("EditorSaveCuePointButton"), -1, 31, 22);
    OffsetPlay = lightweight<mawControl<OffsetPlaysc>>(self, QStringLiteral("OffsetPlay"), -1, 906, 142);
    OffsetPlayBackground =
        lightweight<mawControl<offsetplaybackgroundsc>>(self, QStringLiteral("OffsetPlayBackground"), -1, 1024, 148);
    // Comes after the player and its background are both stored in their members, so the
    // connection can use either.
    ConnectOffsetPlay();
    for (std::int64_t i = 0; i < 2; ++i) {
        DualAdjustBackground[std::size_t(i)] =
            lightweight<mawDualAdjustBackground>(self, QStringLiteral("DualAdjustBackground"), i, 1024, 140);
        // Connected inside the loop, right after the element is stored, and given its index
        // because both elements share one class.
        ConnectDualAdjust(DualAdjustBackground[std::size_t(i)], i);
    }
    devicetabpanel[0] = lightweight<mawDeviceTabPanel>(self, QStringLiteral("devicetabpanel"), 0, 1024, 21);

    mactimer = member<timertimer>(self, QStringLiteral("mactimer"));
    mactimer->SetPeriod(35);
    mactimer->SetMode(platform::TimerMode::Off);
    // SlowTimer, FastTimer, resumetimer and mactimer exist at this point. MainThreadTimer1 is made
    // later and does not need wiring for its firing, because its class overrides Event_Action
    // itself.
    WireTimerEvents();

    TransitionNavigator =
        lightweight<mawTransitionNavigator>(self, QStringLiteral("TransitionNavigator"), -1, 1024, 30);
    MainThreadTimer1 = member<MainThreadTimer>(self, QStringLiteral("MainThreadTimer1"));
    MainThreadTimer1->SetPeriod(100);
    // Stays off until the first addAction, which switches it to Single and sets the same period of
    // 100 ms again.
    MainThreadTimer1->SetMode(platform::TimerMode::Off);

    const Ref<transEffDisp> effects =
        lightweight<mawControl<transEffDisp>>(self, QStringLiteral("pTransEff"), -1, 1024, 160);
    // s_name is separate from the registered name: a lookup among the registered controls uses
    // "pTransEff", not this text.
    effects->s_name = QStringLiteral("ptransef");
    pTransEff = effects;

    devicetabpanel[1] = lightweight<mawDeviceTabPanel>(self, QStringLiteral("devicetabpanel"), 1, 1024, 21);
    for (std::int64_t i = 0; i < 2; ++i) {
        const Ref<wavec> view = waveView(self, QStringLiteral("entwa"), i, 512, 68);
        // Set for these two views here and not in waveView, so EditorWave, which shares that
        // helper, does not get it from there.
        view->s_AcceptDragAndDrop = true;
        entwa[std::size_t(i)] = view;
    }
    // Comes after the loop, when both entwa slots are filled; called earlier, it would find an
    // empty slot.
    ConnectDeckWaveViews();
}
