// The window that exports the entries of a song list one file each, as far
// as the program has it yet: what it was asked to do. The drawn window with
// its formats, folder and progress comes with the export itself.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>

#include <cstdint>

class songListsc;

class individualexportwin {
public:
    // Prepares the window for the list; mode 1 works on the main playlist
    // whatever list is given.
    static void Construct(const platform::Ref<songListsc>& list, std::int64_t mode)
    {
        ++constructions;
        lastList = list;
        lastMode = mode;
    }
    static void Show() { ++shows; }

    inline static std::int64_t constructions = 0;
    inline static platform::Ref<songListsc> lastList;
    inline static std::int64_t lastMode = -1;
    inline static std::int64_t shows = 0;
    // The files the review window saved for the export, in order.
    static void saveDone(const platform::Ref<platform::FolderItem>& file) { savedFiles.append(file); }
    inline static QList<platform::Ref<platform::FolderItem>> savedFiles;
};
