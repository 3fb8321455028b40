// The song for a path or a file that enters from outside the library.
#include "model/songs/song.h"

#include "model/files/audiofiletypes.h"
#include "model/files/filelookup.h"
#include "platform/dictionary.h"
#include "model/library/picmod.h"
#include "model/library/filebrowserstate.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "model/lists/songlistsview.h"
#include "model/songs/audiofilereaders.h"

using platform::FolderItem;
using platform::Ref;

namespace Globals {

namespace {

Ref<FolderItem> fileOf(const QString& path, const Ref<FolderItem>& file)
{
    // A file that is given wins; the path is resolved only without one.
    return file ? file : FileLookupModule::ResolvePath(nullptr, path, false, 0);
}

} // namespace

Ref<Song> PathToSong(const QString& path, const Ref<FolderItem>& file, bool add, const Ref<songListsc>& list)
{
    // A web list takes pictures: the song is built from the image file alone, without asking the
    // track dictionary, and is returned without being added to the library, whatever add says.
    if (list && songListsView().showsWeb(list)) {
        if (path.isEmpty() && !file)
            return nullptr;
        auto song = platform::New<Song>();
        song->path1 = path;
        const Ref<FolderItem> picture = fileOf(path, file);
        if (!picture || !AudioFileTypes::IsSupportedImage(picture->Name()))
            return nullptr;
        picmod::fileSongApply(*song, picture);
        return song;
    }

    // The track dictionary compares locations exactly: a path that differs
    // from a library song's only in letter case names another file.
    const Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
    // A song the library already has is returned as it stands, before any file is touched. With an
    // empty path this is passed over and the file alone decides.
    if (!path.isEmpty() && tracks->HasKey(path))
        return tracks->Value(path).ObjectValue<Song>();

    const Ref<FolderItem> audio = fileOf(path, file);
    if (!audio || !audio->Exists() || !AudioFileTypes::IsSupportedL(audio->Name()))
        return nullptr;
    Ref<Song> song = audioFileReaders().readTags(audio, nullptr, 0, false);
    if (song->titlevalue.isEmpty()) {
        QString name = audio->Name();
        // Cuts a dot and three characters: "song.mp3" has its dot at 8 - 4 = 4 and gives "song",
        // while "song.flac" has an "f" at 9 - 4 = 5 and stays whole.
        if (name.size() >= 4 && name[name.size() - 4] == QLatin1Char('.'))
            name.chop(4);
        song->SetTitle(name);
    }
    song->setfold(audio);
    song->ModifiedInZembrio = true;
    const int mode = FileBrowserModule::filebrowserImportMode;
    if (mode == 0 || mode == 1)
        song->FindTime(0, nullptr);
    // Comes last, so that the song enters the library with its title and the other values above
    // already set.
    if (add)
        LibFunctions::AddTrackToDB(song, false, false, 0);
    return song;
}

} // namespace Globals
