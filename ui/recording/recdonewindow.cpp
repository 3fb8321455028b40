// The review window's construction, layout, loading and markers; saving and
// closing are in recdonesaving.cpp.
#include "ui/recording/recdonewindow.h"

#include "base/common/timetext.h"
#include "base/files/blankthread.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/bridge/recsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/softlib.h"
#include "platform/thread.h"
#include "platform/timer.h"
#include "recording/recdonenames.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/knobs/knob28sc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/recording/recdonedisplaysc.h"
#include "ui/recording/recdonewindowparts.h"
#include "vorta.h"

#include "base/values/columnstore.h"

#include <QApplication>

#include "model/bridge/audiomodule.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/values/buttons/smallplaybuttondesign.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/knobs/knob38sc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mixertwins.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using recdonewindowparts::Dialog;

namespace {

// The fade-in knob, which tells the window of every turn.
class ReviewHeadphoneKnob : public Knob38sc {
public:
    // The turned value is dropped on purpose: headphoneknob_Action reads the level back from the
    // knob itself.
    void Action(double) override
    {
        if (turned)
            turned();
    }
    std::function<void()> turned;
};

// A winding button: pressed, it starts; released, wherever the mouse is,
// it stops.
class ReviewWindButton : public basicbuttonsc {
public:
    // The owner assigns pressed and released after construction, so an empty callback is a valid
    // state and the press is then ignored.
    void action() override
    {
        if (pressed)
            pressed();
    }
    void upaction() override
    {
        if (released)
            released();
    }
    std::function<void()> pressed, released;
};

// Unlike the headphone knob this one passes its value on, because the fade read-out is worked out
// from it directly.
class ReviewFadeKnob : public knob28sc {
public:
    void Action(double value) override
    {
        if (turned)
            turned(value);
    }
    std::function<void(double)> turned;
};

// A tag field that tells the window of every change of its text.
class ReviewTagField : public dialogfield {
public:
    explicit ReviewTagField(std::int64_t width) : dialogfield(width, 20) {}
    void TextChanged(const QString&) override
    {
        if (changed)
            changed();
    }
    std::function<void()> changed;
};

// The caller gets the base type, but the object is a ReviewTagField; createControls relies on that
// when it casts back to attach the changed callback.
Ref<dialogfield> reviewTagField(std::int64_t width)
{
    auto field = New<ReviewTagField>(width);
    field->s_AcceptFocus = true;
    return field;
}

Ref<labelsc> reviewCaption(const QString& text, std::int64_t width, std::int64_t size)
{
    auto label = New<labelsc>();
    label->TextValue = text;
    label->wid = width;
    label->hei = 18;
    label->TextSize = size;
    label->IconColorb = true;
    return label;
}

// The button comes back without an action; the caller must assign clicked.
Ref<dialogbutton> reviewButton(const QString& text, std::int64_t width, std::int64_t height)
{
    auto made = New<dialogbutton>(text);
    made->wid = width;
    made->hei = height;
    return made;
}

// Each row holds a label with its x and y as text, which Construct turns into numbers when it
// paints the background. The places follow the fields laid out in adders: the Title field stands
// at 261, 240 and its label at 265, 235, five above. Move a field and its label must be moved here
// too.
const char* const reviewTagLabels[][3] = {{"Title", "265", "235"},  {"Artist", "265", "274"}, {"Album", "265", "313"},
                                    {"Genre", "265", "352"},  {"Comment", "265", "391"}, {"BPM", "519", "430"},
                                    {"Year", "633", "430"}};

} // namespace

// ---- The parts --------------------------------------------------------------

namespace recdonewindowparts {

// The dialog keeps a plain reference to the window, which in turn owns the dialog, so there is no
// ownership cycle. The dialog must not be used once the window is gone.
Dialog::Dialog(RecDoneWindow& owner)
    : DrawnDialog(RecDoneWindow::windowWidth, RecDoneWindow::windowHeight, DialogFrame::Modal), owner_(owner)
{
}

bool Dialog::adders() { return owner_.adders(); }

// Choices arrive here for whichever menu was open, so the menu is recognised by the name that
// OptionsMenu gives it; others are ignored.
void Dialog::MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>&)
{
    if (menu && menu->name.compare(QLatin1String("options"), Qt::CaseInsensitive) == 0)
        owner_.OptionsChoice(menu->SelectedItem());
}

// A true result from cancelClose keeps the dialog open. The local reference holds the window until
// this returns, since owner_ alone would not keep it alive if closing dropped the last other
// reference.
void Dialog::closeRequested()
{
    const Ref<RecDoneWin> keep = platform::Self(&owner_);
    if (!owner_.cancelClose())
        CloseWindow();
}

// The colour is set before the early return, so it is chosen even for a row with nothing to draw.
// The result is true on each path, text or not.
bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t, std::int64_t)
{
    g->ForeColor(row == cur ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if (row < 0 || !cellText)
        return true;
    // The text is asked for at each painting and not stored in the list, so a change to the
    // markers shows as soon as the rows are drawn again.
    const QString text = cellText(row, column);
    if (!text.isEmpty())
        g->DrawStrTC(text, 0, x + textX, y + textY);
    return true;
}

} // namespace recdonewindowparts

// ---- The window ---------------------------------------------------------------

