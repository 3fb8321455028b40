// The import of chosen files and folders on a cooperative thread: a file is
// taken when its type is supported, a folder is walked depth first in name
// order (a folder reached through a symbolic link inside a chosen folder is
// not entered, so no link can lead the walk round in a loop). Every
// file found and every song added is counted in the folder-add progress
// window through the interface task queue. The body stops early when
// Globals::StopFileImportThread is set; at its end it sets `done` and clears
// that flag.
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
    // Set by the body when it has finished; read by the polling timer.
    std::atomic<bool> done{false};

protected:
    void Event_Run() override;

private:
    // Appends the supported files of the item (walking a folder) to found;
    // chosen is set for the items of `files` themselves. False once a stop
    // is asked for.
    bool find(const platform::Ref<platform::FolderItem>& item, QList<platform::Ref<platform::FolderItem>>& found,
              bool chosen);
};
