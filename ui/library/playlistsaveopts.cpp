/*
 * Points a playlist entry's song at the copy held in a folder, found by file name alone; without
 * an existing copy the path stays untouched.
 */
#include "ui/library/playlistsaveopts.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"

void playlistSaveOpts::updatePath(const platform::Ref<plit>& entry, const platform::Ref<platform::FolderItem>& folder)
{
    const platform::Ref<platform::FolderItem> copies = folder ? folder : audioFolder;
    if (CopyAudioFilesMode != 1 || !copies || !entry || !entry->oso)
        return;
    const platform::Ref<platform::FolderItem> copy = copies->Child(entry->oso->filename);
    if (copy && copy->Exists())
        entry->oso->path(copy->NativePath());
}
