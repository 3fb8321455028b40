// The song database and the playlist files of a generated library (the song
// count is the first argument: 10,000 and 100,000 songs, with 200 playlists
// of 500 entries each), in a settings folder below a temporary HOME:
//
//   SaveLibrary    writing the song database and the playlist files;
//   LoadLibrary    reading them back, as the start-up does, with the search
//                  method the second argument names: 1, the field scan, is
//                  the program's default ("search method"); 0, the word
//                  dictionary, also makes every song's search strings;
//   SearchLibrary  one search text (the second argument picks it from the
//                  table below) over every entry of the library playlist, as
//                  the song list does while the user types: through the
//                  list's search column (plitli::MatchingEntries), which
//                  looks for each word in one pass over all songs' texts.
//                  The text is set anew for each pass, so nothing is left
//                  over from the last;
//   SearchFloor    one plain memmem pass per search word over the songs'
//                  search texts, the bytes the field scan reads, as they lie
//                  together in memory, counting every occurrence;
//   SearchSqlite   the same search in an SQLite table in memory that holds
//                  the same lowercased field texts, as the peer.
//
// The counters give the bytes of the song database
// ("songs dict" and "song data0") and of the playlist folder, and the songs
// each search finds.
#include "app/appobject.h"
#include "bench/generatedlibrary.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/searchfieldtexts.h"
#include "model/songs/song.h"
#include "base/records/bmstream.h"
#include "platform/memoryblock.h"
#include "tests/model/songs/songgenerator.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#if ZEMBRIO_HAVE_SQLITE
#include <sqlite3.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

using benchlibrary::entriesPerPlaylist;
using benchlibrary::playlistCount;

// Search texts: plain words, every-word and any-word kinds, the field
// prefixes, a quoted phrase, exclusions, accented letters, a text found in
// nearly every song and one found in none (every field is scanned).
const char* const searches[] = {
    "love", "E.love night", "A.blues jazz", "\"night train\"", "-live -remix", "love -remix",
    "R.quartet", "T.live", "F.müller", "L.greatest", "café", "e", "zzz",
};
constexpr int searchCount = int(std::size(searches));

// Every folder the program writes lies below a temporary HOME (made in main).
void useTemporaryHome()
{
    static char folder[] = "/tmp/zembrio-library-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        std::abort();
    ::setenv("HOME", folder, 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const std::string path = std::string(folder) + "/" + name;
        ::mkdir(path.c_str(), 0700);
        ::setenv(name, path.c_str(), 1);
    }
}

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

void buildLibrary(int songCount)
{
    freshState();
    benchlibrary::addGeneratedLibrary(songCount);
}

void saveLibrary()
{
    app().SaveDB(0);
    app().WritePlaylists(0);
}

// The library as the start-up leaves it at the program's default search
// method: built, saved, and read back into a fresh program state. Kept
// between the benchmarks of one song count.
void loadedLibrary(int songCount)
{
    static int loaded = 0;
    if (loaded == songCount)
        return;
    buildLibrary(songCount);
    saveLibrary();
    prefmo::searchMethod = 1;
    freshState();
    app().LoadDB();
    app().ReadPlaylists();
    loaded = songCount;
}

bool loadedWhole(int songCount)
{
    return tabmodule::libraries()[0]->library->itemvalue.size() == songCount &&
           tabmodule::libraries()[0]->playlist.size() == playlistCount;
}

