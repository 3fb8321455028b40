// The field scan over a generated library: every query of a table finds, song
// by song, what a plain scan of the songs' lowercased field texts finds, and
// as many songs as it found before the songs kept their texts ready; songs
// whose tags change afterwards are found by their new texts only. The library
// playlist's search of the large library keeps what the plain scan finds.
#include "model/songs/song.h"

#include "base/records/bmstream.h"
#include "model/records/songrecords.h"
#include "modeltest.h"
#include "platform/memoryblock.h"
#include "songgenerator.h"
#include "model/lists/plitlivie.h"
#include "model/songs/searchfieldtexts.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

class SearchResults : public ModelTest {};

constexpr int librarySize = 3000;

// The scan as written out plainly: each field's text lowercased anew for
// every word.
bool occursPlainly(const Song& song, const plitlivie& view, const QString& word)
{
    const QByteArray bytes = word.toUtf8();
    for (std::int64_t f = view.vkind; f <= view.vkindc[0]; ++f) {
        const QString text = f == 0 ? song.titlevalue : dcst::get(int(f), std::int64_t(song.dictn[f]));
        if (text.toLower().toUtf8().contains(bytes))
            return true;
    }
    return false;
}

bool matchesPlainly(const Song& song, const plitlivie& view)
{
    const QList<QString>& words = view.SearchStringWordArray;
    const bool everyWord = view.SearchTypem[1] != 0;
    if (view.SearchStringWordUbound < 0)
        return true;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!words[i].isEmpty() && view.SearchHasMinus[i + 1] && occursPlainly(song, view, words[i]))
            return false;
    }
    if (view.SearchHasMinus[0])
        return true;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].isEmpty() || view.SearchHasMinus[i + 1])
            continue;
        const bool found = occursPlainly(song, view, words[i]);
        if (found != everyWord)
            return found;
    }
    return everyWord;
}

// How many songs the view finds, and at how many its answer differs from the
// plain scan's.
struct Tally {
    int found = 0;
    int differing = 0;
};

Tally tally(const QList<Ref<Song>>& songs, const plitlivie& view)
{
    Tally result;
    for (const Ref<Song>& song : songs) {
        const bool match = song->Search(view);
        result.found += match ? 1 : 0;
        result.differing += match != matchesPlainly(*song, view) ? 1 : 0;
    }
    return result;
}

// The generated songs as the song database gives them back: written as
// records and read again.
QList<Ref<Song>> readLibrary(int count = librarySize)
{
    auto out = New<bmStream>(New<platform::MemoryBlock>(0));
    out->Resizable = true;
    for (int i = 0; i < count; ++i)
        writers::WSong(out, generatedSong(i, count), 0);
    out->Finish();
    const auto in = New<bmStream>(New<platform::MemoryBlock>(out->data->Bytes()));
    QList<Ref<Song>> songs;
    for (int i = 0; i < count; ++i)
        songs.append(writers::RSong(in, 0));
    return songs;
}

// Compares the song's search with the plain scan for each text.
void expectPlainResults(Song& song, const QStringList& texts, const char* when)
{
    for (const QString& text : texts) {
        plitlivie view;
        view.SearchString(text);
        EXPECT_EQ(song.Search(view), matchesPlainly(song, view)) << when << ": " << text.toStdString();
    }
}

} // namespace

TEST_F(SearchResults, QueriesFindWhatAPlainScanFinds)
{
    struct Case {
        const char* text;
        int matches; // songs of the generated library found
    };
    const Case cases[] = {
        {"", librarySize},
        {"love", 278},
        {"E.love night", 56},
        {"A.blues jazz", 300},
        {"night train", 48},
        {"\"night train\"", 15},
        {"\"train (live)\"", 7},
        {"-live", 2442},
        {"-live -remix", 2034},
        {"love -remix", 246},
        {"A.-blues ", 0},
        {"A.-blues jazz", 160},
        {"café", 242},
        {"CAFÉ", 242},
        {"cafe", 0},
        {"été", 242},
        {"björk", 180},
        {"R.quartet", 280},
        {"RR.smith jones", 900},
        {"R.love", 0},
        {"T.live", 237},
        {"TT.remix edit", 467},
        {"T.smith", 0},
        {"F.müller", 90},
        {"FF.trio ensemble", 420},
        {"F.greatest", 0},
        {"L.greatest", 360},
        {"LL.vol. début", 930},
        {"320 flac", 313},
        {"19", 2331},
        {"e", 2980},
        {"crate", 60},
        {"vocal", 131},
        {"vinyl", 516},
        {"peak time", 769},
        {"1/2", 177},
        {"music", 3000},
        {"zzz", 0},
        {"ock", 494},
        {"r&b", 120},
        {"plain  text", 0},
    };
    const QList<Ref<Song>> songs = readLibrary();
    for (const Case& c : cases) {
        plitlivie view;
        view.SearchString(QString::fromUtf8(c.text));
        const Tally t = tally(songs, view);
        EXPECT_EQ(t.differing, 0) << c.text;
        EXPECT_EQ(t.found, c.matches) << c.text;
    }
}

