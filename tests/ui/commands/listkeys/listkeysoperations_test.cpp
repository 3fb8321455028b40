// Each list action reaches its song list operation with its arguments: the
// focused list's actions only while a song list holds the focus, the
// actions of a fixed list (the library list, the main playlist) whatever
// has it, and the marking styles on the focused list or else the library.
#include "tests/ui/commands/listkeys/listkeystest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/lists/songlist/songlistcalls.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/plitlivie.h"

#include <gtest/gtest.h>

namespace {

using ListOperations = listkeystest::Fixture;

TEST_F(ListOperations, ListActionsReachTheirListOperationsWithTheirArguments)
{
    enum Target { Focused, Library, MainPlaylist, FocusedElseLibrary };
    struct Case {
        const char* name;
        std::int64_t grouping;
        std::int64_t style;
        songListCall* call;
        Target target;
        std::int64_t first;
        std::int64_t second;
    };
    using namespace songlistcalls;
    const Case cases[] = {
        {"Lists: Library Copy All", 13, 0, &editcopyn, Library, 1, 0},
        {"Lists: Playlist Copy All", 13, 0, &editcopyn, MainPlaylist, 1, 0},
        {"Lists: auto size columns", 13, 0, &autoSizeColumns, Focused, 0, 0},
        {"Lists: Library Back", 13, 0, &folderBack, Library, 0, 0},
        {"Lists: Library Open File/Folder", 13, 0, &folderopen, Library, 0, 0},
        {"Lists: Marked As: Hidden", 22, 10, &setMarkedAs, FocusedElseLibrary, 10, 1},
        {"Lists: Marked As: Boxed", 22, 6, &setMarkedAs, FocusedElseLibrary, 6, 1},
    };
    const songListsc* library = panel->tlistp.get();
    for (const bool focused : {true, false}) {
        if (focused)
            focusLibrary();
        else
            canvas->SetFocusedControl(nullptr);
        for (const Case& c : cases) {
            *c.call = {};
            press(QString::fromLatin1(c.name), c.grouping, {c.style});
            const std::string what = std::string(c.name) + (focused ? " (library focused)" : " (no list focused)");
            if (c.target == Focused && !focused) {
                EXPECT_EQ(c.call->count, 0) << what;
                continue;
            }
            ASSERT_EQ(c.call->count, 1) << what;
            EXPECT_EQ(c.call->list, c.target == MainPlaylist ? live.get() : library) << what;
            EXPECT_EQ(c.call->first, c.first) << what;
            EXPECT_EQ(c.call->second, c.second) << what;
        }
    }

    live->HasFocus = true; // the main playlist's listing while it holds the keyboard focus
    songlistcalls::folderopen = {};
    press(QStringLiteral("Lists: Library Open File/Folder"));
    EXPECT_EQ(songlistcalls::folderopen.list, live.get());
    live->HasFocus = false;
}

// The moves and the select-for-later tool work on the focused list, and
// only while a list holds the focus; the move to the end of the main
// playlist works on it whatever has the focus. Rows are read back as the
// numbers of their generated titles.
TEST_F(ListOperations, MoveAndSelectForLaterActionsReorderTheirList)
{
    const platform::Ref<songListsc> list = panel->tlistp;
    const auto rowsOf = [](const songListsc& l) {
        QStringList out;
        for (std::int64_t row = 0; row < std::int64_t(l.VisibleItem.size()); ++row)
            out << l.plit(row)->oso->titlevalue.mid(6);
        return out;
    };
    const QStringList original = {"0", "1", "2", "3", "4", "5", "6", "7"};
    struct Case {
        const char* name;
        std::vector<std::int64_t> marked; // marked first, when any
        std::vector<std::int64_t> selected;
        QStringList rows;
    };
    const Case cases[] = {
        {"Lists: Move Down", {}, {1}, {"0", "2", "1", "3", "4", "5", "6", "7"}},
        {"Lists: Move Up", {}, {2}, {"0", "2", "1", "3", "4", "5", "6", "7"}},
        {"Lists: Move to Top", {}, {3, 5}, {"3", "5", "0", "1", "2", "4", "6", "7"}},
        {"Lists: Select For Later: Move Here", {1, 3}, {6}, {"0", "2", "4", "5", "1", "3", "6", "7"}},
        {"Lists: Select For Later: Move Here After", {0}, {2}, {"1", "2", "0", "3", "4", "5", "6", "7"}},
        {"Lists: Select For Later: Duplicate Here", {1, 3}, {0}, {"1", "3", "0", "1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const bool focused : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (focused ? " (library focused)" : " (no list focused)"));
            library->itemvalue = songs(8)->itemvalue;
            list->Load(-1);
            list->sellater_c = 0;
            focusLibrary();
            if (!c.marked.empty()) {
                list->listn(false, c.marked.front());
                for (const std::int64_t row : c.marked)
                    list->Selected(row, true, true);
                press(QStringLiteral("Lists: Select For Later: First Select"));
            }
            list->listn(false, c.selected.front());
            for (const std::int64_t row : c.selected)
                list->Selected(row, true, true);
            if (!focused)
                canvas->SetFocusedControl(nullptr);
            press(QString::fromLatin1(c.name));
            EXPECT_EQ(rowsOf(*list), focused ? c.rows : original);
        }
    }

    // "Select" adds the selected rows not yet marked.
    library->itemvalue = songs(8)->itemvalue;
    list->Load(-1);
    focusLibrary();
    selectRows({1});
    press(QStringLiteral("Lists: Select For Later: First Select"));
    selectRows({1, 4});
    press(QStringLiteral("Lists: Select For Later: Select"));
    EXPECT_EQ(list->sellater_n, (std::vector<std::int64_t>{1, 4}));
    canvas->SetFocusedControl(nullptr);
    selectRows({6});
    press(QStringLiteral("Lists: Select For Later: Select"));
    EXPECT_EQ(list->sellater_c, 2) << "no list focused: no marks";

    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused ? "library focused" : "no list focused");
        livePlaylist->itemvalue = songs(3)->itemvalue;
        live->Load(-1);
        live->listn(false, 0);
        if (focused)
            focusLibrary();
        else
            canvas->SetFocusedControl(nullptr);
        press(QStringLiteral("Lists: selected to end of Main Playlist"));
        EXPECT_EQ(rowsOf(*live), (QStringList{"1", "2", "0"}));
    }
}

} // namespace