// Loads the library of the benchmark's song count for a search; false, with
// the benchmark marked skipped, when it did not load whole.
bool searchableLibrary(benchmark::State& state)
{
    const int songCount = int(state.range(0));
    loadedLibrary(songCount);
    if (loadedWhole(songCount))
        return true;
    state.SkipWithError("the library did not load whole");
    return false;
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
    buildLibrary(int(state.range(0)));
    for (auto _ : state)
        saveLibrary();
    fileCounters(state);
}
BENCHMARK(SaveLibrary)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The look for changes the slow pass makes every 30 s (and once after the
// start-up read): the library and the playlists serialised in memory.
void LookForChanges(benchmark::State& state)
{
    buildLibrary(int(state.range(0)));
    // Each part written into memory, as a look does before taking digests.
    const StateParts write = [](const void*, const std::function<void(const platform::Ref<bmStream>&)>& records) {
        const auto image = platform::New<bmStream>(platform::New<platform::MemoryBlock>(0));
        image->Resizable = true;
        image->writeint16(1);
        records(image);
        image->Finish();
        benchmark::DoNotOptimize(image->data->Bytes().data());
    };
    for (auto _ : state) {
        app().DatabaseParts(write);
        app().PlaylistsParts(write);
    }
}
BENCHMARK(LookForChanges)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void LoadLibrary(benchmark::State& state)
{
    const int songCount = int(state.range(0));
    buildLibrary(songCount);
    saveLibrary();
    prefmo::searchMethod = state.range(1);
    for (auto _ : state) {
        state.PauseTiming();
        freshState();
        state.ResumeTiming();
        app().LoadDB();
        app().ReadPlaylists();
    }
    if (!loadedWhole(songCount))
        state.SkipWithError("the library did not load whole");
    fileCounters(state);
}
BENCHMARK(LoadLibrary)
    ->ArgNames({"songs", "method"})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void SearchLibrary(benchmark::State& state)
{
    const QString text = QString::fromUtf8(searches[state.range(1)]);
    if (!searchableLibrary(state))
        return;
    prefmo::searchMethod = 1;
    const platform::Ref<plitli> library = tabmodule::libraryPlaylist();
    plitlivie view;
    std::int64_t found = 0;
    for (auto _ : state) {
        view.SearchString(text);
        found = std::int64_t(library->MatchingEntries(view).size());
    }
    state.SetLabel(text.toStdString());
    state.counters["found"] = double(found);
    state.counters["column bytes per entry"] =
        double(library->searchColumn.memory()) / double(std::max<qsizetype>(library->itemvalue.size(), 1));
}

// Every occurrence of each of the view's words in the texts of all songs,
// each word found by memmem from one byte past its last occurrence.
void SearchFloor(benchmark::State& state)
{
    const QString text = QString::fromUtf8(searches[state.range(1)]);
    if (!searchableLibrary(state))
        return;
    prefmo::searchMethod = 1;
    // The texts are made when the songs are read; a search makes those of
    // songs changed since.
    plitlivie view;
    for (const platform::Ref<plit>& entry : tabmodule::libraryPlaylist()->itemvalue)
        entry->Search(view);
    view.SearchString(text);
    const QByteArrayView bytes = SearchFieldTexts::all().bytes();
    std::int64_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QByteArray& word : view.SearchStringWordBytes) {
            if (word.isEmpty())
                continue;
            const char* at = bytes.data();
            const char* const end = bytes.data() + bytes.size();
            while (const void* hit = ::memmem(at, std::size_t(end - at), word.data(), std::size_t(word.size()))) {
                ++found;
                at = static_cast<const char*>(hit) + 1;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(text.toStdString());
    state.counters["occurrences"] = double(found);
    state.counters["bytes"] = double(bytes.size());
}

#if ZEMBRIO_HAVE_SQLITE

// The peer: one row per song with the same lowercased field texts, the
// title, artist, album and folder-above columns for the prefixed kinds and
// all 25 fields joined (with a byte no word holds) for the others. A word
// occurs where instr() finds it.
class SqliteLibrary {
public:
    explicit SqliteLibrary(const QList<platform::Ref<plit>>& entries)
    {
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db, "CREATE TABLE songs(f0 TEXT, f1 TEXT, f2 TEXT, f13 TEXT, every TEXT)", nullptr, nullptr,
                     nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO songs VALUES(?, ?, ?, ?, ?)", -1, &insert, nullptr);
        for (const platform::Ref<plit>& entry : entries) {
            const Song& song = *entry->oso;
            QList<QByteArray> fields;
            for (int f = 0; f < dcst::PoolCount; ++f)
                fields.append((f == 0 ? song.titlevalue : dcst::get(f, song)).toLower().toUtf8());
            const QByteArray every = fields.join('\x1f');
            int column = 1;
            for (const QByteArray& text : {fields[0], fields[1], fields[2], fields[13], every})
                sqlite3_bind_text(insert, column++, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    ~SqliteLibrary() { sqlite3_close(db); }
    SqliteLibrary(const SqliteLibrary&) = delete;
    SqliteLibrary& operator=(const SqliteLibrary&) = delete;

    // The statement that counts the songs the view's parsed search finds,
    // with its words bound.
    sqlite3_stmt* prepare(const plitlivie& view, QList<QByteArray>& bound) const
    {
        const char* column = view.vkind == view.vkindc[0] ? (view.vkind == 0   ? "f0"
                                                             : view.vkind == 1 ? "f1"
                                                             : view.vkind == 2 ? "f2"
                                                                               : "f13")
                                                          : "every";
        std::string excluded = "1";
        std::string included;
        const bool everyWord = view.SearchTypem[1] != 0;
        bound.clear();
        for (qsizetype i = 0; i <= view.SearchStringWordUbound; ++i) {
            if (view.SearchStringWordArray[i].isEmpty())
                continue;
            bound.append(view.SearchStringWordArray[i].toUtf8());
            const std::string test = std::string("instr(") + column + ", ?" + std::to_string(bound.size()) + ")";
            if (view.SearchHasMinus[i + 1]) {
                excluded += " AND " + test + " = 0";
            } else {
                included += (included.empty() ? "" : everyWord ? " AND " : " OR ") + test + " > 0";
            }
        }
        if (view.SearchHasMinus[0] || view.SearchStringWordUbound < 0)
            included = "1";
        else if (included.empty())
            included = everyWord ? "1" : "0";
        const std::string sql = "SELECT count(*) FROM songs WHERE " + excluded + " AND (" + included + ")";
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        for (qsizetype b = 0; b < bound.size(); ++b)
            sqlite3_bind_text(statement, int(b + 1), bound[b].constData(), int(bound[b].size()), SQLITE_STATIC);
        return statement;
    }

private:
    sqlite3* db = nullptr;
};

void SearchSqlite(benchmark::State& state)
{
    const QString text = QString::fromUtf8(searches[state.range(1)]);
    if (!searchableLibrary(state))
        return;
    const int songCount = int(state.range(0));
    const QList<platform::Ref<plit>>& entries = tabmodule::libraryPlaylist()->itemvalue;
    static std::unique_ptr<SqliteLibrary> table;
    static int tableCount = 0;
    if (tableCount != songCount) {
        table = std::make_unique<SqliteLibrary>(entries);
        tableCount = songCount;
    }
    plitlivie view;
    view.SearchString(text);
    QList<QByteArray> bound;
    std::int64_t found = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = table->prepare(view, bound);
        sqlite3_step(statement);
        found = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    // The peer must find what the program finds.
    prefmo::searchMethod = 1;
    std::int64_t ours = 0;
    for (const platform::Ref<plit>& entry : entries)
        ours += entry->Search(view) ? 1 : 0;
    if (ours != found)
        state.SkipWithError("the peer found another number of songs");
    state.SetLabel(text.toStdString());
    state.counters["found"] = double(found);
}
#endif

// The searches of one song count run together, the floor's and the peer's
// after the program's, so that each library is built and loaded once.
const bool searchesRegistered = [] {
    for (const int songCount : {10000, 100000}) {
        for (int q = 0; q < searchCount; ++q)
            benchmark::RegisterBenchmark("SearchLibrary", SearchLibrary)
                ->Args({songCount, q})
                ->Unit(benchmark::kMillisecond);
        for (int q = 0; q < searchCount; ++q)
            benchmark::RegisterBenchmark("SearchFloor", SearchFloor)
                ->Args({songCount, q})
                ->Unit(benchmark::kMillisecond);
#if ZEMBRIO_HAVE_SQLITE
        for (int q = 0; q < searchCount; ++q)
            benchmark::RegisterBenchmark("SearchSqlite", SearchSqlite)
                ->Args({songCount, q})
                ->Unit(benchmark::kMillisecond);
#endif
    }
    return true;
}();

} // namespace

int main(int argc, char** argv)
{
    useTemporaryHome();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