void InstallRecDoneWindow()
{
    // Without an interface application (the bridge's own tests) there is
    // nothing to draw on: the plain form holds the recording.
    RecDoneWin::maker() = [] {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return New<RecDoneWin>();
        // The explicit base type gives both returns of the lambda the same type, which its deduced
        // return type requires.
        return Ref<RecDoneWin>(New<RecDoneWindow>());
    };
}

// The controls are made here but not placed or filled: adders lays them out, Construct fills them
// and Load brings the recording. The dialog comes first because the controls' callbacks reach
// through it.
RecDoneWindow::RecDoneWindow()
{
    dialog = New<Dialog>(*this);
    dialog->window()->setWindowTitle(QStringLiteral("Recorded Audio"));
    // The frame was built as Modal; this setting lets the other windows keep taking input while
    // the review is open.
    dialog->window()->setWindowModality(Qt::NonModal);
    createControls();
}

// The timer handlers hold a bare pointer to this window, so a tick after destruction would reach a
// dead object.
RecDoneWindow::~RecDoneWindow()
{
    if (PlayTimer)
        PlayTimer->SetMode(platform::TimerMode::Off);
    if (processedTimer)
        processedTimer->SetMode(platform::TimerMode::Off);
    if (ForwardBackWardTimer)
        ForwardBackWardTimer->SetMode(platform::TimerMode::Off);
}

windowm* RecDoneWindow::window() const { return dialog ? dialog->window() : nullptr; }

// Gives null once the window is closed, so a caller has to test the result before reporting
// progress.
Ref<dtProgressBarsc> RecDoneWindow::OpenProgress() const { return closed ? nullptr : OpenProgressBar; }

