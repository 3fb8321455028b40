// The shipped main window keeps no record of the requests it takes: the
// members that once held them for tests are gone, and tests follow the
// requests through the window's watcher (ui/main/window/mawwatch.h), which
// the program leaves empty.
#include "ui/main/maw.h"

#include <gtest/gtest.h>

namespace {

template <class W>
constexpr bool keepsUserLoads = requires(W& w) { w.userLoads; };
template <class W>
constexpr bool keepsMixModeSwitches = requires { W::MixModeSwitches; };
template <class W>
constexpr bool keepsKeyActions = requires(W& w) { w.keyActions; };
template <class W>
constexpr bool keepsSearchRuns = requires(W& w) { w.searchesRun; } || requires(W& w) { w.lastSearchText; };
template <class W>
constexpr bool keepsNewListRequests = requires(W& w) { w.newPlaylistRequests; } || requires(W& w) { w.newFolderRequests; };
template <class W>
constexpr bool keepsPreviewRequests = requires { W::lastPreviewRequest; } || requires { W::lastSubPreviewRequest; };

} // namespace

TEST(TheShippedWindow, KeepsNoRecordOfItsRequests)
{
    struct Record {
        const char* name;
        bool kept;
    };
    for (const Record r : {Record{"userLoads", keepsUserLoads<maw>},
                           Record{"MixModeSwitches", keepsMixModeSwitches<maw>},
                           Record{"keyActions", keepsKeyActions<maw>},
                           Record{"lastPreviewRequest", keepsPreviewRequests<maw>},
                           Record{"searchesRun", keepsSearchRuns<maw>},
                           Record{"newPlaylistRequests", keepsNewListRequests<maw>}})
        EXPECT_FALSE(r.kept) << r.name << " is still a member of the window";
}
