// The "Edit" menu's items: undo and redo (of the composition steps, or of
// the song list that has the keyboard focus), the clipboard and selection
// verbs of the focused control, and the settings and editor windows. The
// shortcut editor and the MIDI learn window never stay open together: each
// closes the other first, and an open one only comes to the front.
#include "ui/main/maw.h"

#include "ui/main/menus/menucommandtable.h"

#include "model/bridge/pmidimodule.h"
#include "ui/effects/effchainedit.h"
#include "platform/text.h"
#include "tools/wording/editor/wordusageedit.h"
#include "ui/dialogs/colors/colorcodewin.h"
#include "ui/dialogs/forgotwin.h"
#include "ui/dialogs/midi/midiwin.h"
#include "ui/dialogs/recordedwindows.h"
#include "ui/effects/eqsetup/equalizersetupwin.h"
#include "ui/dialogs/shortcuts/shortwin.h"
#include "ui/dialogs/shortwinb.h"
#include "ui/dialogs/columns/viewwin.h"
#include "ui/effects/effectpresetwin.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "base/undo/undomodule.h"
#include "ui/library/browsers/browsersettingswin.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/tabs/devicetabwin.h"
#include "ui/library/tabs/tabwin.h"
#include "ui/lists/columnsort/columnsortwin.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/fadeeditor/fadewin.h"
#include "ui/transitions/transitionrotationwin.h"

using platform::Ref;

namespace {

bool visible(const Ref<plistertsyd>& host) { return host && host->s_Visibleget(); }
bool focused(const Ref<songListsc>& list) { return list && list->HasFocus; }

// The song list that an undo or redo works on: the library list, the main
// playlist list, then the drawer list, each when shown and focused; redo
// takes the focused drawer list also while its host is hidden.
songListsc* undoList(bool redo)
{
    if (visible(mawra::tlistview) && focused(mawra::tlist))
        return mawra::tlist.get();
    if (visible(mawra::sublistview) && focused(mawra::sublist))
        return mawra::sublist.get();
    if ((redo || visible(mawra::DrawerListview)) && focused(mawra::drawerlist))
        return mawra::drawerlist.get();
    return nullptr;
}

// The last undo step recorded decides: a composition step is undone among
// the composition steps, otherwise on the focused song list.
void undoOrRedo(bool redo)
{
    if (UndoModule::lastUndoMode == 1) {
        redo ? UndoModule::mDoRedo() : UndoModule::mDoUndo();
        return;
    }
    if (songListsc* list = undoList(redo))
        redo ? UndoModule::DoRedo(*list) : UndoModule::DoUndo(*list);
}

// A clipboard or selection verb on the control that has the focus in the
// main window's canvas; nothing without one.
void onFocused(void (sc::*verb)())
{
    const Ref<maw>& window = Globals::mainWindow;
    if (!window || !window->interf)
        return;
    if (const Ref<sc> control = window->interf->focusedcontrol())
        (control.get()->*verb)();
}

// The shortcut list of the main group (0) or the current one (1).
void viewKeys(std::int64_t mode)
{
    const Ref<shortwinB> window = shortwinB::instance();
    window->Construct(mode);
    window->Show();
}

void controllerKeysForgot()
{
    if (!keybmod::forgotwinopen) {
        menuwindows::forgotwin.Construct();
        forgotwin::instance()->Construct();
    }
    menuwindows::forgotwin.Show();
    forgotwin::instance()->show();
    forgotwin::instance()->raise();
    forgotwin::instance()->activateWindow();
}

// Opens the shortcut editor, closing the MIDI learn window first; false
// when the editor was open already and only came to the front.
bool keyboardShortcuts()
{
    if (keybmod::midiwinopen)
        if (const Ref<MidiWin> learn = MidiWin::current())
            learn->closewindow();
    const bool wasOpen = keybmod::shortwinopen;
    shortwin::open();
    return !wasOpen;
}

// Opens the MIDI learn window, finishing the shortcut editor first; the
// MIDI layer is closed and opened again so that the window lists the
// devices as they are now. False when the window was open already.
bool hardwareController()
{
    if (keybmod::shortwinopen)
        if (const Ref<shortwin> editor = shortwin::current())
            editor->Doneb();
    if (keybmod::midiwinopen) {
        MidiWin::open();
        return false;
    }
    pMidiModule::Close();
    if (!pMidiModule::inited)
        pMidiModule::doinit();
    MidiWin::open();
    return true;
}

using mawmenus::MenuCommandEntry;

const MenuCommandEntry editSettingsCommands[] = {
    {"Undo", [] { undoOrRedo(false); }},
    {"Redo", [] { undoOrRedo(true); }},
    {"Cut", [] { onFocused(&sc::Acut); }},
    {"Copy", [] { onFocused(&sc::ACopy); }},
    {"Paste", [] { onFocused(&sc::APaste); }},
    {"Select All", [] { onFocused(&sc::ASelectAll); }},
    {"Deselect All", [] { onFocused(&sc::ADeselectAll); }},
    {"Columns...",
     [] {
         const Ref<viewwin> editor = viewwin::instance();
         editor->Construct();
         editor->ShowModeless();
     }},
    {"Browser Keys...", [] { BrowserSettingsWin::Open(); }},
    {"Column Sorting...", [] { columnsortwin::Open(); }},
    {"Adjust EQs...", [] { EqualizerSetupWin::Open(); }},
    {"Transitions...", [] { FadeWin::Open(); }},
    {"Transition Rotation...", [] { transitionrotationwin::Open(); }},
    {"Tabs...", [] { TabWin::Editor(); }},
    {"Sub-Tabs...", [] { DeviceTabWin::Open(); }},
    {"Song Colors...",
     [] {
         const Ref<ColorCodeWin> window = ColorCodeWin::instance();
         window->Construct();
         window->Show();
     }},
    {"View Keys (Main)...", [] { viewKeys(0); }},
    {"View Keys (Current Group)...", [] { viewKeys(1); }},
    {"Effect Presets...",
     [] {
         const Ref<EffectPresetWin> window = EffectPresetWin::instance();
         window->Construct();
         window->Show();
     }},
    {"Word Usage...", [] { wordusageedit::WordUsageMenu(); }},
    // The master chain, and the deck chains (the left deck's with the
    // right deck's).
    {"Main Effects...", [] { effm::ChainEdit_(2, 0, -2); }},
    {"Deck Effects...", [] { effm::ChainEdit_(0, 0, -2); }},
    {"Controller/Keys Forgot", controllerKeysForgot},
};

} // namespace

maw::MenuCommand maw::MainMenuEditSettingsCommand(const QString& item)
{
    if (platform::TextEquals(item, QStringLiteral("Keyboard Shortcuts...")))
        return keyboardShortcuts() ? MenuCommand::Done : MenuCommand::EndCall;
    if (platform::TextEquals(item, QStringLiteral("Hardware Controller...")))
        return hardwareController() ? MenuCommand::Done : MenuCommand::EndCall;
    return mawmenus::runMenuCommand(item, editSettingsCommands) ? MenuCommand::Done : MenuCommand::NoMatch;
}
