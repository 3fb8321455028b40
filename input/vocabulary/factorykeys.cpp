// The factory keyboard shortcuts: the key every new entry of an action
// starts with, in every shortcut group and after a restore of the defaults.
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/text.h"

#include <array>

namespace {

// One row of the table that kregdef searches. The action text must match the full registered name,
// prefix included, so an action renamed in its vocabulary block needs the same change here or it
// starts without its key.
struct FactoryKey {
    const char* action;
    const char* key;
    // The flags stand in the order in which kregdef passes them on; it puts a fixed false for
    // Control between Shift and Command.
    bool option;
    bool shift;
    bool command;
};

// Action, key name, then Option, Shift and Command. No factory key uses
// Control.
constexpr std::array<FactoryKey, 26> factoryKeys{{
    {"Lists: Library Back", "uparrow", false, false, true},
    {"Lists: Library Open File/Folder", "downarrow", false, false, true},
    {"__File Menu: New List Tab", "T", false, false, true},
    {"__Devices Menu: Hide Keeping Collapsed", "H", false, false, true},
    {"__Devices Menu: Hide All Devices", "H", false, true, true},
    {"__File Menu: New Playlist", "N", false, false, true},
    {"__File Menu: New Playlist From Selection", "N", false, true, true},
    {"__File Menu: New Folder", "N", true, false, true},
    {"__File Menu: Edit Info...", "E", false, false, true},
    {"__Edit Menu: Undo", "Z", false, false, true},
    {"__Edit Menu: Redo", "Z", false, true, true},
    {"__Edit Menu: Cut", "X", false, false, true},
    {"__Edit Menu: Copy", "C", false, false, true},
    {"__Edit Menu: Paste", "V", false, false, true},
    {"__Edit Menu: Select All", "A", false, false, true},
    {"__Edit Menu: Deselect All", "A", false, true, true},
    {"__Mix Menu: Automix Mode", "T", false, true, true},
    {"Lists: Switch Between Lists", "tab", false, false, false},
    {"selectedup", "uparrow", false, false, false},
    {"selecteddown", "downarrow", false, false, false},
    {"Prelisten: play/pause", "space", false, false, false},
    {"Lists: Add selected to Main Playlist", "return", false, false, false},
    {"Lists: Add selected to Main Playlist Top", "return", false, true, false},
    {"Lists: remove selected", "backspace", false, false, false},
    {"crossfadetoleftmid", "leftarrow", false, false, false},
    {"crossfadetorightmid", "rightarrow", false, false, false},
}};

} // namespace

// Walks the table from the top and builds a new container on each call, so that a caller such as
// kregmenu can change the entry of one shortcut group without touching another's. For "__Edit
// Menu: Redo" it passes "Z" with Option false, Shift true, Control false and Command true.
platform::Ref<KeyShortcutContainer> pprefs::kregdef(const QString& name)
{
    for (const FactoryKey& row : factoryKeys) {
        // The first matching row wins; a second row for the same action further down would have no
        // effect.
        if (platform::TextEquals(name, QLatin1String(row.action)))
            return platform::New<KeyShortcutContainer>(QString::fromLatin1(row.key), row.option, row.shift, false,
                                                        row.command);
    }
    // The empty key name gives no key.
    return platform::New<KeyShortcutContainer>(QString(), false, false, false, false);
}
