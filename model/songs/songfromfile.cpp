/*
 * Gets a song for a path or file through PathToSong and, for callers that need a list entry, wraps
 * it in a new one.
 */
#include "model/songs/songfromfile.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"

namespace Globals {

platform::Ref<plit> FileToplit(const QString& path, const platform::Ref<platform::FolderItem>& file, bool add,
                               const platform::Ref<songListsc>& list)
{
    platform::Ref<Song> song = PathToSong(path, file, add, list);
    if (!song)
        return nullptr;
    return platform::New<plit>(std::move(song));
}

platform::Ref<Song> FileToSong(const platform::Ref<platform::FolderItem>& file, bool add)
{
    if (!file)
        return nullptr;
    // With an empty text and no list, the file alone decides which song comes back.
    return PathToSong(QString(), file, add, nullptr);
}

} // namespace Globals
