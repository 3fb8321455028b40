// The MIDI learn window's frame: opening, the construction order, where
// MIDI goes while it is active or not, closing and its keys.
#include "ui/dialogs/midi/midiwin.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/values/columnstore.h"
#include "input/keys/keybmod.h"
#include "input/midi/mappingindex.h"
#include "input/zembriomidi.h"
#include "model/bridge/pmidimodule.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "ui/dialogs/midi/midiwincommands.h"
#include "ui/dialogs/midi/midiwinmain.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<MidiWin>& sharedMidiWin()
{
    // Made on first use, so it does not depend on the order in which static objects are set up.
    static SharedDialog<MidiWin> holder;
    return holder;
}

// The categories of the action list.
const QStringList midiCategories{
    "All",          "Deck Left",      "Deck Right", "Deck C",     "Deck D",       "Deck E",     "Editor A",
    "Editor B",     "Editor C",       "Deck Selected", "Prelisten", "Decks",      "Effects",    "Effects Decks",
    "Effects Switch", "Lists",        "Menus",      "Samples",    "Transition",   "Leds Decks", "Leds Effects",
    "Leds Sampler", "Leds Other",     "Other",      "-",          "Set to Same",  "Used"};

const QString midiMainGroupKey = QStringLiteral("midiwin maingroup last");
// The stored value is a row number in midiCategories, so inserting or reordering categories
// changes what a saved choice means.
const QString midiCategoryKey = QStringLiteral("shortwinmid filterpoplistn last");

} // namespace

// exists() is asked first because instance() makes a window when there is none.
Ref<MidiWin> MidiWin::current() { return sharedMidiWin().exists() ? sharedMidiWin().instance() : nullptr; }

Ref<MidiWin> MidiWin::open()
{
    // An open window is only raised. Construct must not run on it again, as it would add the
    // category, group and controller rows a second time.
    if (keybmod::midiwinopen && sharedMidiWin().exists()) {
        const Ref<MidiWin> window = sharedMidiWin().instance();
        window->ShowModeless();
        return window;
    }
    const Ref<MidiWin> window = sharedMidiWin().instance();
    window->Construct();
    window->ShowModeless();
    return window;
}

MidiWin::MidiWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::PlainBox)
{
    window()->setWindowTitle(QStringLiteral("Hardware Controller"));
    _CreateControls0();
    _CreateControls1();
}

MidiWin::~MidiWin() = default;

// Fills the controls that the constructor has created and uses them without null tests, so it
// depends on both _CreateControls steps.
void MidiWin::Construct()
{
    auto columns = New<ColumnStore>();
    columns->Add(New<ColumnStoreItem>(QStringLiteral("Zembrio"), 280));
    columns->Add(New<ColumnStoreItem>(QStringLiteral("Index"), 80));
    columns->Add(New<ColumnStoreItem>(QStringLiteral("Type"), 300));
    for (const Ref<midiwinparts::View>& host : {InputListView, OutputListView, SampleListView, CustomListView, ListView})
        host->Construct();
    InputListView->SetItem(InputList);
    OutputListView->SetItem(OutputList);
    SampleListView->SetItem(SampleList);
    CustomListView->SetItem(Customlist);
    ListView->SetItem(List);
    List->UpdateColumns(columns, 0);
    // The device and message lists show one text per row.
    for (const Ref<midiwinparts::List>& list : {InputList, OutputList, SampleList}) {
        auto single = New<ColumnStore>();
        single->Add(New<ColumnStoreItem>(QString(), 400));
        list->UpdateColumns(single, 0);
    }
    auto customColumns = New<ColumnStore>();
    customColumns->Add(New<ColumnStoreItem>(QStringLiteral("Input"), 80));
    customColumns->Add(New<ColumnStoreItem>(QStringLiteral("Value"), 150));
    Customlist->UpdateColumns(customColumns, 0);
    for (const Ref<midiwinparts::List>& list : {InputList, OutputList, SampleList, Customlist, List}) {
        list->DefaultRowHeight(18, 18);
        list->DefaultFont = QStringLiteral("System");
        list->DefaultTextSize = 11;
    }
    // One row for each 7-bit MIDI value, 0 to 127, the same count as CopiedCustomvalues holds.
    Customlist->AddRows(128);
    for (const QString& category : midiCategories)
        filterpop->AddRow(category, false);
    maingrouppop->directlistn = true;
    maingrouppop->AddRow(QStringLiteral("All"), false);
    maingrouppop->AddRow(QStringLiteral("Common"), false);
    // Rows count from 0, so without a saved choice the default 1 selects "Common". Both rows have
    // to be added before the selection.
    maingrouppop->listn(Globals::Prefs->Int(midiMainGroupKey, 1));
    inputmultiselectpop->directlistn = true;
    for (int slot = 0; slot < 10; ++slot)
        devpopup->AddRow(QStringLiteral("Controller ") + keybmod::alphaindex(slot), false);
    devpopup->listn(0);
    devpopup->directlistn = true;
    filterpop->listnval = Globals::Prefs->Int(midiCategoryKey, 0);
    filterpop->directlistn = true;
    filtfie->defaultv = QStringLiteral("Search...");
    filtfie->Enabled(true);
    ConstructCanvas();
    Bar->wid = Width();
    for (const Ref<midiwinparts::View>& host : {InputListView, OutputListView, SampleListView, CustomListView, ListView})
        host->UpdateScrollBarXY();
    // Works on the slot devpopup shows, so that pop-up needs its rows and its selected row 0 by
    // now.
    LoadDevices();
    // The 1 refills the pop-up without opening a set-up. When there are files, a lastpreset of 3
    // then selects row 3 and a lastpreset of -1 selects row 0.
    LoadProgrammerPopup(QString(), 1);
    // Without any set-up the window shows none.
    SetupPopup->listn(SetupFile.isEmpty() ? -1 : pMidiModule::lastpreset != -1 ? pMidiModule::lastpreset : 0);
    keybmod::midiwinopen = true;
    keybmod::MidiWin = window();
    // Set after the lists and pop-ups are filled, because from here on polled MIDI goes to this
    // window's dispatcher.
    pMidiModule::SendToIndex = 2;
    Main->DrawAll(nullptr, false, 0);
}

