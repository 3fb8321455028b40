/*
 * Fills a song from a file item; picinfo[0] becomes 1 for a supported movie name and is otherwise
 * left alone here.
 */
#include "pictures/picmod.h"

#include "app/audiofiletypes.h"
#include "app/paths.h"
#include "model/song.h"

namespace picmod {

void fileSongApply(Song& song, const platform::Ref<platform::FolderItem>& file)
{
    changed = true;
    song.path(Globals::fpath(file));
    if (AudioFileTypes::IsSupportedMovie(file->Name()))
        song.picinfo[0] = 1;
    song.SetTitle(file->Name());
    song.filesizeSet(file->Length());
    song.setfold(file);
}

} // namespace picmod
