// A song: the file location and the data the program keeps about it. So far
// a song knows its location, title, persistent ID and the file browser's
// view of it.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class songListsc;

class Song : public platform::Object {
public:
    // The location text; the empty text when none is set.
    QString path() const { return path1; }

    // Whether the song stands for a row of the file browser rather than a
    // library track.
    bool IsFileBrowseritem() const;
    // The browser's file of the song: the file list's item at the song's
    // index, else the volume of that index, else its source file; nothing
    // when it has none of them.
    platform::Ref<platform::FolderItem> FileBrowserItem() const;
    // A real song for the browsed file, added to the library, or this song
    // when none can be made.
    platform::Ref<Song> FileBrowserScan(const platform::Ref<songListsc>& list);

    QString path1;
    QString title;
    QString persistentID;
    std::int64_t filesizei = 0;
    bool fromfilebrowser = false;

    // The file browser's rows.
    std::shared_ptr<QList<platform::Ref<platform::FolderItem>>> FileBrowserFileList;
    int FileBrowserFilelistn = 0;
    bool FileBrowserFileListVolume = false;
    platform::Ref<platform::FolderItem> FileBrowserSourceFile;
};

namespace Globals {

// The song for a location text or a file item: with a list that hosts a
// picture list a new picture song for a picture or movie file; else the
// library's song for a text that its track dictionary holds; else a new song
// for an existing supported audio file (the item, or the text's file), added
// to the library when `add` is set; nothing otherwise.
platform::Ref<Song> PathToSong(const QString& path, const platform::Ref<platform::FolderItem>& file, bool add,
                               const platform::Ref<songListsc>& list);

} // namespace Globals
