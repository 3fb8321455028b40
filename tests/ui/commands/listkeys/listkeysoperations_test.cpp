// Each list action reaches its song list operation with its arguments: the
// focused list's actions only while a song list holds the focus, the
// actions of a fixed list (the library list, the main playlist) whatever
// has it, and the marking styles on the focused list or else the library.
#include "tests/ui/commands/listkeys/listkeystest.h"

#include "ui/lists/songlist/songlistcalls.h"
#include "ui/lists/songlistsc.h"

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
        {"Lists: Move Down", 13, 0, &movedown, Focused, 0, 0},
        {"Lists: Move Up", 13, 0, &moveup, Focused, 0, 0},
        {"Lists: Move to Top", 13, 0, &movetotop, Focused, 0, 0},
        {"Lists: selected to end of Main Playlist", 13, 0, &selectiontoEnd, MainPlaylist, 0, 0},
        {"Lists: Select For Later: First Select", 13, 0, &selLaterFirst, Focused, 0, 0},
        {"Lists: Select For Later: Select", 13, 0, &selLater, Focused, 0, 0},
        {"Lists: Select For Later: Move Here", 13, 0, &selLaterMove, Focused, 0, 0},
        {"Lists: Select For Later: Move Here After", 13, 0, &selLaterMove, Focused, 1, 0},
        {"Lists: Select For Later: Duplicate Here", 13, 0, &selLaterMove, Focused, 0, 1},
        {"Lists: Library Copy All", 13, 0, &editcopyn, Library, 1, 0},
        {"Lists: Playlist Copy All", 13, 0, &editcopyn, MainPlaylist, 1, 0},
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

} // namespace
