// Parsing a search text into kinds and words, and matching songs and entries
// by scanning their fields or through their word dictionaries.
#include "model/songs/song.h"

#include "modeltest.h"
#include "model/lists/plitlivie.h"

using platform::New;
using platform::Ref;

namespace {

class Search : public ModelTest {};

enum Method { Scan, Dictionary };

// The song the cases search: title "Rock Anthem", artist "Band", album
// "Album One", genre "Jazz", in folder "Holding" below "Folder Above".
Ref<Song> sample()
{
    Ref<Song> s = song(QStringLiteral("file:///m/Folder%20Above/Holding/rock.mp3"), QStringLiteral("Rock Anthem"));
    s->artist(QStringLiteral("Band"));
    s->album(QStringLiteral("Album One"));
    s->genre(QStringLiteral("Jazz"));
    s->par(0, QStringLiteral("Holding"));
    s->par(1, QStringLiteral("Folder Above"));
    return s;
}

// Prepares the song for the method: a word dictionary, or none (the field
// scan).
void prepare(Song& s, Method method)
{
    prefmo::searchMethod = method == Dictionary ? 0 : 1;
    if (method == Dictionary) {
        LibFunctions::SkipSearchDictNext = 2;
        s.CreateSearch();
        ASSERT_TRUE(s.SearchDict);
    }
}

bool matches(Song& s, Method method, const QString& text)
{
    plitlivie view;
    view.SearchString(text);
    prepare(s, method);
    return s.Search(view);
}

} // namespace

TEST_F(Search, TheTextIsParsedIntoKindFieldsAndWords)
{
    struct Case {
        const char* text;
        std::int64_t kind, every, first, last;
        QList<QString> words;
    };
    const Case cases[] = {
        {"E.one two", 0, 1, 0, 24, {"one", "two"}},
        {"a.One", 1, 0, 0, 24, {"one"}},
        {"R.x", 2, 1, 1, 1, {"x"}},
        {"rr.x", 3, 0, 1, 1, {"x"}},
        {"T.x", 4, 1, 0, 0, {"x"}},
        {"TT.x", 5, 0, 0, 0, {"x"}},
        {"F.x", 6, 1, 13, 13, {"x"}},
        {"FF.x", 7, 0, 13, 13, {"x"}},
        {"L.x", 8, 1, 2, 2, {"x"}},
        {"LL.x", 9, 0, 2, 2, {"x"}},
        {"plain  Text", 0, 1, 0, 24, {"plain", "", "text"}},
        {"\"Two Words\"", 0, 1, 0, 24, {"two words"}},
        {"-live remix", 0, 1, 0, 24, {"live", "remix"}},
    };
    for (const Case& c : cases) {
        plitlivie view;
        view.SearchString(QString::fromUtf8(c.text));
        EXPECT_EQ(view.SearchTypem[0], c.kind) << c.text;
        EXPECT_EQ(view.SearchTypem[1], c.every) << c.text;
        EXPECT_EQ(view.vkind, c.first) << c.text;
        EXPECT_EQ(view.vkindc[0], c.last) << c.text;
        EXPECT_EQ(view.SearchStringWordArray, c.words) << c.text;
        EXPECT_EQ(view.SearchStringWordUbound, c.words.size() - 1) << c.text;
        EXPECT_TRUE(view.searchSameDict[24] && !view.searchSameDict[25]) << c.text;
    }
    plitlivie view;
    view.SearchString(QStringLiteral("-live -remix"));
    EXPECT_EQ(view.SearchHasMinus, QList<bool>({true, true, true})) << "every word excludes";
    view.SearchString(QStringLiteral("-live remix"));
    EXPECT_EQ(view.SearchHasMinus, QList<bool>({false, true, false}));
    view.SearchString(QString(40, QLatin1Char('w')));
    EXPECT_EQ(view.SearchStringWordArray.at(0).size(), 30) << "a word is cut to 30 bytes";
    prefmo::defsearpre = 4;
    view.SearchString(QStringLiteral("x"));
    EXPECT_EQ(view.SearchTypem[0], 4) << "without a prefix, the default kind";
    view.SearchString(QString());
    EXPECT_EQ(view.SearchStringWordUbound, -1);
}

