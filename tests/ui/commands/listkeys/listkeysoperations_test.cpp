// Each list action works on its song list: the focused list's actions only
// while a song list holds the focus, the actions of a fixed list (the
// library list, the main playlist) whatever has it, and the marking styles
// on the focused list or else the library.
#include "tests/ui/commands/listkeys/listkeystest.h"
#include "tests/ui/songlist/edittest.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "model/library/folderstructure.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

namespace {

// Each case starts and leaves with an empty list clipboard and the library's
// remembered views as they were.
class ListOperations : public listkeystest::Fixture {
protected:
    void SetUp() override
    {
        listkeystest::Fixture::SetUp();
        savedViews = LibFunctions::GroupPlaylistViewDict;
        Globals::songlistCopy.clear();
    }
    void TearDown() override
    {
        Globals::songlistCopy.clear();
        LibFunctions::GroupPlaylistViewDict = savedViews;
        listkeystest::Fixture::TearDown();
    }

    platform::Ref<platform::Dictionary> savedViews;
};

TEST_F(ListOperations, MarkingStylesToggleTheMarksOfTheFocusedListElseTheLibrary)
{
    // The marking styles toggle the marks of the selected songs of the
    // focused list, or of the library list when no list has the focus.
    const platform::Ref<songListsc> list = panel->tlistp;
    const auto marks = [&list] { return edittest::marksOf(*list); };
    for (const bool focused : {true, false}) {
        if (focused)
            focusLibrary();
        else
            canvas->SetFocusedControl(nullptr);
        const std::string what = focused ? "library focused" : "no list focused";
        selectRows({1, 2});
        press(QStringLiteral("Lists: Marked As: Hidden"), 22, {10});
        EXPECT_EQ(marks(), (std::vector<std::int64_t>{0, 10, 10, 0, 0, 0, 0, 0})) << what;
        press(QStringLiteral("Lists: Marked As: Boxed"), 22, {6});
        EXPECT_EQ(marks(), (std::vector<std::int64_t>{0, 6, 6, 0, 0, 0, 0, 0})) << what;
        press(QStringLiteral("Lists: Marked As: Boxed"), 22, {6});
        EXPECT_EQ(marks(), (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 0, 0})) << what << ": a second press takes it away";
    }
}

// "Library Back" takes the library list up to the parent of the level it
// shows, whatever holds the focus; "Library Open File/Folder" opens the
// link of its row, unless the main playlist holds the keyboard focus: that
// list's own open then runs, which opens nothing there.
TEST_F(ListOperations, LibraryBackAndOpenActOnTheLibraryList)
{
    LibFunctions::GroupPlaylistViewDict = platform::New<platform::Dictionary>();
    const platform::Ref<songListsc> list = panel->tlistp;
    auto level = songs(2);
    level->Parent = library;
    list->LoadPlaylist(platform::New<plitlivie>(level), -1);
    press(QStringLiteral("Lists: Library Back"));
    ASSERT_EQ(list->Current->playlist, library);

    const auto linked = platform::New<plitlivie>(songs(1));
    library->itemvalue[2]->PlaylistLink = linked;
    selectRows({2});
    live->HasFocus = true;
    press(QStringLiteral("Lists: Library Open File/Folder"));
    EXPECT_EQ(list->Current->playlist, library) << "the main playlist's own open";
    live->HasFocus = false;
    press(QStringLiteral("Lists: Library Open File/Folder"));
    EXPECT_EQ(list->Current, linked);
}

// The two copy-all actions put copies of every row of their list into the
// list clipboard, whatever has the focus; an empty list leaves it as it was.
TEST_F(ListOperations, CopyAllActionsCopyEveryRowOfTheirList)
{
    canvas->SetFocusedControl(nullptr);
    const platform::Ref<songListsc> library = panel->tlistp;
    selectRows({1});
    ASSERT_GT(library->ListCount(), 1);
    press(QStringLiteral("Lists: Library Copy All"));
    ASSERT_EQ(Globals::songlistCopy.size(), library->ListCount());
    for (std::int64_t row = 0; row < library->ListCount(); ++row) {
        EXPECT_EQ(Globals::songlistCopy[row]->oso, library->plit(row)->oso) << row;
        EXPECT_NE(Globals::songlistCopy[row], library->plit(row)) << "a copy, not the row's entry";
    }
    press(QStringLiteral("Lists: Playlist Copy All"));
    EXPECT_EQ(Globals::songlistCopy.size(), library->ListCount()) << "the main playlist is empty";
    livePlaylist->itemvalue.append(library->plit(0)->Duplicate(QString()));
    live->LoadPlaylist(platform::New<plitlivie>(livePlaylist), -1);
    press(QStringLiteral("Lists: Playlist Copy All"));
    ASSERT_EQ(Globals::songlistCopy.size(), 1);
    EXPECT_EQ(Globals::songlistCopy[0]->oso, library->plit(0)->oso);
}

TEST_F(ListOperations, AutoSizeColumnsFitsTheFocusedListsColumnsToItsWidth)
{
    const platform::Ref<songListsc> library = panel->tlistp;
    const auto widths = [&] {
        std::vector<std::int64_t> out;
        for (const auto& item : library->ColumnNameStore)
            out.push_back(item->Width);
        return out;
    };
    const auto narrow = [&] {
        for (const auto& item : library->ColumnNameStore)
            item->Width = 40;
    };
    ASSERT_FALSE(library->ColumnNameStore.isEmpty());
    narrow();
    const std::vector<std::int64_t> narrowed = widths();

    // Without a focused song list nothing is sized.
    canvas->SetFocusedControl(nullptr);
    press(QStringLiteral("Lists: auto size columns"));
    EXPECT_EQ(widths(), narrowed);

    // The focused list's columns share its width out (no sideways scroll bar).
    focusLibrary();
    press(QStringLiteral("Lists: auto size columns"));
    std::int64_t total = 0;
    for (const std::int64_t w : widths()) {
        EXPECT_GE(w, 45);
        total += w;
    }
    EXPECT_LE(total, library->Width());
    EXPECT_GT(total, library->Width() - std::int64_t(library->ColumnNameStore.size()));
}

// The moves and the select-for-later tool work on the focused list, and
// only while a list holds the focus; the move to the end of the main
// playlist works on it whatever has the focus. Rows are read back as the
// numbers of their generated titles.
TEST_F(ListOperations, MoveAndSelectForLaterActionsReorderTheirList)
{
    const platform::Ref<songListsc> list = panel->tlistp;
    // The numbers of the generated titles "Title <n>".
    const auto rowsOf = [](const songListsc& l) { return edittest::rowsOf(l).replaceInStrings(QStringLiteral("Title "), QString()); };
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
