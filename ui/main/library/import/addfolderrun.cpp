// The folder-add worker's body. It runs on the window's cooperative worker
// thread and touches no window: the progress goes to the folder-add window
// through the interface task queue, the result stays on the thread and the
// flag AddFolderThreadRefresh hands it to the slow pass.
#include "ui/main/maw.h"

#include "base/files/addtolibrarythread.h"
#include "app/library/import/drops/filedropparser.h"
#include "base/globals/globalobjects.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "app/system/threadsuiclass.h"
#include "model/library/tabmodule.h"

#include <QList>

using platform::Ref;

namespace {

// The number of tracks of the current library; -1 when it has no track
// dictionary (read on the way out, where a failure must not raise again).
std::int64_t trackCount()
{
    const Ref<plitLibrary>& library = tabmodule::curlibp();
    return library && library->trackdict ? std::int64_t(library->trackdict->Count()) : -1;
}

// The run's last step, on every way out of it.
void settle(const platform::WeakRef<maw>& window, AddToLibraryThread& thread, std::int64_t before)
{
    const std::int64_t now = trackCount();
    thread.numimported = before >= 0 && now >= 0 ? now - before : 0;
    if (const Ref<maw> main = window.Get())
        main->AddFolderThreadRefresh = true;
}

} // namespace

void maw::AddFolderThread_Run(AddToLibraryThread& thread)
{
    // The window is used only here, before the first yield point, and
    // through the weak reference at the end.
    const platform::WeakRef<maw> window = platform::Self(this);
    const QList<Ref<platform::FolderItem>> items(threadbasefolders.begin(), threadbasefolders.end());
    std::int64_t before = -1;
    thread.numimported = 0;
    thread.fdp = platform::New<FileDropParser>();
    try {
        before = std::int64_t(tabmodule::trackdict()->Count());
        thread.fdp->ParseFileFolderMultiple(items);
        if (Globals::threadsuip)
            Globals::threadsuip->add(3, false, 0, QString(), nullptr, {});
        thread.fdp->FinishFinding();
        thread.fdp->Finish(true);
    } catch (...) {
        // The completion still runs (closing the progress window and
        // inserting what was made); the failure goes on to the guard.
        settle(window, thread, before);
        throw;
    }
    settle(window, thread, before);
}