TEST_F(Search, SongsMatchByKind)
{
    struct Case {
        Method method;
        const char* text;
        bool match;
    };
    const Case cases[] = {
        {Scan, "", true},
        {Dictionary, "", true},
        // Exclusions only: no field may hold either word.
        {Scan, "-live -remix", true},
        {Scan, "-live -anthem", false},
        {Dictionary, "-anthem", false},
        // Every word, each in any field.
        {Scan, "E.rock jazz", true},
        {Scan, "E.rock blues", false},
        {Dictionary, "rock jazz", true},
        // Any word: the scan finds the first that occurs.
        {Scan, "A.blues jazz", true},
        {Scan, "A.blues soul", false},
        // Any word through the dictionary: the first included word decides.
        {Dictionary, "A.blues jazz", false},
        {Dictionary, "A.jazz blues", true},
        // Substrings in the scan, prefixes and suffixes in the dictionary.
        {Scan, "ock", true},
        {Dictionary, "ock", true},
        {Dictionary, "ro", true},
        {Dictionary, "oc", false},
        {Dictionary, "n", false},
        // The title kind scans the title only; the folder kind the folder
        // above the song's folder.
        {Scan, "T.band", false},
        {Scan, "T.anthem", true},
        {Scan, "F.above", true},
        {Scan, "F.holding", false},
        // A dictionary ignores the kind's fields.
        {Dictionary, "T.band", true},
        // A phrase with a blank: found by the scan, never by the dictionary.
        {Scan, "\"rock anthem\"", true},
        {Dictionary, "\"rock anthem\"", false},
        // Letters are compared after lower-casing, byte by byte.
        {Scan, "ROCK", true},
        {Scan, "jázz", false},
        // An excluded word and a trailing blank in an any-word search.
        {Scan, "A.-blues ", false},
    };
    for (const Case& c : cases) {
        const Ref<Song> s = sample();
        EXPECT_EQ(matches(*s, c.method, QString::fromUtf8(c.text)), c.match)
            << (c.method == Scan ? "scan " : "dictionary ") << c.text;
    }
}

TEST_F(Search, WordsAreTheTitleItselfAndLongTagWordsKeepSixBytes)
{
    const Ref<Song> untitled = song(QStringLiteral("file:///m/filename.mp3"));
    EXPECT_FALSE(matches(*untitled, Scan, QStringLiteral("T.filename"))) << "lists show the file name; the search reads the title";

    const QString longWord(35, QLatin1Char('q'));
    const Ref<Song> s = sample();
    s->Comment(longWord);
    EXPECT_TRUE(matches(*s, Scan, longWord));
    EXPECT_FALSE(matches(*s, Dictionary, longWord)) << "the cut search word finds no piece of 6 bytes";
    EXPECT_TRUE(matches(*s, Dictionary, QStringLiteral("qqqqqq")));
}

TEST_F(Search, PreparationGivesEveryThirdSongADictionary)
{
    prefmo::searchMethod = 0;
    QList<Ref<Song>> songs;
    for (int i = 0; i < 3; ++i) {
        songs.append(sample());
        songs.last()->CreateSearch();
    }
    EXPECT_FALSE(songs[0]->SearchDict);
    EXPECT_EQ(songs[0]->SearchContent, QStringLiteral("bandalbum onejazzrock anthem"));
    EXPECT_FALSE(songs[1]->SearchDict);
    EXPECT_TRUE(songs[2]->SearchDict);
    EXPECT_EQ(LibFunctions::SkipSearchDictNext, 0);

    prefmo::searchMethod = 1;
    songs[2]->CreateSearch();
    EXPECT_TRUE(songs[2]->SearchDict) << "another method leaves the data in place";
    EXPECT_EQ(LibFunctions::SkipSearchDictNext, 0);

    Song bare;
    EXPECT_THROW(bare.AddSearchTerms(QStringLiteral("x")), platform::MissingObjectException);
}