// Makes each control and wires its callbacks. The callbacks look up members when they run, not
// when they are attached, which is why the wave's handler can name RecDoneDisplay although it is
// made further down. RecPlayer must exist before the wave is bound to it.
void RecDoneWindow::createControls()
{
    // The timers go with the window, which stops them first.
    PlayTimer = New<platform::Timer>();
    PlayTimer->SetPeriod(34);
    PlayTimer->SetActionHandler([this](platform::Timer&) { PlayTimer_Action(); });
    processedTimer = New<platform::Timer>();
    processedTimer->SetPeriod(50);
    processedTimer->SetActionHandler([this](platform::Timer&) {
        // Holds the window until the handler returns, in case the action gives up the last other
        // reference.
        const Ref<RecDoneWin> keep = platform::Self(this);
        processedTimer_Action();
    });
    ProcessThread = New<blankthread>();
    ProcessThread->SetPriority(platform::Thread::LowestPriority);
    // The thread is only prepared here; attaching the handler does not start it.
    ProcessThread->RunHandler = [this](blankthread&) { ProcessThread_Run(); };

    RecPlayer = New<ppla>();
    RecPlayer->indd = 7;
    RecPlayer->closeAp = 1;
    EditorWave = New<wavec>();
    EditorWave->Constructor();
    EditorWave->wid = 754;
    EditorWave->hei = 62;
    EditorWave->plass(RecPlayer);
    EditorWave->Zoom(0, true, 0.2);
    // A position equal to the last one set on the wave is skipped, as PlayTimer_Action hands the
    // display that same position itself.
    EditorWave->events.PositionChange = [this](double position, bool) {
        if (position != EditorWave->LastSetPosition)
            RecDoneDisplay->UpdatePosition(position);
    };
    // A cue moved on the wave moves the marker too, but only while the player stands cued.
    EditorWave->events.cuechanged = [this](double position) {
        if (playerLoaded() && RecPlayer->IsCued)
            SetMarker(position);
    };
    auto headphones = New<ReviewHeadphoneKnob>();
    headphones->wid = 38;
    headphones->hei = 38;
    headphones->alwaysfocusview = 1;
    // The mixer's headphone level to start from.
    headphones->NoAction = true;
    // The level is set with NoAction on and before turned is attached, so showing the starting
    // level does not write it back to the mixer.
    headphones->value(AudioModule::HeadphoneLevel());
    headphones->NoAction = false;
    headphones->turned = [this] { headphoneknob_Action(); };
    headphoneknob = headphones;
    ForwardBackWardTimer = New<platform::Timer>();
    ForwardBackWardTimer->SetPeriod(60);
    ForwardBackWardTimer->SetActionHandler([this](platform::Timer&) { ForwardBackWardTimer_Action(); });
    // One pass for each direction; backward is captured by value, so each button keeps its own.
    for (const bool backward : {true, false}) {
        auto wind = New<ReviewWindButton>();
        wind->wid = 31;
        wind->hei = 22;
        wind->PicR(ProGrophics::dpejectbutton);
        wind->picmask = imageModul::giffe(QStringLiteral("dejectbuttonmask"));
        wind->icon = imageModul::giff(backward ? QStringLiteral("dbackwardmask") : QStringLiteral("dforwardmask"));
        // The direction is set before the timer starts because each tick reads isbackward to
        // choose the sign of its step.
        wind->pressed = [this, backward] {
            isbackward = backward;
            ForwardBackWardTimer->SetMode(platform::TimerMode::Multiple);
        };
        wind->released = [this] {
            isbackward = false;
            ForwardBackWardTimer->SetMode(platform::TimerMode::Off);
        };
        (backward ? backwardbutton : forwardbutton) = wind;
    }

    OpenProgressBar = New<dtProgressBarsc>();
    OpenProgressBar->wid = 408;
    OpenProgressBar->hei = 18;
    OpenCaption = reviewCaption(QString(), 408, 12);
    PositionBar = New<dtProgressBarsc>();
    PositionBar->wid = 754;
    PositionBar->hei = 18;
    RecDoneDisplay = New<RecDoneDisplaysc>();
    EditorPlayButton = New<recdonewindowparts::LedButton>();
    EditorPlayButton->Constructor();
    smallPlayButtonDesign(*EditorPlayButton, QStringLiteral("dplaymasksmall"), 25, 0.34, 17);
    EditorPlayButton->pressed = [this] {
        if (playerLoaded())
            RecPlayer->playPause(false, 0);
    };
    EditorCueButton = New<recdonewindowparts::LedButton>();
    EditorCueButton->Constructor();
    smallPlayButtonDesign(*EditorCueButton, QStringLiteral("dcuemasksmall"), 21, 0, 13);
    // Cue goes back to the current marker, not to the place where playback was last cued. There
    // may be no current marker, hence the test.
    EditorCueButton->pressed = [this] {
        if (const Ref<RecDoneMarkerClass> marker = marks.Current(); marker && playerLoaded())
            RecPlayer->Cue(marker->Position, false, 0);
    };
    // The player lights the buttons: play while it plays, cue while cued.
    RecPlayer->events.Cued = [this] {
        EditorCueButton->Value(true);
        EditorPlayButton->Blink(0);
        EditorPlayButton->Value(false);
    };
    RecPlayer->events.PrePlayEvent = [this] {
        EditorCueButton->Value(false);
        EditorPlayButton->Value(true);
    };
    RecPlayer->events.StoppedPlayingEvent = [this] {
        if (RecPlayer->IsCued)
            EditorCueButton->Value(false);
        EditorPlayButton->Value(false);
    };
    RecPlayer->events.Uncued = [this] { EditorCueButton->Value(false); };
    savecuepointbutton = reviewButton(QStringLiteral("Set"), 31, 22);
    // Set puts the marker at the playhead; dragging the cue on the wave ends in the same
    // SetMarker.
    savecuepointbutton->clicked = [this](dialogbutton&) { SetMarker(playPosition()); };
    optionsbutton = reviewButton(QStringLiteral("Options"), 64, 22);
    // The menu is built afresh for each opening and shown at the button's corner. The choice comes
    // back through Dialog::MenuSelection.
    optionsbutton->clicked = [this](dialogbutton&) {
        dialog->Main->ShowMenu(OptionsMenu(), optionsbutton->RealLeft(), optionsbutton->RealTop());
    };

    TrackListView = New<recdonewindowparts::ListView>();
    TrackListView->wid = 210;
    TrackListView->hei = 256;
    TrackListView->AccepMouseWheel = true;
    TrackListView->HScrollBar = nullptr;
    TrackListView->ScrollBar->wid = 18;
    TrackListView->ScrollBar->hei = 18;
    TrackList = New<recdonewindowparts::List>();
    TrackList->requiresselection = 1;
    // CurrentMarker changes the selection itself and raises BlockListActions meanwhile; without
    // the test that change would come back here and call it again.
    TrackList->changed = [this] {
        if (BlockListActions || TrackList->cur < 0)
            return;
        // The first argument says that the list already shows the choice, the second lets the
        // player cue to the marker.
        CurrentMarker(true, false, TrackList->cur);
    };
    // The row after the last file is the end marker. With EndIndex at 3, rows 0 to 2 read File 1
    // to File 3 and row 3 reads End. A row beyond that gives an empty text before Markers is
    // indexed.
    TrackList->cellText = [this](std::int64_t row, std::int64_t column) -> QString {
        const std::int64_t end = marks.EndIndex();
        if (row > end)
            return {};
        switch (column) {
        case 0:
            return row == end ? QStringLiteral("End") : QStringLiteral("File %1").arg(row + 1);
        case 1:
            return Globals::FormTimeH(marks.Markers[row]->Position, 1);
        case 2:
            return Globals::FormTimeH(marks.TrackLength(row), 1);
        default:
            return {};
        }
    };

    for (Ref<dialogfield>* field : {&TitleField, &ArtistField, &AlbumField, &GenreField, &CommentField}) {
        *field = reviewTagField(478);
    }
    BPMField = reviewTagField(106);
    YearField = reviewTagField(106);
    for (const Ref<dialogfield>& field : {TitleField, ArtistField, AlbumField, GenreField, CommentField, BPMField,
                                          YearField}) {
        // The callback is stored in the field itself, so a strong reference would make the field
        // keep itself alive for ever.
        const platform::WeakRef<dialogfield> weak = field;
        platform::Cast<ReviewTagField>(field)->changed = [this, weak] {
            if (const Ref<dialogfield> f = weak.Get())
                fieldChanged(f);
        };
    }
    for (std::size_t k = 0; k < AllButton.size(); ++k) {
        AllButton[k] = reviewButton(QStringLiteral("All"), 22, 21);
        // The index tells the shared handler which tag to copy and must agree with the cases in
        // allButton: 0 to 4 run from title to comment, 5 is the year.
        AllButton[k]->index = int(k);
        AllButton[k]->clicked = [this](dialogbutton& b) { allButton(b.index); };
    }
    auto knob = New<ReviewFadeKnob>();
    knob->wid = 28;
    knob->hei = 28;
    // Turning the knob changes the read-out alone; no fade is applied to the player here.
    knob->turned = [this](double value) {
        FadeInField->Text(recdonenames::FadeLabel(value));
    };
    FadeInKnob = knob;
    FadeInField = reviewCaption(QString(), 37, 10);
    FormatCaption = reviewCaption(QStringLiteral("Format"), 55, 11);
    BitRateCaption = reviewCaption(QStringLiteral("Bit Rate"), 55, 11);
    FormatPopupControl = New<recdonewindowparts::Popup>();
    FormatPopupControl->s_name = QStringLiteral("FormatPopup");
    FormatPopupControl->wid = 100;
    FormatPopupControl->hei = 18;
    FormatPopupControl->directlistn = true;
    // The index is stored first because formatChanged reads FormatPopup to decide whether the bit
    // rate is shown.
    FormatPopupControl->changed = [this](std::int64_t index) {
        FormatPopup = index;
        formatChanged();
    };
    BitRatePopupControl = New<recdonewindowparts::Popup>();
    BitRatePopupControl->s_name = QStringLiteral("BitRatePopup");
    BitRatePopupControl->wid = 100;
    BitRatePopupControl->hei = 18;
    BitRatePopupControl->directlistn = true;
    // The choice goes straight into the global setting, from which Construct picks the starting
    // row for a later window.
    BitRatePopupControl->changed = [this](std::int64_t index) {
        BitRatePopup = index;
        Globals::AACBitRate = index;
    };
    saveasbutton = reviewButton(QStringLiteral("Save As..."), 109, 22);
    saveasbutton->clicked = [this](dialogbutton&) { pressedbutton(0, 0); };
    discardbutton = reviewButton(QStringLiteral("Discard"), 114, 22);
    discardbutton->clicked = [this](dialogbutton&) { DiscardButtonAct(); };
    addhereb = reviewButton(QStringLiteral("Add to Library"), 121, 22);
    addhereb->clicked = [this](dialogbutton&) { pressedbutton(2, 0); };
    musicfoldb = reviewButton(QStringLiteral("to Music Folder"), 121, 22);
    musicfoldb->clicked = [this](dialogbutton&) { pressedbutton(5, 0); };
    // The order matters: a button's place in this list becomes its index, and that number is what
    // moreSaveModes receives.
    const char* const targets[] = {"Main Playlist", "Deck Left", "Deck Right", "Deck C", "Deck D", "Deck E"};
    for (std::size_t k = 0; k < addb.size(); ++k) {
        addb[k] = reviewButton(QLatin1String(targets[k]), k == 0 ? 118 : 99, 22);
        addb[k]->index = int(k);
        addb[k]->clicked = [this](dialogbutton& b) {
            // The target has to be stored before the call, since pressedbutton gets the same
            // arguments here as from Add to Library and they do not say which button was used.
            moreSaveModes = b.index;
            pressedbutton(2, 0);
        };
    }
    dontaskbox = New<CheckBoxsc>();
    dontaskbox->Text = QStringLiteral("Don't ask again for this export");
    dontaskbox->wid = 240;
    dontaskbox->hei = 21;
}

