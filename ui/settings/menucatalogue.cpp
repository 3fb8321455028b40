// The menu catalogue's frame (choosing the tab and the menu, dispatching by
// name, text replacement and trimming a refilled menu) and the application,
// Tabs, File, Edit and Help menus.
#include "ui/settings/menucatalogue.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "ui/settings/menubuild.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "composition/complayermod.h"
#include "model/transitions/transitionrotation.h"
#include "tools/developer/terminals.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenu.h"
#include "base/undo/undomodule.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <array>

using platform::New;
using platform::Ref;

namespace prefmo {

namespace menus {

void Build::add(const QString& caption, const QString& shortcutName)
{
    // Taken before the item is added, so that it names the row being rewritten and not the one
    // after it. A row is reused only in refill mode and only while old rows are left: with 5 old
    // rows, positions 0 to 4 are reused and position 5 is appended.
    const std::int64_t at = menu.addcount;
    const bool reuse = menu.addItemIgnorev && at < menu.CoUNT();
    // DMenu::AddItem2 only rewrites an existing item; past the end it must
    // append, as AddItem does.
    if (reuse && !shortcutName.isEmpty())
        menu.AddItem2(caption, shortcutName);
    else
        menu.AddItem(caption, shortcutName);
    if (!reuse)
        return;
    DMenuitem& item = *menu.Items[std::size_t(at)];
    // A throwaway item made from the same caption, menu name and shortcut name supplies the
    // separator flag and the keys a new row would have, so a reused row ends up like a new one.
    const DMenuitem fresh(caption, menu.name, shortcutName);
    item.Checked = false;
    item.Disabled = false;
    item.Separator = fresh.Separator;
    item.origText = caption;
    // Tag, submenu and check mark are gone after an add on a reused row, so callers must set them
    // after add and not before.
    item.Tag = platform::Variant();
    item.SubMenu = nullptr;
    item.shortcut = fresh.shortcut;
    item.isAlt = fresh.isAlt;
    item.isCommand = fresh.isCommand;
    item.isControl = fresh.isControl;
    item.isShift = fresh.isShift;
}

// Winds addcount back to `from` and adds the same captions again through add. With from 20 and
// addcount 23, rows 20 to 22 are read, addcount returns to 20 and three adds rewrite them. Only
// the captions survive on reused rows; a Tag or check mark set by the other means is lost.
void Build::freshenFrom(std::int64_t from)
{
    if (!menu.addItemIgnorev)
        return;
    const std::int64_t end = menu.addcount;
    // Rewrite the items through add, which freshens reused ones.
    QList<QString> captions;
    // All captions are collected before the first add, because add writes into the very rows they
    // come from.
    for (std::int64_t i = from; i < end; ++i)
        captions.append(menu.Items[std::size_t(i)]->text);
    menu.addcount = from;
    for (const QString& caption : captions)
        add(caption);
}

void Build::addAll(std::initializer_list<const char*> captions)
{
    for (const char* caption : captions)
        add(QString::fromUtf8(caption));
}

// Both calls act on the item added last, so they must follow its add before another item or
// separator is added.
void Build::check(bool on) { menu.LastChecked(on); }
void Build::disable(bool on) { menu.LastDisabled(on); }

// Reads the live settings in registration mode too; a section whose row must not depend on them
// has to test reg itself.
std::int64_t pref(const char* key, std::int64_t fallback)
{
    return Globals::Prefs->Int(QString::fromLatin1(key), fallback);
}

namespace {

// Undo or redo is offered: in registration mode always; after a composition
// step by the composition stack; otherwise by the first of the main
// window's song lists that has the keyboard focus.
bool undoAvailable(const Build& b, bool redo)
{
    if (b.reg)
        return true;
    // After a composition step the lists are not asked at all, even when one of them has the focus
    // and could undo something.
    if (UndoModule::lastUndoMode == 1)
        return redo ? UndoModule::mRedoAvailable() : UndoModule::mUndoAvailable();
    for (const Ref<songListsc>* list : {&mawra::tlist, &mawra::sublist, &mawra::drawerlist}) {
        if (*list && (*list)->HasFocus)
            return redo ? UndoModule::RedoAvailable(**list) : UndoModule::UndoAvailable(**list);
    }
    return false;
}

} // namespace

void appMenu(Build& b)
{
    // Quit must stay the last caption here, as the code below takes the menu's last item to be it.
    b.addAll({"About Zembrio", "Check for Update...", "-", "Preferences...", "-", "Hide Zembrio", "-", "Quit"});
    // Quit shows the key the platform menu bar gives its quit item, Ctrl+Q,
    // unless a key of the user's own is bound to it.
    const Ref<DMenuitem> quit = b.menu.LastItem();
    if (!b.reg && quit->shortcut.isEmpty()) {
        quit->isCommand = true;
        quit->shortcut = QStringLiteral("Q");
    }
}

void tabsMenu(Build& b)
{
    // Tab names are the user's own, so the registration list has nothing fixed to offer here.
    if (b.reg)
        return;
    for (const Ref<TabClass>& tab : Globals::MainTabs) {
        b.add(tab->Name);
        // Compared by reference, so two tabs with the same name do not both get the check mark.
        b.check(tab == Globals::ctab);
    }
}

void fileMenu(Build& b)
{
    b.addAll({"New Playlist", "New Playlist From Selection", "New Playlist from Main Playlist", "New Folder",
               "Delete Playlist", "-"});
    // In registration mode this asks the fresh default tab, so the list-tab items do not follow
    // the tab the user is on.
    if (b.tab->showlibrarytabs())
        b.addAll({"New List Tab", "Close List Tab", "Close Other List Tabs", "-"});
    b.addAll({"Close", "-"});
    // Registration lists the editor commands whether or not the composition layer is visible, so
    // that they can have shortcuts before it is first shown.
    if (b.reg || complayermod::compLayerGetVisible(false))
        b.addAll({"Editor New", "Editor Open...", "Editor Save", "Editor Save As...", "Editor Render...",
                   "Editor Render Part to New Part", "-"});
    b.addAll({"Add to Library...", "Record Mic/Line-In to New File...", "-", "Detect BPM for Selected",
               "Edit Info...", "-"});
    // The terminals object adds straight to the menu and bypasses Build::add. The position is
    // noted first so that freshenFrom can clear leftovers from exactly those rows when the menu is
    // refilled.
    const std::int64_t commandsFrom = b.menu.addcount;
    app().terminalsp->addtoMenu(b.menu);
    b.freshenFrom(commandsFrom);
    b.addAll({"Export Play Log as Text...", "Clear Play Log", "Clear Last Play Dates", "-",
               "Print Keyboard Controls...", "-", "Check for New Files...", "Check for Missing Files...",
               "Add from Playlists to Library If Not There", "-", "Import Playlists...", "Export Playlists...", "-",
               "Save Settings (Before Closing)"});
    if (pref("ipod support", 0) == 1)
        b.add(QStringLiteral("Refresh iPods"));
    b.add(QStringLiteral("Read Artworks..."));
}

void editMenu(Build& b)
{
    b.add(QStringLiteral("Undo"));
    // Undo and Redo are present in every state and only greyed out, which keeps the rows below
    // them in place.
    b.disable(!undoAvailable(b, false));
    b.add(QStringLiteral("Redo"));
    b.disable(!undoAvailable(b, true));
    b.addAll({"-", "Cut", "Copy", "Paste", "-", "Select All", "Deselect All", "-"});
    // With the main group alone there is nothing to choose, and the separator is left out too.
    // Three groups give two items, for indices 1 and 2; while the main group is current, neither
    // is checked.
    if (!b.reg && keybmod::ksdi.size() > 1) {
        // The main group (index 0) is never listed.
        for (qsizetype i = 1; i < keybmod::ksdi.size(); ++i) {
            b.add(QStringLiteral("Keyboard Group: ") + keybmod::ksdi[i]->na);
            b.check(i == keybmod::curShGroup);
        }
        b.sep();
    }
    b.addAll({"Adjust EQs...", "Browser Keys...", "Columns...", "Column Sorting...", "Effect Presets..."});
    if (showolderdevicesinmenu)
        b.addAll({"Deck Effects...", "Main Effects..."});
    b.addAll({"Hardware Controller...", "Controller/Keys Forgot", "Keyboard Shortcuts...", "Misc Functions...", "Playback Options...",
               "Song Colors...", "Tabs...", "Sub-Tabs...", "Transitions...", "Transition Rotation..."});
    // Belongs to "Transition Rotation...", the last caption of the list above; the captions are
    // split into two lists so that this check falls on it.
    b.check(TransitionRotationmodule::IsTransitionRotation);
    b.addAll({"User Interface Colors...", "Word Usage...", "Notes..."});
}

void helpMenu(Build& b) { b.addAll({"Guides", "License Agreement", "Zembrio Website"}); }

} // namespace menus

Ref<DMenu> getMenu(const QString& name, const Ref<DMenu>& menu, std::int64_t forShortcuts,
                   std::int64_t forSystemMenuBar)
{
    const bool reg = forShortcuts == 1;
    Ref<TabClass> tab;
    // A fresh tab in place of the current one keeps the user's panel choices out of the registered
    // list.
    if (reg) {
        tab = New<TabClass>();
        tab->Constructor(false);
    } else {
        tab = Globals::ctab;
    }

    Ref<DMenu> target = menu;
    if (!target) {
        target = New<DMenu>();
        target->name = name;
        target->Large = true;
    } else {
        // Switches the given menu to rewriting its rows in place; Build::add and the trimming at
        // the end both go by this mode.
        target->AddItemIgnore(true);
    }

    menus::Build b{*target, reg, forSystemMenuBar == 1, tab};
    using Section = void (*)(menus::Build&);
    // Titles are matched exactly, including case. A new menu needs a row here, and the array's
    // size must go up with it, or the rows no longer fit.
    static const std::array<std::pair<const char*, Section>, 10> sections{{
        {"Zembrio", menus::appMenu},
        {"Tabs", menus::tabsMenu},
        {"File", menus::fileMenu},
        {"Edit", menus::editMenu},
        {"Main List", menus::mainListMenu},
        {"Mix", menus::mixMenu},
        {"View", menus::viewMenu},
        {"Decks", menus::decksMenu},
        {"Devices", menus::devicesMenu},
        {"Help", menus::helpMenu},
    }};
    for (const auto& [title, section] : sections) {
        if (name == QLatin1String(title)) {
            section(b);
            break;
        }
    }

    // Runs after the section so that it sees the finished rows. The registration list skips it,
    // because there the captions serve as command names and must stay as written.
    if (!reg)
        target->textReplacer();
    // Drops the old rows this fill did not reach: 12 rows from before and 9 added now leave the
    // last 3 to be removed. Without this they would stay at the end of the menu.
    if (target->addItemIgnorev && target->CoUNT() > target->addcount)
        target->Items.resize(std::size_t(target->addcount));
    return target;
}

QString recordingCaption(bool recording, double position)
{
    if (!recording)
        return QStringLiteral("Start Recording");
    // A position of 0 while recording is on means nothing has been written yet; anything above 0
    // offers the stop.
    return position > 0 ? QStringLiteral("Stop Recording...") : QStringLiteral("Start Recording (Waiting...)");
}

} // namespace prefmo
