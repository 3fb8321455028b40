#include "model/library/picmod.h"

#include "model/files/audiofiletypes.h"
#include "base/files/paths.h"
#include "model/songs/song.h"

namespace picmod {

void fileSongApply(Song& song, const platform::Ref<platform::FolderItem>& file)
{
    changed = true;
    song.path(Globals::fpath(file));
    if (AudioFileTypes::IsSupportedMovie(file->Name()))
        song.rareMade().picinfo[0] = 1;
    song.SetTitle(file->Name());
    song.filesizeSet(file->Length());
    song.setfold(file);
}

void addImageFolders(const platform::Ref<plitli>& playlist, const std::vector<platform::Ref<platform::FolderItem>>& folders)
{
    ++lastAddImageFolders.count;
    lastAddImageFolders.playlist = playlist;
    lastAddImageFolders.folders = folders;
}

QString lettern(std::int64_t n)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZ");
    const std::int64_t count = letters.size();
    const std::int64_t index = n < 1 ? 0 : (n - 1) % count;
    const std::int64_t round = n < 1 ? 0 : (n - 1) / count;
    return letters.at(qsizetype(index)) + QString::number(round);
}

void saveThumb(const platform::Ref<platform::FolderItem>& file, const platform::Ref<Song>& song)
{
    saveThumbCalls.push_back({file, song});
}

} // namespace picmod