// To be called just before something of the window's own takes the focus; Event_deactivate
// compares this time with its own.
void MidiWin::midideactivateoffset() { midideactivateoff = platform::Ticks(); }

// Needs MidiInput, which release() drops; the closing_ test in Event_deactivate keeps that path
// from coming here afterwards. The main window may have no dispatcher, and then no LEDs are
// flushed.
void MidiWin::enablemain()
{
    midiMod::removeunsetuser();
    MidiInput->ledscleared = 1;
    if (const Ref<ZembrioMidi> main = midiWinMainWindow().get().dispatcher())
        main->FlushAllLeds();
}

namespace {

// Sets a deadline, not a duration: called at tick 500 it stores 530. Callers run it before setting
// SendToIndex to 1, so the hold already stands when the main dispatcher gets its first message.
void holdMainDispatcher()
{
    if (const Ref<ZembrioMidi> main = midiWinMainWindow().get().dispatcher())
        main->ignorewait = platform::Ticks() + MidiWin::handBackHold;
}

} // namespace

void MidiWin::Event_activate()
{
    // hidden1 is 1 only after a focus loss that Event_deactivate carried through. The first
    // activation and a return within the grace time therefore change nothing.
    if (hidden1 != 1)
        return;
    hidden1 = 0;
    pMidiModule::SendToIndex = 2;
    // Brings back the row saved when the focus was lost; -1 means none is recorded and leaves the
    // pop-up as it is.
    if (pMidiModule::lastpreset != -1)
        SetupPopup->listn(pMidiModule::lastpreset);
}

void MidiWin::Event_deactivate()
{
    // Closing can itself cost the window its focus, when release() has already dropped what the
    // steps below use.
    if (closing_)
        return;
    // With a stamp of 1000, a loss at tick 1039 is ignored and one at 1040 is handled. An ignored
    // loss leaves SendToIndex alone, so MIDI keeps coming to this window.
    if (midideactivateoff > 0 && platform::Ticks() - midideactivateoff < toolWindowGrace)
        return;
    midideactivateoff = 0;
    hidden1 = 1;
    // Written before Open(-1) makes the pop-up's set-up current again, so that the edits are on
    // file first.
    midiWinWrite(*this);
    Open(-1);
    enablemain();
    // Kept for Event_activate, and for Construct when a new window is built.
    pMidiModule::lastpreset = SetupPopup->listn();
    holdMainDispatcher();
    pMidiModule::SendToIndex = 1;
}

void MidiWin::closewindow()
{
    if (IsClosed())
        return;
    // Keeps the object alive to the end of this method, even if CloseWindow lets the last other
    // reference go.
    const Ref<MidiWin> keep = platform::Self(this);
    // Has to come before release(), which clears MidiInput and the owners of the lists.
    CloseCurrent(0);
    keybmod::midiwinopen = false;
    pMidiModule::lastpreset = SetupPopup->listn();
    holdMainDispatcher();
    pMidiModule::SendToIndex = 1;
    release();
    CloseWindow();
}

void MidiWin::closeRequested()
{
    release();
    CloseWindow();
}

void MidiWin::release()
{
    // Set first, so that a deactivation arriving during the steps below or the close does no work.
    closing_ = true;
    // A timer left running could call its action on a window whose dispatcher and list owners are
    // gone.
    for (const Ref<platform::Timer>& timer : {Timer1, Timer2, setupnametimer, tip1})
        timer->SetMode(platform::TimerMode::Off);
    // Cleared only if it still names this window, so another window's entry is not wiped.
    if (keybmod::MidiWin == window())
        keybmod::MidiWin = nullptr;
    for (const Ref<midiwinparts::List>& list : {SampleList, OutputList, InputList, Customlist, List})
        list->owner = nullptr;
    for (const Ref<plisterScrollBarsc>& bar :
         {SampleListScrollbar, OutputListScrollbar, InputListScrollbar, CustomListScrollbar, ListScrollbar})
        bar->Owner = nullptr;
    // A static member, so it would outlive the window if it were not let go here.
    MidiInput = nullptr;
}

void MidiWin::Main_keydown(const QString& key)
{
    // Keys typed into the search or the name field are the field's: Return
    // there does not close, Backspace does not clear a binding.
    if (Main && platform::IsA<editfieldsc>(Main->focusedcontrol()))
        return;
    // Character 13 is Return and 8 is Backspace; 3 closes the window just as Return does. Other
    // keys are ignored.
    if (key == QString(QChar(3)) || key == QString(QChar(13)))
        closewindow();
    else if (key == QString(QChar(8)))
        Clearselected();
}
