// The library the benchmarks open: generated songs added to the current
// library, and playlists of entries spread over them, the same every run.
#pragma once

#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "tests/model/songs/songgenerator.h"

#include <QList>
#include <QString>

namespace benchlibrary {

constexpr int playlistCount = 200;
constexpr int entriesPerPlaylist = 500;

inline void addGeneratedLibrary(int songCount)
{
    QList<platform::Ref<Song>> songs;
    songs.reserve(songCount);
    for (int i = 0; i < songCount; ++i) {
        platform::Ref<Song> song = generatedSong(i, songCount);
        LibFunctions::AddTrackToDB(song, false, true, 0);
        songs.append(song);
    }
    const platform::Ref<plitLibrary>& library = tabmodule::curlibp();
    for (int p = 0; p < playlistCount; ++p) {
        const platform::Ref<plitli> playlist = Module2::NewEditPlaylist();
        playlist->Name(QStringLiteral("Playlist %1").arg(p));
        for (int e = 0; e < entriesPerPlaylist; ++e)
            playlist->itemvalue.append(platform::New<plit>(songs[(p * 7919 + e * 104729) % songCount]));
        library->playlist.append(playlist);
    }
}

} // namespace benchlibrary
