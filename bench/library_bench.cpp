// Saving and loading the song database and the playlist files of a library
// of 100,000 generated songs with 200 playlists of 500 entries each, in a
// settings folder below a temporary HOME. The counters give the bytes of
// the song database ("songs dict" and "song data0") and of the playlist
// folder.
#include "app/appobject.h"
#include "app/globals/globalobjects.h"
#include "app/settings/prefmo.h"
#include "app/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "ui/library/libfunctions.h"
#include "ui/library/tabmodule.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sys/stat.h>
#include <string>

namespace {

constexpr int songCount = 100000;
constexpr int playlistCount = 200;
constexpr int entriesPerPlaylist = 500;

// Every folder the program writes lies below a temporary HOME.
const bool temporaryHome = [] {
    static char folder[] = "/tmp/zembrio-library-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        std::abort();
    ::setenv("HOME", folder, 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const std::string path = std::string(folder) + "/" + name;
        ::mkdir(path.c_str(), 0700);
        ::setenv(name, path.c_str(), 1);
    }
    return true;
}();

void freshState()
{
    app().AfterActivate();
    Globals::Prefs = platform::New<pprefs>();
    dcst::Init();
    tabmodule::libraries().clear();
    tabmodule::libraries().append(platform::New<plitLibrary>());
    tabmodule::curlib = 0;
    Globals::MasterPlaylist = Module2::NewLivePlaylist();
}

void buildLibrary()
{
    freshState();
    QList<platform::Ref<Song>> songs;
    songs.reserve(songCount);
    for (int i = 0; i < songCount; ++i) {
        auto song = platform::New<Song>();
        song->path(QStringLiteral("/music/artist %1/album %2/track %3.mp3").arg(i / 100).arg(i / 10).arg(i));
        song->titlevalue = QStringLiteral("Track number %1").arg(i);
        song->artist(QStringLiteral("Artist %1").arg(i / 100));
        song->album(QStringLiteral("Album %1").arg(i / 10));
        song->genre(QStringLiteral("Genre %1").arg(i % 40));
        song->bpm = 90 + i % 60;
        song->timev = 180 + i % 120;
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

double bytesBelow(const QString& path)
{
    double bytes = 0;
    if (QFileInfo(path).isFile())
        return double(QFileInfo(path).size());
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += double(QFileInfo(it.next()).size());
    return bytes;
}

void fileCounters(benchmark::State& state)
{
    const QString settings = prefmo::GetSettingsFolder(0)->NativePath();
    state.counters["songs_dict_bytes"] = bytesBelow(settings + QStringLiteral("/songs dict"));
    state.counters["song_data0_bytes"] = bytesBelow(settings + QStringLiteral("/song data0"));
    state.counters["playlists0_bytes"] = bytesBelow(settings + QStringLiteral("/playlists0"));
}

void SaveLibrary(benchmark::State& state)
{
    buildLibrary();
    for (auto _ : state) {
        app().SaveDB(0);
        app().WritePlaylists(0);
    }
    fileCounters(state);
}
BENCHMARK(SaveLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

void LoadLibrary(benchmark::State& state)
{
    buildLibrary();
    app().SaveDB(0);
    app().WritePlaylists(0);
    std::size_t songs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshState();
        state.ResumeTiming();
        app().LoadDB();
        app().ReadPlaylists();
        songs = std::size_t(tabmodule::libraries()[0]->library->itemvalue.size());
    }
    if (songs != std::size_t(songCount) || tabmodule::libraries()[0]->playlist.size() != playlistCount)
        state.SkipWithError("the library did not load whole");
    fileCounters(state);
}
BENCHMARK(LoadLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
