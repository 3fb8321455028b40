/*
 * Finds the file behind a file browser row and turns rows, location texts and files into songs.
 * The track dictionary, keyed by a song's path, is the shared state: PathToSong looks there before
 * it makes an audio song, and FileBrowserScan enters its result there.
 */
#include "model/song.h"

#include "app/audiofiletypes.h"
#include "app/filelookup.h"
#include "app/paths.h"
#include "app/songfromfile.h"
#include "app/texthelpers.h"
#include "model/plit.h"
#include "platform/volumes.h"
#include "ui/library/tabmodule.h"
#include "ui/lists/songlistsc.h"

using platform::FolderItem;
using platform::Ref;

bool Song::IsFileBrowseritem() const
{
    return FileBrowserFileList || FileBrowserFileListVolume || FileBrowserSourceFile;
}

Ref<FolderItem> Song::FileBrowserItem() const
{
    // A file list decides alone: with three items, index 3 gives nothing instead of falling
    // through to the volume or the source file.
    if (FileBrowserFileList) {
        if (FileBrowserFilelistn < 0 || FileBrowserFilelistn >= FileBrowserFileList->size())
            return nullptr;
        return FileBrowserFileList->at(FileBrowserFilelistn);
    }
    if (FileBrowserFileListVolume)
        return platform::Volume(FileBrowserFilelistn);
    return FileBrowserSourceFile;
}

Ref<Song> Song::FileBrowserScan(const Ref<songListsc>& list)
{
    const Ref<plit> entry = Globals::FileToplit(QString(), FileBrowserItem(), false, list);
    // Without an entry the row's own song is returned and the dictionary stays untouched.
    if (!entry)
        return platform::Self(this);
    const Ref<Song> found = entry->oso;
    found->fromfilebrowser = true;
    found->filesizei = filesizei;
    tabmodule::trackdict()->SetValue(found->path(), found);
    return found;
}

namespace Globals {

namespace {

// A new song for the file, titled after its name without its extension.
Ref<Song> newSong(const Ref<FolderItem>& file)
{
    auto song = platform::New<Song>();
    song->path1 = fpath(file);
    song->title = NoExtensionInName(file->Name());
    // The fallback cuts only a dot and three characters: ".mp3" becomes empty, while ".flac" stays
    // whole. The size check keeps the index from going below 0.
    if (song->title.isEmpty()) {
        QString name = file->Name();
        if (name.size() >= 4 && name[name.size() - 4] == QLatin1Char('.'))
            name.chop(4);
        song->title = name;
    }
    return song;
}

} // namespace

Ref<Song> PathToSong(const QString& path, const Ref<FolderItem>& file, bool add, const Ref<songListsc>& list)
{
    // This branch returns in every case, so a picture song never enters the dictionary, even with
    // add set.
    if (list && list->weblist) {
        if (path.isEmpty() && !file)
            return nullptr;
        const Ref<FolderItem> picture = file ? file : FileLookupModule::ResolvePath(nullptr, path, false, 0);
        if (!picture || !AudioFileTypes::IsSupportedImage(picture->Name()))
            return nullptr;
        auto song = platform::New<Song>();
        song->path1 = path;
        return song;
    }
    const Ref<platform::Dictionary>& library = tabmodule::trackdict();
    // A known text wins over a given file and saves resolving the path.
    if (!path.isEmpty() && library->HasKey(path))
        return library->Value(path).ObjectValue<Song>();
    const Ref<FolderItem> audio = file ? file : FileLookupModule::ResolvePath(nullptr, path, false, 0);
    if (!audio || !audio->Exists() || !AudioFileTypes::IsSupportedL(audio->Name()))
        return nullptr;
    Ref<Song> song = newSong(audio);
    // The key is the path made from the file, which need not equal the text passed in. Without
    // add, the next call for the same file makes another song.
    if (add)
        tabmodule::trackdict()->SetValue(song->path(), song);
    return song;
}

} // namespace Globals
