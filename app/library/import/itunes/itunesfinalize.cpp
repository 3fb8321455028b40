// Taking a finished pass of the iTunes library reader into the library: the
// tracks added or refreshed by location, the iTunes songs no longer in the
// file taken out, and the iTunes playlists following the file while those
// the program had keep their objects by persistent ID.
#include "app/library/import/itunesbaselibrary.h"

#include "base/globals/globalobjects.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/thread.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"

using platform::Ref;

namespace {

Ref<Song> songAt(const platform::Dictionary& tracks, qsizetype index)
{
    return tracks.Value(tracks.Key(index)).ObjectValue<Song>();
}

} // namespace

void iTunesBaseLibrary::Finalize()
{
    IsUpdated = false;

    // Every iTunes song is marked; taking a track in (Song::Update) clears
    // the mark of the song it meets again.
    {
        const Ref<platform::Dictionary> tracks = tabmodule::trackdict();
        const qsizetype count = tracks->Count();
        for (qsizetype i = 0; i < count && i < tracks->Count(); ++i) {
            const Ref<Song> song = songAt(*tracks, i);
            if (song && song->itunesid != 0)
                song->flag1 = true;
            platform::YieldToNextThread();
        }
    }
    for (const Ref<Song>& song : IntiTunesTrack) {
        if (song)
            LibFunctions::AddTrackToDB(song, false, true, 1);
        platform::YieldToNextThread();
    }
    IntiTunesTrack.clear();
    {
        const Ref<platform::Dictionary> tracks = tabmodule::trackdict();
        for (qsizetype i = tracks->Count() - 1; i >= 0; --i) {
            if (i >= tracks->Count())
                continue;
            const Ref<Song> song = songAt(*tracks, i);
            if (song && song->flag1)
                LibFunctions::RemoveTrackFromDB(song, false, false, 1);
            platform::YieldToNextThread();
        }
    }

    // A playlist the program already shows stays the same object when the
    // file still has its persistent ID, and takes the new content.
    for (const Ref<iTunesPlaylistClass>& kept : Globals::iTunesPlaylist) {
        for (qsizetype j = 0; j < IntiTunesPlaylist.size(); ++j) {
            const Ref<iTunesPlaylistClass> read = IntiTunesPlaylist[j];
            if (read->PersistentID.compare(kept->PersistentID, Qt::CaseInsensitive) == 0) {
                IntiTunesPlaylist[j] = kept;
                kept->UpdateWith(read);
                break;
            }
        }
        platform::YieldToNextThread();
    }
    Globals::iTunesPlaylist = IntiTunesPlaylist;
    IntiTunesPlaylist.clear();

    LibFunctions::AfterImport();
    playlistf();
}

void iTunesBaseLibrary::playlistf()
{
    const qsizetype last = Globals::iTunesPlaylist.size() - 1;
    for (qsizetype i = 0; i <= last && i < Globals::iTunesPlaylist.size(); ++i) {
        Globals::iTunesPlaylist[i]->Prepare();
        platform::YieldToNextThread();
    }
    for (qsizetype i = 0; i <= last && i < Globals::iTunesPlaylist.size(); ++i) {
        Globals::iTunesPlaylist[i]->Build();
        platform::YieldToNextThread();
    }
}