// A view's field range may be set apart from its search text: a range that
// is neither all the fields nor the title alone finds what the plain scan
// finds in those fields.
TEST_F(SearchResults, FieldRangesSetOnTheViewFindWhatAPlainScanFinds)
{
    struct Range {
        std::int64_t first, last;
    };
    const Range ranges[] = {{0, 1}, {1, 3}, {2, 13}, {12, 13}, {5, 24}, {14, 20}, {3, 0}};
    const QList<Ref<Song>> songs = readLibrary();
    for (const char* text : {"e", "love", "smith", "-live"}) {
        for (const Range& range : ranges) {
            plitlivie view;
            view.SearchString(QString::fromUtf8(text));
            view.vkind = range.first;
            view.vkindc[0] = range.last;
            const Tally t = tally(songs, view);
            EXPECT_EQ(t.differing, 0) << text << " in " << range.first << " to " << range.last;
            if (range.first <= range.last && std::string_view(text) == "e") {
                EXPECT_GT(t.found, 0) << "fields " << range.first << " to " << range.last;
            }
        }
    }
}

TEST_F(SearchResults, SongsAreFoundByTheirTagsAfterAChange)
{
    const QStringList texts = {QStringLiteral("E.band"),  QStringLiteral("R.band"),    QStringLiteral("R.new artist"),
                               QStringLiteral("jazz"),    QStringLiteral("polka"),     QStringLiteral("F.above"),
                               QStringLiteral("F.moved"), QStringLiteral("T.anthem"),  QStringLiteral("T.renamed"),
                               QStringLiteral("merged"),  QStringLiteral("-band"),     QStringLiteral("A.polka jazz"),
                               QStringLiteral("lyrics"),  QStringLiteral("x end of")};
    struct Change {
        const char* what;
        std::function<void(const Ref<plit>&)> apply;
    };
    const Change changes[] = {
        {"a tag edit", [](const Ref<plit>& e) { e->oso->artist(QStringLiteral("New Artist")); e->Modify(); }},
        {"a tag set alone", [](const Ref<plit>& e) { e->oso->genre(QStringLiteral("Polka")); }},
        {"a folder set", [](const Ref<plit>& e) { e->oso->par(1, QStringLiteral("Moved")); }},
        {"a new title", [](const Ref<plit>& e) { e->oso->SetTitle(QStringLiteral("Renamed")); }},
        {"a merge",
         [](const Ref<plit>& e) {
             const Ref<Song> other = song(e->oso->path(), QStringLiteral("Merged"));
             other->artist(QStringLiteral("New Artist"));
             e->oso->Update(other, false);
         }},
        // Texts of more than 64 KB take a block of memory of their own.
        {"a long comment",
         [](const Ref<plit>& e) {
             e->oso->Comment(QString(70000, QLatin1Char('x')) + QStringLiteral(" end of lyrics"));
         }},
        {"the pools cleaned", [](const Ref<plit>&) { dcst::clean(nullptr, 0); }},
        {"the pools read anew", [](const Ref<plit>&) { dcst::Init(); }},
    };
    for (const Change& change : changes) {
        // A library of two songs and pools with texts no song uses, so that
        // the cleaning renumbers the songs' texts.
        dcst::Init();
        for (int pool : {1, 3, 13})
            dcst::set(pool, QStringLiteral("Unused"));
        tabmodule::libraries() = {New<plitLibrary>()};
        const Ref<plitli> library = tabmodule::libraryPlaylist();
        const Ref<plit> first = entry(QStringLiteral("Other"));
        first->oso->artist(QStringLiteral("Someone"));
        const Ref<plit> e = entry(QStringLiteral("Rock Anthem"), QStringLiteral("/m/Above/Holding/rock.mp3"));
        e->oso->artist(QStringLiteral("Band"));
        e->oso->genre(QStringLiteral("Jazz"));
        e->oso->par(1, QStringLiteral("Above"));
        library->itemvalue = {first, e};
        expectPlainResults(*e->oso, texts, "before");
        change.apply(e);
        expectPlainResults(*e->oso, texts, change.what);
    }
}