// Places the controls in two groups: 0 is the progress page seen while the recording is processed,
// 1 the review page. Setgroup switches between them.
bool RecDoneWindow::adders()
{
    const Ref<pgui>& Main = dialog->Main;
    const std::int64_t W = windowWidth;
    Main->adder(0, OpenProgressBar, 189, 266, false, false);
    Main->adder(0, OpenCaption, 189, 246, false, false);
    Main->adder(1, PositionBar, 16, 32, false, false);
    Main->adder(1, RecDoneDisplay, 16, 56, false, false);
    Main->adder(1, EditorPlayButton, W - 16 - EditorPlayButton->wid, 178, false, false);
    Main->adder(1, EditorCueButton, W - 16 - EditorPlayButton->wid - EditorCueButton->wid, 178, false, false);
    Main->adder(1, headphoneknob, 728, 58, false, false);
    Main->adder(1, EditorWave, 16, 112, false, false);
    wavefzoom = New<fzoomsub>();
    wavefzoom->wid = 69;
    wavefzoom->hei = 21;
    wavefzoom->wave = EditorWave;
    Main->adder(1, wavefzoom, 445, 188, false, false);
    Main->adder(1, backwardbutton, 542, 188, false, false);
    Main->adder(1, forwardbutton, 575, 188, false, false);
    Main->adder(1, savecuepointbutton, 608, 188, false, false);
    Main->adder(1, TrackListView, 16, 223, false, false);
    // The position is provisional; Construct asks the list view to place its scroll bar once the
    // list is attached.
    Main->adder(1, TrackListView->ScrollBar, 1, 1, false, false);
    Main->adder(1, optionsbutton, 16, 188, false, false);
    const Ref<dialogfield> rows[] = {TitleField, ArtistField, AlbumField, GenreField, CommentField};
    // The rows are 39 apart: 240, 279, 318, 357 and 396. The loop leaves top at 435 for BPM and
    // year, matching their labels at 430.
    std::int64_t top = 240;
    for (std::size_t row = 0; row < 5; ++row) {
        Main->adder(1, rows[row], 261, top, false, false);
        Main->adder(1, AllButton[row], 752, top, false, false);
        top += 39;
    }
    Main->adder(1, BPMField, 519, top, false, false);
    Main->adder(1, YearField, 633, top, false, false);
    // This sixth button belongs to the year; BPM has none, and allButton has no case for it.
    Main->adder(1, AllButton[5], 752, top, false, false);
    Main->adder(1, FadeInKnob, 237, 187, false, false);
    Main->adder(1, FadeInField, 276, 192, false, false);
    Main->adder(1, discardbutton, 16, 544, false, false);
    // The saving buttons are laid out from the right edge inwards. With widths of 109, 121 and 121
    // they start at W - 125, W - 252 and W - 379, so a wider button pushes those to its left
    // along.
    const std::int64_t saveLeft = W - 16 - saveasbutton->wid;
    Main->adder(1, saveasbutton, saveLeft, 544, false, false);
    const std::int64_t musicLeft = saveLeft - musicfoldb->wid - 6;
    Main->adder(1, musicfoldb, musicLeft, 544, false, false);
    Main->adder(1, addhereb, musicLeft - addhereb->wid - 6, 544, false, false);
    // The targets run from the left with a gap of 5: the first is 118 wide and starts at 16, the
    // second at 139, the third at 243.
    std::int64_t left = 16;
    for (const Ref<dialogbutton>& target : addb) {
        Main->adder(1, target, left, 518, false, false);
        left += target->wid + 5;
    }
    Main->adder(1, FormatCaption, 16, 492, false, false);
    Main->adder(1, FormatPopupControl, 16 + FormatCaption->wid, 492, false, false);
    const std::int64_t captionLeft = 16 + FormatCaption->wid + FormatPopupControl->wid + 8;
    Main->adder(1, BitRateCaption, captionLeft, 492, false, false);
    Main->adder(1, BitRatePopupControl, captionLeft + BitRateCaption->wid, 492, false, false);
    // The box is placed only for this mode, so adders depends on settings being in place before
    // the layout is made.
    if (settings && settings->mode == 1)
        Main->adder(1, dontaskbox, W - dontaskbox->wid - 12, 492, false, false);
    return false;
}

