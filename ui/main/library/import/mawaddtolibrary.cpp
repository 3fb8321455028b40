// Adding folders and files to the library: the requests of the library's
// drops and choices and of the watched-folders check wait in line here and
// run one after another on the window's worker thread, behind the folder-add
// progress window. The slow pass completes each run and starts the next
// (scheduler/folderaddcompletion.cpp), so that every request keeps its own
// items, target and row.
#include "ui/main/maw.h"

#include "base/files/addtolibrarythread.h"
#include "base/globals/globalsettings.h"
#include "model/lists/plitli.h"
#include "platform/folderitem.h"
#include "ui/library/folders/checkfornewfileswin.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/librarycontainer.h"
#include "model/library/tabmodule.h"
#include "model/library/watchedfolders.h"

#include <utility>

using platform::Ref;

void maw::AddToLibrary(const Ref<plitli>& target, std::int64_t position, const std::vector<Ref<platform::FolderItem>>& items)
{
    if (items.empty()) {
        // While an add runs, its "Last Added" and its items are left alone.
        if (!folderAddRunning) {
            MoreGlobals::lastimportplaylistClear();
            threadbasefolders.clear();
        }
        return;
    }
    FolderAddRequest request;
    request.items = items;
    // Into the library playlist itself nothing is inserted: the library
    // gets its tracks through the add.
    request.target = target == tabmodule::libraryPlaylist() ? nullptr : target;
    request.position = position;
    if (folderAddRunning)
        folderAddRequests.push_back(std::move(request));
    else
        StartFolderAdd(std::move(request));
}

void maw::CheckForNewFiles()
{
    const QList<Ref<platform::FolderItem>>& watched = tabmodule::CheckForNewFilesArray();
    if (watched.isEmpty())
        return;
    FolderAddRequest request;
    for (qsizetype i = 0; i < watched.size(); ++i)
        request.items.push_back(tabmodule::CheckForNewFilesArrayt(i));
    request.clearLastAdded = false;
    if (folderAddRunning)
        folderAddRequests.push_back(std::move(request));
    else
        StartFolderAdd(std::move(request));
}

void maw::StartFolderAdd(FolderAddRequest request)
{
    if (!AddFolderThread)
        platform::throwMissingObject();
    folderAddRunning = true;
    if (request.clearLastAdded)
        MoreGlobals::lastimportplaylistClear();
    threadbasefolders = std::move(request.items);
    Globals::StopFileImportThread = false;
    const Ref<faddwin> progress = faddwin::instance();
    progress->ConstructMe();
    progress->Show();
    AddFolderThread->Destination = request.target;
    AddFolderThread->destinationlistn = request.position;
    AddFolderThread->StartRun();
}

void maw::WireFolderAdd()
{
    const platform::WeakRef<maw> weak = platform::Self(this);
    if (AddFolderThread) {
        AddFolderThread->RunHandler = [weak](blankthread& thread) {
            // No reference to the window is held over the run: the window
            // may go while the body waits for its turn (the body reaches it
            // again only through a weak reference).
            maw* window = weak.Get().get();
            if (window)
                window->AddFolderThread_Run(static_cast<AddToLibraryThread&>(thread));
        };
    }
    CheckForNewFilesWin::CheckForNewFiles = [weak] {
        if (const Ref<maw> window = weak.Get())
            window->CheckForNewFiles();
    };
}
