#include "media/audioinfo.h"

#include "app/common/module1.h"
#include "app/common/texthelpers.h"
#include "app/files/paths.h"
#include "model/bridge/filemod.h"
#include "model/songs/song.h"
#include "ui/library/filebrowsermodule.h"

#include <cmath>

using platform::FolderItem;
using platform::Ref;

AudioInfoBaseClass::AudioInfoBaseClass(const Ref<FolderItem>& file) : file_(file) {}

Ref<Song> AudioInfoBaseClass::Read(const Ref<FolderItem>& file, Ref<Song> song, std::int64_t)
{
    file_ = file;
    const bool fresh = !song;
    if (fresh)
        song = platform::New<Song>();
    song->path(Globals::fpath(file));

    const int mode = FileBrowserModule::filebrowserImportMode;
    if (fresh && (mode == 1 || mode == 2)) {
        song->setfold(file);
        song->artist(song->par(1));
        song->album(song->par(0));
    } else {
        song->filesizeSet(file->Length());
    }
    const QString name = file->Name();
    // No tag gives a title yet: the file name is the title of a song that
    // has none, and a title the song holds already stays.
    if (song->titlevalue.isEmpty())
        song->SetTitle(Globals::NoExtensionInName(name));
    song->ext(Module1::namext(name));
    return song;
}

void DurationRetrieveClass::FileInfo(const Ref<FolderItem>& file, double& duration, std::int64_t&,
                                     const Ref<platform::Object>&)
{
    if (!file)
        platform::throwMissingObject();
    int rate = int(samplerate);
    duration = filemod::getduration(file, rate);
    samplerate = rate;
    if (!(duration > 0))
        duration = 0;
}