// The background must be handed to the canvas before ConstructCanvas, and the list needs its
// columns before Load adds rows. The window starts on the progress page and stays there until
// FileLoadDone.
void RecDoneWindow::Construct()
{
    RecDoneWin::Construct();
    // The background: the window colour with the tag labels and the frame
    // of the fade read-out.
    auto background = Globals::DNewPocture(windowWidth, windowHeight);
    // Without a picture the labels are simply not drawn; the rest of the window is still built.
    if (background) {
        const Ref<Grophics> g = background->Grophics();
        Globals::FillEntire(g, imageModul::window_backcolor());
        const platform::Color labels = Colormods::Mix2Colors(Colormods::gettextcolor, Colormods::getdisplaycolor, 0.5);
        g->ForeColor(labels);
        g->TextSize(11);
        g->TextFont(QStringLiteral("System"));
        for (const auto& label : reviewTagLabels)
            Globals::DrawStrTC(g, QLatin1String(label[0]), 0, QString::fromLatin1(label[1]).toLongLong(),
                               QString::fromLatin1(label[2]).toLongLong());
        g->ForeColor(Colormods::Mix2Colors(Colormods::getbackcolor, imageModul::iconColor(), 0.5));
        Globals::DrawStrTC(g, QStringLiteral("Fade In"), 0, 192, 202);
        dialog->Main->bd = background;
    }
    dialog->ConstructCanvas();
    dialog->Main->Currentgroup(0);
    TrackListView->Construct();
    TrackListView->SetItem(TrackList);
    auto columns = New<ColumnStore>();
    // The columns answer to the cases in cellText: name, start and length.
    for (const std::int64_t width : {70, 70, 200})
        columns->Add(New<ColumnStoreItem>(QString(), width));
    TrackList->UpdateColumns(columns, 0);
    TrackList->DefaultRowHeight(16, 16);
    TrackList->DefaultTextSize = 11;
    TrackList->DefaultFont = QStringLiteral("System");
    TrackListView->UpdateScrollBarXY();
    RecPlayer->Construct(QString(), 0);
    for (const QString& row : recdonenames::BitRateRows())
        BitRatePopupControl->AddRow(row, false);
    for (const QString& row : recdonenames::FormatRows())
        FormatPopupControl->AddRow(row, true);
    // The rows go in before a choice is made, so the remembered indexes have something to point
    // at. The order of the format rows also has to match the recdonenames constants that
    // formatChanged compares with.
    FormatPopupControl->listn(Globals::lastrecformat);
    BitRatePopupControl->listn(Globals::AACBitRate);
    RecDoneDisplay->Construct();
    OpenCaption->Text(QStringLiteral("Processing..."));
    dialog->Main->DrawAll(nullptr, false, 0);
}

void RecDoneWindow::Show()
{
    RecDoneWin::Show();
    if (dialog && !closed)
        dialog->ShowModeless();
}

