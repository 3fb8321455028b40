// The once-a-second completion of a folder add: once the worker has set
// AddFolderThreadRefresh, the main thread saves, closes the progress window,
// refreshes the groupings and the lists and places the run's entries in the
// playlist the add was made for; then the next request in line starts.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/files/addtolibrarythread.h"
#include "app/library/import/drops/filedropparser.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/lists/plitli.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/library/folders/faddwin.h"
#include "model/library/folderstructure.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include <algorithm>
#include <utility>

using platform::Ref;

namespace {

// An import of more new tracks than this saves the song database at once.
constexpr std::int64_t saveAbove = 30;

bool shows(const Ref<songListsc>& list, const Ref<plitli>& playlist)
{
    return list && list->Current && list->Current->playlist == playlist;
}

} // namespace

void maw::AddFolderThread_Complete()
{
    if (!AddFolderThreadRefresh)
        return;
    const Ref<AddToLibraryThread> thread = AddFolderThread;
    if (!thread)
        platform::throwMissingObject();
    // The body's very last steps (a failure on its way to the handler) come
    // first: the next pass completes.
    if (thread->State() != platform::ThreadState::NotRunning)
        return;
    if (thread->numimported > saveAbove)
        app().SaveDB(0);
    amo::playSimpleSound(QStringLiteral("imported"), 1, false, false);
    AddFolderThreadRefresh = false;
    folderAddRunning = false;
    if (filemod::fileBrowserVisible && faddwin::closeFileBrowser)
        faddwin::closeFileBrowser();
    if (const Ref<faddwin> progress = faddwin::openWindow())
        progress->Closer();
    LibFunctions::AfterImport();
    LibFunctions::UpdateFolderStructureViewPlaylist(nullptr);
    if (const Ref<plitli>& library = tabmodule::libraryPlaylist(); library && !library->IsOpen)
        library->IsOpen = true;
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
    // The library list shows the new tracks.
    if (mawra::tlist)
        mawra::tlist->Load(-1);

    const Ref<plitli> target = thread->Destination;
    const QList<Ref<plit>> made = thread->fdp ? thread->fdp->addeditems : QList<Ref<plit>>();
    if (target && !made.isEmpty()) {
        // The row asked for, within the playlist as it is now.
        const std::int64_t row = std::clamp<std::int64_t>(thread->destinationlistn, 0, target->itemvalue.size());
        target->Insert(row, made);
        for (const Ref<songListsc>& list : {mawra::tlist, mawra::sublist, mawra::requestsbox, mawra::drawerlist}) {
            if (!shows(list, target))
                continue;
            if (list == mawra::sublist)
                list->PlaylistChangedA();
            list->Load(-1);
            list->SetSelection(row, made.size());
            break;
        }
        // The alternative deck views are no song lists of the panels: each
        // one that shows the playlist follows as well.
        for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview) {
            if (!view || !shows(view->list, target))
                continue;
            view->list->Load(-1);
            view->list->SetSelection(row, made.size());
        }
    }

    if (!folderAddRequests.empty()) {
        FolderAddRequest next = std::move(folderAddRequests.front());
        folderAddRequests.erase(folderAddRequests.begin());
        StartFolderAdd(std::move(next));
    }
}