namespace {

constexpr int largeLibrarySize = 10000;

// How many songs of the list the view finds, with the songs where its answer
// differs from the plain scan's named by their indices (the first few).
struct Comparison {
    int found = 0;
    int differing = 0;
    std::string first;
};

Comparison compare(const QList<Ref<Song>>& songs, const QString& text)
{
    plitlivie view;
    view.SearchString(text);
    Comparison result;
    for (qsizetype i = 0; i < songs.size(); ++i) {
        const bool match = songs[i]->Search(view);
        result.found += match ? 1 : 0;
        if (match != matchesPlainly(*songs[i], view) && ++result.differing <= 3)
            result.first += " " + std::to_string(i) + (match ? "+" : "-");
    }
    return result;
}

// Every kind of query over the large library.
struct LargeCase {
    const char* text;
    bool some; // whether any song is found
};
const LargeCase largeCases[] = {
    // One word, several words of both kinds, a phrase, exclusions.
    {"night", true},
    {"rock", true},
    {"love river", true},
    {"E.summer vinyl flac", true},
    {"A.ocean nakamura", true},
    {"\"radio edit\"", true},
    {"-remix -live -acoustic", true},
    {"gold -part", true},
    // Letter case and the letters outside ASCII the lowercasing folds.
    {"MIDNIGHT", true},
    {"ZOË", true},
    {"A.zoë lucía", true},
    {"ÉTÉ", true},
    {"müller", true},
    {"début", true},
    // One field, and the fields' bounds: a word never spans two fields.
    {"T.shadow", true},
    {"TT.heart dream", true},
    {"R.rossi", true},
    {"L.anthology", true},
    {"F.nakamura", true},
    {"T.smith", false},
    {"nakamuravol", false},
    // No words, and words no song holds.
    {"", true},
    {"xylophone", false},
    {"E.love xylophone", false},
};

} // namespace

// The library as the start-up reads it, ten thousand songs: every kind of
// query finds song by song what the plain scan finds.
TEST_F(SearchResults, ALargeLibraryFindsWhatAPlainScanFinds)
{
    const QList<Ref<Song>> songs = readLibrary(largeLibrarySize);
    for (const LargeCase& c : largeCases) {
        const Comparison found = compare(songs, QString::fromUtf8(c.text));
        EXPECT_EQ(found.differing, 0) << c.text << ", at songs" << found.first;
        EXPECT_EQ(found.found > 0, c.some) << c.text << " found " << found.found;
    }
    EXPECT_EQ(compare(songs, QString()).found, largeLibrarySize);
}