// Turns the reader's track list into the automatic markers, then gives the reader to the player
// and finishes the window. A null reader yields no markers. AutoMarkers must be complete before
// FileLoadDone, which builds the file list from it.
void RecDoneWindow::Load(convs* reader)
{
    AutoMarkers.clear();
    const std::int64_t count = reader != nullptr ? VORTA(convs_rec_getnumtracks)(reader) : 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t id = VORTA(convs_rec_trackhandle)(reader, int(i));
        // The library numbers its songs from 0, so id 0 is a song too when
        // the decoder module knows it; an id no song answers to gets a song
        // of no name.
        Ref<Song> song = filemod::rbuniqueiddict.value(id);
        if (!song) {
            song = New<Song>();
            song->SetTitle(QStringLiteral("Untitled"));
        }
        // The track start comes as a sample position and becomes seconds: at a rate of 44100,
        // position 441000 is a marker at 10.0.
        const double start = double(VORTA(convs_rec_trackposition)(reader, int(i))) / double(amo::OutputSampleRate);
        AutoMarkers.append(New<RecordTrackMarkClass>(New<plit>(song), start));
        platform::YieldToNextThread();
    }
    // The player opens an entry, not a bare decoder, so the recording gets a stand-alone one whose
    // song has an empty path.
    auto song = New<Song>();
    song->path(QString());
    auto entry = New<plit>(song);
    // The decoder instance owns the reader from here on.
    pco = New<pconv>(nullptr, reader);
    // The window lets go of its own pointer so that the reader has a single owner.
    handle = nullptr;
    RecPlayer->OpenFile(nullptr, entry, pco);
    FileLoadDone();
    ticksSInceOpened = platform::Ticks();
}

// The guard for each use of the player's position and cue in this window: a player object may
// exist without having anything open.
bool RecDoneWindow::playerLoaded() const { return RecPlayer && RecPlayer->HasContent(); }

double RecDoneWindow::playPosition() const { return playerLoaded() ? RecPlayer->Position(0) : 0; }

// Takes the window from the progress page to the review, or straight to saving. The duration comes
// first because the markers are built from it, then the markers, then the cue and the play timer.
void RecDoneWindow::FileLoadDone()
{
    // If the player has nothing open the decoder's own length is used, and zero if there is no
    // decoder either.
    duration = playerLoaded() ? RecPlayer->Duration() : (pco ? pco->Duration() : 0);
    marks.duration = duration;
    PositionBar->maximum = duration;
    PositionBar->value = 0;
    // The general preference applies unless the settings carry a choice; -1 means none. With the
    // preference on and singler at 0, the recording is still split into files.
    bool single = Globals::RecDoneSingleTrack;
    if (settings && settings->singler != -1)
        single = settings->singler == 1;
    // A direct save makes one file whatever the preference says, as nobody gets to see the
    // markers.
    if (directSave()) {
        AddSingleTrack();
    } else if (single) {
        AddSingleTrack();
        // The text goes in through the field after showBuild has lifted BlockMarkerTextChange, so
        // fieldChanged can store it in the marker. That matters because the CurrentMarker call
        // below fills the fields from the marker again and would wipe text held by the field
        // alone.
        if (settings && ArtistField->Text().isEmpty())
            ArtistField->Text(settings->art);
        if (settings && AlbumField->Text().isEmpty())
            AlbumField->Text(settings->alb);
    } else {
        AddTrackMarkersAutomatically();
    }
    CurrentMarker(false, false, 0);
    if (playerLoaded()) {
        RecPlayer->Cue(marks.Markers.first()->Position, false, 0);
        RecPlayer->BC_Setfval(0, 0.05f);
    }
    FadeInKnob->value(0);
    FadeInField->Text(recdonenames::FadeLabel(0));
    Setgroup(1);
    PlayTimer->SetMode(platform::TimerMode::Multiple);
    if (settings && settings->tracksInTitles == 1) {
        setNumbersInTitles(true);
        // The fields are shown again for the numbered titles; the position has not changed, so no
        // new cue is made.
        CurrentMarker(false, true, CurrentMarker());
    }
    if (!directSave()) {
        Show();
        return;
    }
    // The format is chosen before saving starts. 3 selects AAC, 8 keeps the row Construct chose,
    // and anything else gives a WAVE, in float when uncompFormat is 1.
    if (stopOpt == 3)
        FormatPopupControl->listn(recdonenames::AAC);
    else if (stopOpt != 8)
        FormatPopupControl->listn(uncompFormat == 1 ? recdonenames::WAVEFloat : recdonenames::WAVE);
    // The same call as the Save As button makes, here without the window having been shown by this
    // function.
    pressedbutton(0, 0);
}

// The position bar keeps its own list of markers, so this must follow each addition, removal or
// rebuild; otherwise the bar goes on showing the old set.
void RecDoneWindow::redrawMarkers()
{
    PositionBar->Markers.assign(marks.Markers.begin(), marks.Markers.end());
    PositionBar->Draw(nullptr, false, false);
    TrackList->Draw(-1);
}

// Works from the track starts gathered by Load, both for the first view and for Reset to Multiple
// Files.
void RecDoneWindow::AddTrackMarkersAutomatically()
{
    marks.BuildAutomatically(AutoMarkers);
    showBuild(0);
}

void RecDoneWindow::AddSingleTrack()
{
    marks.BuildSingle(AutoMarkers);
    showBuild(1);
}

// Remembers the choice in the settings and replaces the list rows, one for each marker with the
// end included. The rows must be there before CurrentMarker selects one.
void RecDoneWindow::showBuild(std::int64_t single)
{
    if (settings)
        settings->singler = single;
    TrackList->DeleteAllRows(false);
    TrackList->AddRows(marks.Markers.size());
    redrawMarkers();
    CurrentMarker(false, false, 0);
}

