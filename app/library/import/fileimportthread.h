// The first launch's import of the chosen files and folders on a cooperative
// thread: a FileDropParser scans them (every supported file below them;
// folders reached through a symbolic link inside a chosen folder are not
// entered) and makes each found file a song of the current library. The
// folder-add progress window follows through the interface task queue:
// 1 (for a selection that is not empty), 4 per file found, 3, 4 with the
// flag, 6 with the number found, 5 per file processed, and 2 closing it.
// Globals::StopFileImportThread ends the scan at once and the processing
// after the file at hand; at its end the body sets `done` and clears that
// flag.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/thread.h"

#include <QList>

#include <atomic>

class FileImportThread : public platform::Thread {
public:
    // A body still running is stopped before the thread goes.
    ~FileImportThread() override;

    // The files and folders to import, in order.
    QList<platform::Ref<platform::FolderItem>> files;
    // Set by the body as its last step; read by the polling timer.
    std::atomic<bool> done{false};

protected:
    void Event_Run() override;
};
