// The factory keys: the key code and modifiers a new entry of an action
// starts with, found without regard to letter case.
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"

#include <gtest/gtest.h>

namespace {

// One expected row: an action name and what a lookup of it must return. A code of -1 stands for an
// action without a factory key.
struct Factory {
    const char* action;
    std::int64_t code;
    // The order matters, because the rows below are filled by position. "__File Menu: New Folder"
    // reads 45, true, false, false, true: key 45 with option and command.
    bool option, shift, control, command;
};

// The codes are those stored in settings and MIDI files.
const Factory factory[] = {
    {"Lists: Library Back", 126, false, false, false, true},
    {"Lists: Library Open File/Folder", 125, false, false, false, true},
    {"__File Menu: New List Tab", 17, false, false, false, true},
    {"__Devices Menu: Hide Keeping Collapsed", 4, false, false, false, true},
    {"__Devices Menu: Hide All Devices", 4, false, true, false, true},
    {"__File Menu: New Playlist", 45, false, false, false, true},
    {"__File Menu: New Playlist From Selection", 45, false, true, false, true},
    {"__File Menu: New Folder", 45, true, false, false, true},
    {"__File Menu: Edit Info...", 14, false, false, false, true},
    {"__Edit Menu: Undo", 6, false, false, false, true},
    {"__Edit Menu: Redo", 6, false, true, false, true},
    {"__Edit Menu: Cut", 7, false, false, false, true},
    {"__Edit Menu: Copy", 8, false, false, false, true},
    {"__Edit Menu: Paste", 9, false, false, false, true},
    {"__Edit Menu: Select All", 0, false, false, false, true},
    {"__Edit Menu: Deselect All", 0, false, true, false, true},
    {"__Mix Menu: Automix Mode", 17, false, true, false, true},
    {"Lists: Switch Between Lists", 48, false, false, false, false},
    {"selectedup", 126, false, false, false, false},
    {"selecteddown", 125, false, false, false, false},
    {"Prelisten: play/pause", 49, false, false, false, false},
    // Registered in this spelling; the table row differs in case.
    {"Lists: add selected to Main Playlist", 36, false, false, false, false},
    {"Lists: add selected to Main Playlist Top", 36, false, true, false, false},
    {"LISTS: REMOVE SELECTED", 51, false, false, false, false},
    {"crossfadetoleftmid", 123, false, false, false, false},
    {"crossfadetorightmid", 124, false, false, false, false},
    // No factory key.
    {"Menu Open: File", -1, false, false, false, false},
    {"", -1, false, false, false, false},
    {"Lists: add selected to Main Playlist Top (Edit)", -1, false, false, false, false},
};

} // namespace

TEST(FactoryKeys, EachActionGetsItsKeyAndModifiersOrNoKey)
{
    // InitPrefs is not called, so the lookup has to work on settings that have not been set up.
    const auto prefs = platform::New<pprefs>();
    for (const Factory& row : factory) {
        SCOPED_TRACE(row.action);
        // The whole name must match apart from letter case. "LISTS: REMOVE SELECTED" is found with
        // code 51, but adding " (Edit)" to a known name gives no key.
        const auto entry = prefs->kregdef(QString::fromUtf8(row.action));
        // An unknown or empty name still returns an entry, with code -1, so callers get an object
        // in either case. The assertion stops the test before a null could be dereferenced below.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->KeyCode, row.code);
        EXPECT_EQ(entry->IsAltKey, row.option);
        EXPECT_EQ(entry->isShiftKey, row.shift);
        EXPECT_EQ(entry->IsControlkey, row.control);
        EXPECT_EQ(entry->isCommandKey, row.command);
        // Everything else is a new entry's.
        EXPECT_EQ(entry->grouping, 0);
        EXPECT_EQ(entry->maingroup, 0);
        EXPECT_EQ(entry->repeat, 0);
        EXPECT_EQ(entry->notJustMaw, 0);
        // The extra parentheses are needed: the comma between the template arguments would
        // otherwise split the macro's arguments.
        EXPECT_EQ(entry->ind, (std::array<std::int64_t, 6>{}));
        EXPECT_EQ(entry->fval, (std::array<double, 5>{}));
    }
}

TEST(FactoryKeys, EveryCallGivesANewEntryAndReadsNoRegistrationState)
{
    const auto prefs = platform::New<pprefs>();
    // A value other than 0, so that a lookup which took over the current group would show it in
    // grouping.
    prefs->kreggroup = 19;
    const auto first = prefs->kregdef(QStringLiteral("__Edit Menu: Copy"));
    const auto second = prefs->kregdef(QStringLiteral("__Edit Menu: Copy"));
    EXPECT_NE(first, second);
    EXPECT_EQ(second->KeyCode, 8);
    // Changing the returned entry and asking again shows that callers may edit their entry freely:
    // the third lookup still gives 8.
    first->KeyCode = 9;
    EXPECT_EQ(prefs->kregdef(QStringLiteral("__Edit Menu: Copy"))->KeyCode, 8) << "the table is not changed";
    EXPECT_EQ(first->grouping, 0) << "kreggroup is not applied";
    EXPECT_EQ(prefs->kreggroup, 19);
    // Both are still empty after three lookups, so asking for a factory key does not count as
    // registering the action.
    EXPECT_FALSE(prefs->lastkreg);
    EXPECT_FALSE(prefs->tsd1);
}
