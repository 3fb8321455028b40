// Songs and list entries from files: the common way in for dropped files,
// the file browser and chooser, recordings and the editors.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

class plit;
class Song;
class songListsc;

namespace Globals {

// A new entry around the song that PathToSong gives for the location text or
// the file; nothing when there is no song.
platform::Ref<plit> FileToplit(const QString& path, const platform::Ref<platform::FolderItem>& file, bool add,
                               const platform::Ref<songListsc>& list);
// The song for the file; nothing for nothing, without asking the library.
platform::Ref<Song> FileToSong(const platform::Ref<platform::FolderItem>& file, bool add);

} // namespace Globals