// The same library as the library playlist: the list's search, which looks
// for each word in all songs' texts at once, keeps the entries the plain scan
// finds, for each query of the table, for field ranges set on the view, and
// for a query of more words than it takes at once.
TEST_F(SearchResults, ALargeLibraryListFindsWhatAPlainScanFinds)
{
    const QList<Ref<Song>> songs = readLibrary(largeLibrarySize);
    const Ref<plitli> list = tabmodule::libraryPlaylist();
    for (const Ref<Song>& song : songs)
        list->itemvalue.append(New<plit>(song));
    const auto expectPlain = [&](const plitlivie& view, const std::string& what) {
        std::vector<qsizetype> plain;
        for (qsizetype i = 0; i < songs.size(); ++i) {
            if (matchesPlainly(*songs[i], view))
                plain.push_back(i);
        }
        const std::vector<qsizetype> kept = list->MatchingEntries(view);
        EXPECT_EQ(kept.size(), plain.size()) << what;
        EXPECT_TRUE(kept == plain) << what;
        return plain.size();
    };
    for (const LargeCase& c : largeCases) {
        plitlivie view;
        view.SearchString(QString::fromUtf8(c.text));
        EXPECT_EQ(expectPlain(view, c.text) > 0, c.some) << c.text;
    }
    struct Range {
        std::int64_t first, last;
    };
    const Range ranges[] = {{0, 0}, {0, 1}, {1, 1}, {1, 3}, {2, 13}, {13, 13}, {12, 13},
                            {5, 24}, {14, 20}, {24, 24}, {3, 0}};
    for (const char* text : {"e", "love", "smith", "müller", "\"radio edit\"", "E.night e", "-live"}) {
        for (const Range& range : ranges) {
            plitlivie view;
            view.SearchString(QString::fromUtf8(text));
            view.vkind = range.first;
            view.vkindc[0] = range.last;
            expectPlain(view, std::string(text) + " in " + std::to_string(range.first) + " to " +
                                  std::to_string(range.last));
        }
    }
    QString manyWords = QStringLiteral("E.");
    for (int i = 0; i < 40; ++i)
        manyWords += QStringLiteral(" e");
    plitlivie many;
    many.SearchString(manyWords + QStringLiteral(" night"));
    ASSERT_GT(many.SearchStringWordUbound, 32);
    EXPECT_GT(expectPlain(many, "forty-one words"), 0u);
}

// Changes across a large library after its texts were searched: texts that
// grow move away, texts that shrink stay where they were, songs go and new
// ones take their places, and enough texts move that the memory left behind
// is taken back. After each, every song is found by its present texts only.
TEST_F(SearchResults, ALargeLibraryIsFoundByItsTextsAfterChanges)
{
    const QStringList texts = {
        QStringLiteral("night"),        QStringLiteral("xylophone"),     QStringLiteral("quartz"),
        QStringLiteral("E.xylophone quartz"), QStringLiteral("R.renamed"), QStringLiteral("T.retitled"),
        QStringLiteral("-xylophone"),   QStringLiteral("newcomer"),      QStringLiteral("F.nakamura"),
        QStringLiteral("smith"),
    };
    QList<Ref<Song>> songs = readLibrary(largeLibrarySize);
    const auto everyNth = [&](int n, const std::function<void(Song&, qsizetype)>& change) {
        for (qsizetype i = 0; i < songs.size(); i += n)
            change(*songs[i], i);
    };
    const QString longComment = QStringLiteral("a xylophone quartz solo ") + QString(200, QLatin1Char('z'));
    struct Round {
        const char* what;
        std::function<void()> apply;
    };
    const Round rounds[] = {
        {"longer comments", [&] { everyNth(3, [&](Song& s, qsizetype) { s.Comment(longComment); }); }},
        {"shorter comments",
         [&] { everyNth(6, [](Song& s, qsizetype) { s.Comment(QStringLiteral("xylo")); }); }},
        {"new artists and titles",
         [&] {
             everyNth(5, [](Song& s, qsizetype i) { s.artist(QStringLiteral("Renamed %1").arg(i)); });
             everyNth(7, [](Song& s, qsizetype) { s.SetTitle(QStringLiteral("Retitled")); });
         }},
        {"songs replaced",
         [&] {
             everyNth(4, [&](Song&, qsizetype i) {
                 songs[i] = generatedSong(int(i), largeLibrarySize);
                 songs[i]->SetTitle(QStringLiteral("Newcomer"));
                 songs[i]->MakeFieldTexts();
             });
         }},
        {"the pools read anew", [] { dcst::Init(); }},
        {"every text longer",
         [&] {
             everyNth(1, [&](Song& s, qsizetype) { s.Comment(longComment + QStringLiteral(" quartz")); });
         }},
    };
    for (const char* text : {"night", "smith"})
        EXPECT_EQ(compare(songs, QString::fromUtf8(text)).differing, 0) << "before: " << text;
    for (const Round& round : rounds) {
        round.apply();
        for (const QString& text : texts) {
            const Comparison found = compare(songs, text);
            EXPECT_EQ(found.differing, 0) << round.what << ": " << text.toStdString() << ", at songs" << found.first;
        }
    }
    // Every text moved at least once: what they left behind was taken back
    // rather than kept beside the texts in use.
    const SearchFieldTexts& store = SearchFieldTexts::all();
    EXPECT_LT(store.unusedBytes(), std::size_t(store.bytes().size()) / 2);
}