TEST_F(Search, SongsSharingATextAreEachJudgedByTheirOwnTags)
{
    plitlivie view;
    view.SearchString(QStringLiteral("R.band"));
    const Ref<Song> first = sample();
    const Ref<Song> second = sample();
    EXPECT_TRUE(first->Search(view));
    EXPECT_TRUE(second->Search(view));
    // The same search text, a song's artist changed in between.
    second->artist(QStringLiteral("Other"));
    EXPECT_TRUE(first->Search(view));
    EXPECT_FALSE(second->Search(view));
    second->artist(QStringLiteral("The Band"));
    EXPECT_TRUE(second->Search(view));
}

TEST_F(Search, EntriesFollowTheirPlaylistLinks)
{
    auto linked = New<plitli>();
    linked->AddItem(New<plit>(sample()), false, false);
    const Ref<plit> group = entry(QStringLiteral("Group"));
    group->PlaylistLink = New<plitlivie>(linked);

    plitlivie view;
    view.SearchString(QStringLiteral("jazz"));
    EXPECT_TRUE(group->Search(view)) << "the link's playlist holds a match";
    view.SearchString(QStringLiteral("group"));
    EXPECT_FALSE(group->Search(view)) << "the entry's own title does not count";
    EXPECT_THROW(plit().Search(view), platform::MissingObjectException);

    auto playlist = New<plitli>();
    EXPECT_FALSE(playlist->Search(view));
}

// A playlist's search reads ahead of the entry it tests; link entries,
// entries without a song and missing entries ahead of it must neither stop
// it nor change its answer.
TEST_F(Search, APlaylistSearchIsNotDisturbedByTheEntriesAheadOfIt)
{
    auto playlist = New<plitli>();
    QList<Ref<plit>>& entries = playlist->itemvalue;
    for (int i = 0; i < 3; ++i)
        entries.append(entry(QStringLiteral("Other %1").arg(i)));
    entries.append(New<plit>(sample()));
    for (int i = 0; i < 6; ++i) {
        entries.append(entry(QStringLiteral("Group")));
        entries.last()->PlaylistLink = New<plitlivie>(New<plitli>());
    }
    entries.append(New<plit>());
    entries.append(Ref<plit>());
    for (int i = 0; i < 12; ++i)
        entries.append(i == 5 ? Ref<plit>() : entry(QStringLiteral("Other %1").arg(i)));
    prefmo::searchMethod = 1;

    plitlivie view;
    view.SearchString(QStringLiteral("jazz"));
    EXPECT_TRUE(playlist->Search(view)) << "the fourth entry matches";
    view.SearchString(QStringLiteral("other"));
    EXPECT_TRUE(playlist->Search(view)) << "the first entry matches";
    view.SearchString(QStringLiteral("nowhere"));
    EXPECT_THROW(playlist->Search(view), platform::MissingObjectException)
        << "the entry without a song is reached";
}

TEST_F(Search, SearchingTheLibraryRemembersTheText)
{
    plitlivie view(tabmodule::libraryPlaylist());
    view.Scrollpositionv = 40;
    view.SearchString(QStringLiteral("A.Some Words"));
    view.SearchString(QStringLiteral("a.some words"));
    const Ref<plitli>& searches = tabmodule::curlibp()->SearchesPlaylist;
    ASSERT_EQ(searches->Ubound(), 0) << "the same text once";
    EXPECT_EQ(searches->Item(0)->searchLink, 1);
    EXPECT_EQ(searches->Item(0)->Title(0), QStringLiteral("some words"));
    EXPECT_EQ(view.Scrollpositionv, 0);
}
