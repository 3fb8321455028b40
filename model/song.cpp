#include "model/song.h"

#include "app/audiofiletypes.h"
#include "app/filelookup.h"
#include "app/paths.h"
#include "app/songfromfile.h"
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
    if (!entry)
        return platform::Self(this);
    const Ref<Song> found = entry->oso;
    found->fromfilebrowser = true;
    found->filesizei = filesizei;
    tabmodule::trackdict()->SetValue(found->path(), found);
    return found;
}

namespace Globals {

Ref<platform::Dictionary> FolderTrackDict = platform::New<platform::Dictionary>();

namespace {

Ref<Song> librarySong(const QString& path)
{
    for (const Ref<platform::Dictionary>& tracks : {tabmodule::trackdict(), FolderTrackDict}) {
        if (tracks && tracks->HasKey(path))
            return tracks->Value(path).ObjectValue<Song>();
    }
    return nullptr;
}

// A new song for the file, titled after its name without a four-character
// extension (".mp3").
Ref<Song> newSong(const Ref<FolderItem>& file)
{
    auto song = platform::New<Song>();
    song->path1 = fpath(file);
    QString name = file->Name();
    if (name.size() > 4 && name[name.size() - 4] == QLatin1Char('.'))
        name.chop(4);
    song->title = name;
    return song;
}

} // namespace

Ref<Song> PathToSong(const QString& path, const Ref<FolderItem>& file, bool add, const Ref<songListsc>& list)
{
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
    if (!path.isEmpty()) {
        if (Ref<Song> known = librarySong(path))
            return known;
    }
    const Ref<FolderItem> audio = file ? file : FileLookupModule::ResolvePath(nullptr, path, false, 0);
    if (!audio || !AudioFileTypes::IsSupportedL(audio->Name()))
        return nullptr;
    Ref<Song> song = newSong(audio);
    if (add)
        tabmodule::trackdict()->SetValue(song->path(), song);
    return song;
}

} // namespace Globals
