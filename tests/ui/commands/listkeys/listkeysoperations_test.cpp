// Each list action reaches its song list operation with its arguments: the
// focused list's actions only while a song list holds the focus, the
// actions of a fixed list (the library list, the main playlist) whatever
// has it, and the marking styles on the focused list or else the library.
#include "tests/ui/commands/listkeys/listkeystest.h"

#include "model/lists/plitli.h"
#include "platform/dictionary.h"
#include "ui/library/groupings/folderstructure.h"
#include "ui/lists/plitlivie.h"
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
        {"Lists: auto size columns", 13, 0, &autoSizeColumns, Focused, 0, 0},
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
}

// "Library Back" takes the library list up to the parent of the level it
// shows, whatever holds the focus; "Library Open File/Folder" opens the
// link of its row, unless the main playlist holds the keyboard focus: that
// list's own open then runs, which opens nothing there.
TEST_F(ListOperations, LibraryBackAndOpenActOnTheLibraryList)
{
    const platform::Ref<platform::Dictionary> savedViews = LibFunctions::GroupPlaylistViewDict;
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
    LibFunctions::GroupPlaylistViewDict = savedViews;
}

} // namespace