// The index must be valid and BlockMarkerTextChange must be on. Otherwise filling the fields would
// count as typing, and the shown title, which may carry a number, would be stored as the title
// itself.
void RecDoneWindow::showMarkerFields(std::int64_t index)
{
    const Ref<RecDoneMarkerClass>& marker = marks.Markers[index];
    TitleField->Text(marks.ShownTitle(index));
    for (const Ref<dialogfield>& field : {TitleField, ArtistField, AlbumField, GenreField, CommentField, YearField,
                                          BPMField}) {
        field->SelStart(true, 0);
        field->SelLength(true, 0);
    }
    ArtistField->Text(marker->artist);
    AlbumField->Text(marker->album);
    GenreField->Text(marker->genre);
    CommentField->Text(marker->comment);
    BPMField->Text(marker->BPM);
    YearField->Text(marker->year);
}

// Makes a marker current and brings fields, player, display and list into line with it. fromList
// leaves the list's selection alone; noCue leaves the player where it is. With no markers nothing
// happens.
void RecDoneWindow::CurrentMarker(bool fromList, bool noCue, std::int64_t index)
{
    if (marks.Markers.isEmpty())
        return;
    // Restarts the wait after which the list may follow playback again.
    HoldTrackFollowTicks = platform::Ticks();
    BlockListActions = true;
    BlockMarkerTextChange = true;
    // The index handed back is used from here on instead of the one asked for.
    const std::int64_t current = marks.MakeCurrent(index);
    const bool end = current == marks.EndIndex();
    showMarkerFields(current);
    // Passing on whether the player is playing lets a choice made during playback carry on from
    // the new marker.
    if (!noCue && playerLoaded())
        RecPlayer->Cue(marks.Markers[current]->Position, RecPlayer->IsPlaying(), 0);
    // Tracks are counted from 1 for display; -1 stands for the end marker, which has no number.
    RecDoneDisplay->UpdateTrackNumber(end ? -1 : current + 1);
    RecDoneDisplay->UpdateTrackDuration(marks.TrackLength(current));
    BlockMarkerTextChange = false;
    RecDoneDisplay->UpdateDuration(marks.TotalLength());
    if (!fromList) {
        TrackList->cur = current;
        TrackList->listn(true, current);
    }
    TrackList->Draw(-1);
    BlockListActions = false;
}

void RecDoneWindow::fieldChanged(const Ref<dialogfield>& field)
{
    // The end marker takes no edits: it is no track.
    if (BlockMarkerTextChange || marks.CurrentMarker() == marks.EndIndex())
        return;
    const Ref<RecDoneMarkerClass> marker = marks.Current();
    if (!marker)
        return;
    const QString text = field->Text();
    // The fields are told apart by identity, so exactly one tag of the current marker takes the
    // text.
    if (field == TitleField)
        marker->Title = text;
    else if (field == ArtistField)
        marker->artist = text;
    else if (field == AlbumField)
        marker->album = text;
    else if (field == GenreField)
        marker->genre = text;
    else if (field == CommentField)
        marker->comment = text;
    else if (field == BPMField)
        marker->BPM = text;
    else if (field == YearField)
        marker->year = text;
}

// Copies one tag of the current marker to each marker in the list. The visible fields need no
// refresh, since the current marker's own values stay as they were. With the end marker current
// there is nothing to copy from.
void RecDoneWindow::allButton(std::int64_t index)
{
    const std::int64_t current = marks.CurrentMarker();
    if (current < 0 || current == marks.EndIndex())
        return;
    const Ref<RecDoneMarkerClass> from = marks.Markers[current];
    for (const Ref<RecDoneMarkerClass>& to : marks.Markers) {
        switch (index) {
        case 0:
            // This is the stored title, not the one ShownTitle makes, so one file's number is not
            // copied to the others.
            to->Title = from->Title;
            break;
        case 1:
            to->artist = from->artist;
            break;
        case 2:
            to->album = from->album;
            break;
        case 3:
            to->genre = from->genre;
            break;
        case 4:
            to->comment = from->comment;
            break;
        case 5:
            to->year = from->year;
            break;
        default:
            return;
        }
    }
}

// When the marker list refuses the position nothing is redrawn. Otherwise only lengths and
// drawings are refreshed; going through CurrentMarker would cue the player as well.
void RecDoneWindow::SetMarker(double position)
{
    if (!marks.SetMarker(position))
        return;
    const std::int64_t f = marks.CurrentMarker();
    RecDoneDisplay->UpdateDuration(marks.TotalLength());
    redrawMarkers();
    RecDoneDisplay->UpdateTrackDuration(marks.TrackLength(f));
}

void RecDoneWindow::setNumbersInTitles(bool on) { marks.setNumbersInTitles(on); }

// The separators count as items, so Single File is 3 and File Numbers in Titles is 6. Adding or
// moving an item means changing the cases in OptionsChoice as well.
Ref<DMenu> RecDoneWindow::OptionsMenu() const
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("options");
    for (const char* item : {"Add File Marker", "Remove File Marker", "-", "Single File", "Reset to Multiple Files",
                             "-", "File Numbers in Titles"})
        menu->AddItem(QLatin1String(item), QString());
    return menu;
}

void RecDoneWindow::OptionsChoice(std::int64_t index)
{
    switch (index) {
    case 0:
        AddFileMarker();
        break;
    case 1:
        RemoveFileMarker();
        break;
    case 3:
        AddSingleTrack();
        break;
    case 4:
        AddTrackMarkersAutomatically();
        break;
    case 6:
        FileNumbersInTitles();
        break;
    // Catches the separators at 2 and 5 and an index that matches no item.
    default:
        break;
    }
}

void RecDoneWindow::AddFileMarker()
{
    // The marker list decides where the new marker goes, from the playhead and whether it is
    // moving; a negative result means that none was made.
    const std::int64_t made = marks.AddFileMarker(playerLoaded() && RecPlayer->IsPlaying(), playPosition());
    if (made < 0)
        return;
    // Which row is added does not matter, because the texts are worked out from the markers at
    // painting; only the count has to agree.
    TrackList->AddRow(true);
    redrawMarkers();
    CurrentMarker(false, false, made);
    if (settings)
        settings->singler = 0;
}

void RecDoneWindow::RemoveFileMarker()
{
    // Read before the removal, since it decides which marker becomes current afterwards.
    const std::int64_t row = TrackList->cur;
    if (!marks.RemoveFileMarker())
        return;
    // Row 0 can go whichever marker was removed, as rows hold no text of their own.
    TrackList->RemoveRow(0, true);
    const std::int64_t rows = TrackList->ListCount();
    redrawMarkers();
    // Stays at the same row, now the next file, unless that is the end row. With four rows left,
    // removing row 1 keeps 1, while removing row 3 selects 2, the last file.
    CurrentMarker(false, false, row < rows - 1 ? row : rows - 2);
}

void RecDoneWindow::FileNumbersInTitles()
{
    const std::int64_t numbered = marks.ToggleNumbersInTitles();
    if (settings)
        settings->tracksInTitles = numbered;
    // Only the title shown has changed, so the player is not cued and playback goes on
    // undisturbed.
    CurrentMarker(false, true, marks.CurrentMarker());
}

// The bit rate applies to the two AAC choices alone, so its caption and popup are hidden for the
// other formats.
void RecDoneWindow::formatChanged()
{
    const bool aac = FormatPopup == recdonenames::AAC || FormatPopup == recdonenames::AACAndAIFF;
    BitRatePopupControl->s_Visibleget(aac);
    BitRateCaption->s_Visibleget(aac);
    if (!closed && dialog)
        dialog->Main->DrawAll(nullptr, false, 0);
}

void RecDoneWindow::PlayTimer_Action()
{
    if (closed || !playerLoaded())
        return;
    // Keeps the position shown from running past the end of the recording.
    const double position = std::min(playPosition(), duration);
    // While the mouse holds the wave, its PositionChange callback drives the display; setting the
    // position here would pull against the drag.
    if (!EditorWave->isDown) {
        RecDoneDisplay->UpdatePosition(position);
        EditorWave->Position(position);
    }
    PositionBar->value = position;
    PositionBar->Draw(nullptr, false, false);
    // The play button flashes while the player neither plays nor is cued.
    if (platform::Ticks() - playblinkticks > 50) {
        // Blink(0) stops the flashing; otherwise the state swaps between 1 and 2 each time more
        // than 50 ticks have passed.
        if (RecPlayer->IsPlaying() || RecPlayer->IsCued)
            EditorPlayButton->Blink(0);
        else
            EditorPlayButton->Blink(EditorPlayButton->Blink() == 1 ? 2 : 1);
        playblinkticks = platform::Ticks();
    }
    // The list follows playback, a second after the last choice.
    if (!RecPlayer->IsPlaying() || platform::Ticks() - HoldTrackFollowTicks <= 60)
        return;
    // Finds the last file starting at or before the playhead, leaving out the end marker. With
    // files at 0 and 180 and the playhead at 200 this gives 1; before the first start it stays 0.
    std::int64_t at = 0;
    for (std::int64_t i = 0; i < marks.EndIndex(); ++i) {
        if (marks.Markers[i]->Position <= position)
            at = i;
    }
    // noCue is essential here: a cue would throw playback back to the start of the track it has
    // just entered. CurrentMarker also restarts the one-second wait.
    if (at != marks.CurrentMarkerval)
        CurrentMarker(false, true, at);
}

void RecDoneWindow::ForwardBackWardTimer_Action()
{
    if (closed || !playerLoaded())
        return;
    // Each tick moves the playhead by 0.4 seconds for as long as the button is held.
    const double step = isbackward ? -0.4 : 0.4;
    RecPlayer->Position(!RecPlayer->IsPlaying(), false, 0, RecPlayer->Position(0) + step);
    // The position is read back from the player, so the marker is chosen by where it really
    // stands, not by the step requested.
    const double position = RecPlayer->Position(0);
    std::int64_t at = 0;
    for (std::int64_t i = 0; i < marks.EndIndex(); ++i)
        if (marks.Markers[i]->Position <= position)
            at = i;
    // Winding changes the current marker at once, without the wait that PlayTimer_Action observes,
    // and without a cue that would undo the step.
    if (at != marks.CurrentMarkerval)
        CurrentMarker(false, true, at);
}

void RecDoneWindow::headphoneknob_Action()
{
    // The level is held between 0 and 1 before it reaches the audio side.
    AudioModule::HeadphoneLevel(std::clamp(headphoneknob->value(), 0.0, 1.0));
    // The mixer shows the same level, so its slider is redrawn; there may be no mixer or no such
    // slider.
    if (const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp); mixer && mixer->cueslider)
        mixer->cueslider->Draw(nullptr, false, false);
    mixertwins::redrawMaster(QStringLiteral("mastercueslider"));
}

void RecDoneWindow::Setgroup(std::int64_t page)
{
    if (closed || !dialog)
        return;
    dialog->Main->Currentgroup(page);
    dialog->Main->DrawAll(nullptr, false, 0);
}
