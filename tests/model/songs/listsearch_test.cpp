// A list's search over its column of the entries' text places: the entries it
// keeps are those plit::Search keeps one by one, over a generated library
// with links and repeated songs among its entries, for each search method,
// and after every kind of change to the list, its entries and their songs
// made once the column stands.
#include "model/lists/plitli.h"

#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitlivie.h"
#include "model/songs/searchfieldtexts.h"
#include "model/songs/song.h"
#include "platform/thread.h"
#include "modeltest.h"
#include "songgenerator.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

class ListSearch : public ModelTest {};

constexpr int listSongs = 10000;

// The entries plit::Search keeps, one by one.
std::vector<qsizetype> keptOneByOne(const Ref<plitli>& list, const plitlivie& view)
{
    std::vector<qsizetype> kept;
    for (qsizetype i = 0; i < list->itemvalue.size(); ++i) {
        if (list->itemvalue[i]->Search(view))
            kept.push_back(i);
    }
    return kept;
}

// The first index where the two differ, for the message.
std::string firstDifference(const std::vector<qsizetype>& a, const std::vector<qsizetype>& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return "at match " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    }
    return "counts " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
}

// A list of generated songs, every seventh song twice, with two playlist
// links (one to a list holding a "xylophone" song, one to an empty list)
// among them.
Ref<plitli> generatedList(int count)
{
    auto list = New<plitli>();
    for (int i = 0; i < count; ++i) {
        const Ref<Song> song = generatedSong(i, count);
        list->itemvalue.append(New<plit>(song));
        if (i % 7 == 0)
            list->itemvalue.append(New<plit>(song));
        if (i == count / 3 || i == count / 2) {
            auto linked = New<plitli>();
            if (i == count / 3)
                linked->itemvalue.append(entry(QStringLiteral("Xylophone Quartz")));
            auto link = New<plit>();
            link->PlaylistLink = New<plitlivie>();
            link->PlaylistLink->playlist = linked;
            list->itemvalue.append(link);
        }
    }
    return list;
}

const char* const queries[] = {
    "love", "E.love night", "A.blues jazz", "\"night train\"", "-live -remix", "love -remix", "R.quartet",
    "T.live", "F.müller", "L.greatest", "café", "e", "zzz", "xylophone", "-xylophone", "TT.heart dream", "",
};

} // namespace

TEST_F(ListSearch, KeepsWhatEachEntryKeepsForEveryQueryAndMethod)
{
    const Ref<plitli> list = generatedList(listSongs);
    for (const std::int64_t method : {1, 2, 0}) {
        prefmo::searchMethod = method;
        for (const char* text : queries) {
            plitlivie view;
            view.SearchString(QString::fromUtf8(text));
            // The first pass makes the column, the second reads it.
            for (const char* pass : {"first", "second"}) {
                const std::vector<qsizetype> kept = list->MatchingEntries(view);
                const std::vector<qsizetype> plain = keptOneByOne(list, view);
                EXPECT_EQ(kept, plain) << text << ", method " << method << ", " << pass << " pass, "
                                       << firstDifference(kept, plain);
            }
        }
    }
    prefmo::searchMethod = 1;
}

// Each change is made after a search made the column; the next search finds
// by the list and songs as they are then. The list holds one song that
// matches, at entry 100, by its artist.
TEST_F(ListSearch, FindsByTheListAsItIsAfterEachChange)
{
    prefmo::searchMethod = 1;
    struct Change {
        const char* what;
        std::function<void(plitli&)> apply;
    };
    const auto other = [] { return song(QStringLiteral("/m/x.mp3"), QStringLiteral("Xylophone")); };
    const Change changes[] = {
        {"an entry put in another's place", [&](plitli& l) { l.itemvalue[40] = New<plit>(other()); }},
        {"the matching entry put aside", [](plitli& l) { l.itemvalue[100] = entry(QStringLiteral("Other")); }},
        {"an entry's song swapped", [&](plitli& l) { l.itemvalue[41]->oso = other(); }},
        {"an entry's song set", [&](plitli& l) { l.itemvalue[42]->Song(other()); }},
        {"the entries' songs exchanged",
         [](plitli& l) {
             const Ref<Song> first = l.itemvalue[0]->oso;
             l.itemvalue[0]->oso = l.itemvalue[100]->oso;
             l.itemvalue[100]->oso = first;
         }},
        {"an entry made a link",
         [&](plitli& l) {
             auto linked = New<plitli>();
             linked->itemvalue.append(New<plit>(other()));
             l.itemvalue[43]->PlaylistLink = New<plitlivie>(linked);
         }},
        {"a link let go", [&](plitli& l) { l.itemvalue[100]->PlaylistLink = New<plitlivie>(New<plitli>()); }},
        {"a song's title changed", [](plitli& l) { l.itemvalue[44]->oso->SetTitle(QStringLiteral("Xylophone")); }},
        {"a song's tag changed", [](plitli& l) { l.itemvalue[100]->oso->artist(QStringLiteral("Band")); }},
        {"entries removed", [](plitli& l) { l.itemvalue.remove(10, 30); }},
        {"an entry moved", [](plitli& l) { l.itemvalue.move(100, 3); }},
        {"entries sorted", [](plitli& l) { std::reverse(l.itemvalue.begin(), l.itemvalue.end()); }},
        {"an entry inserted", [&](plitli& l) { l.itemvalue.insert(5, New<plit>(other())); }},
        // Freed entries make room for new ones at the same addresses.
        {"every entry made anew",
         [](plitli& l) {
             QList<Ref<Song>> songs;
             for (const Ref<plit>& e : l.itemvalue)
                 songs.append(e->oso);
             l.itemvalue.clear();
             for (qsizetype i = songs.size() - 1; i >= 0; --i)
                 l.itemvalue.append(New<plit>(songs[i]));
         }},
    };
    for (const Change& change : changes) {
        auto list = New<plitli>();
        for (int i = 0; i < 200; ++i)
            list->itemvalue.append(i == 100 ? entry(QStringLiteral("Anthem"), QStringLiteral("/m/100.mp3"))
                                            : New<plit>(generatedSong(i, 200)));
        list->itemvalue[100]->oso->artist(QStringLiteral("Xylophone Band"));
        plitlivie view;
        view.SearchString(QStringLiteral("xylophone"));
        ASSERT_EQ(list->MatchingEntries(view), std::vector<qsizetype>{100}) << change.what;
        // The songs outlive the change, their texts kept where they were.
        QList<Ref<Song>> songs;
        for (const Ref<plit>& e : list->itemvalue)
            songs.append(e->oso);
        change.apply(*list);
        const std::vector<qsizetype> plain = keptOneByOne(list, view);
        EXPECT_NE(plain, std::vector<qsizetype>{100}) << change.what;
        EXPECT_EQ(list->MatchingEntries(view), plain) << change.what;
        view.SearchString(QStringLiteral("-xylophone"));
        EXPECT_EQ(list->MatchingEntries(view), keptOneByOne(list, view)) << change.what << ", excluded";
    }
}

// A list of all songs is searched in all their texts at once: the bytes that
// texts left behind when they grew and moved, and those past texts that
// shrank where they were, are found in no song, while the songs' texts lie
// out of the order of their places.
TEST_F(ListSearch, TextsLeftBehindAreNotFound)
{
    prefmo::searchMethod = 1;
    const Ref<plitli> list = generatedList(listSongs);
    const auto everyFifthSong = [&](const QString& comment) {
        for (qsizetype i = 0; i < list->itemvalue.size(); i += 5) {
            if (list->itemvalue[i]->oso)
                list->itemvalue[i]->oso->Comment(comment);
        }
    };
    struct Step {
        QString comment; // of every fifth song
        const char* word; // looked for
        bool some; // whether any song holds it
    };
    const Step steps[] = {
        {QStringLiteral("Xylophone"), "xylophone", true},
        // Longer texts move to the end; the old ones stay behind.
        {QStringLiteral("Quartz ") + QString(300, QLatin1Char('w')), "xylophone", false},
        // Shorter texts stay in place, the end of the longer ones past them.
        {QStringLiteral("Q"), "wwww", false},
        {QString(), "quartz", false},
    };
    for (const Step& step : steps) {
        everyFifthSong(step.comment);
        for (const QString& text : {QString::fromUtf8(step.word), QLatin1String("-") + QString::fromUtf8(step.word),
                                    QLatin1String("E.") + QString::fromUtf8(step.word) + QLatin1String(" e")}) {
            plitlivie view;
            view.SearchString(text);
            const std::vector<qsizetype> kept = list->MatchingEntries(view);
            const std::vector<qsizetype> plain = keptOneByOne(list, view);
            EXPECT_EQ(kept, plain) << text.toStdString() << " after comments " << step.comment.left(9).toStdString()
                                   << ", " << firstDifference(kept, plain);
        }
        // Only the linked playlist's song holds the word, besides the songs
        // given it.
        plitlivie view;
        view.SearchString(QString::fromUtf8(step.word));
        EXPECT_EQ(keptOneByOne(list, view).size() > 1, step.some) << step.word;
    }
}

// A linked playlist's search gives other threads turns; one of them gives a
// song further down the list a new title and makes its texts anew. The list
// finds that song by its new title, though its words were looked for before.
TEST_F(ListSearch, FindsASongWhoseTextsAnotherThreadMadeDuringTheSearch)
{
    prefmo::searchMethod = 1;
    auto list = New<plitli>();
    for (int i = 0; i < 2000; ++i)
        list->itemvalue.append(New<plit>(generatedSong(i, 2000)));
    auto linked = New<plitli>();
    linked->itemvalue = {entry(QStringLiteral("Other")), entry(QStringLiteral("Another"))};
    auto link = New<plit>();
    link->PlaylistLink = New<plitlivie>(linked);
    list->itemvalue.insert(10, link);
    plitlivie view;
    view.SearchString(QStringLiteral("xylophone"));
    ASSERT_TRUE(list->MatchingEntries(view).empty());

    class Retitler : public platform::Thread {
    public:
        explicit Retitler(Ref<::Song> song) : song_(std::move(song)) {}

    protected:
        void Event_Run() override
        {
            song_->SetTitle(QStringLiteral("Xylophone Late"));
            song_->MakeFieldTexts();
        }

    private:
        Ref<::Song> song_;
    };
    auto retitler = New<Retitler>(list->itemvalue[1500]->oso);
    retitler->Run();
    // The main thread's time slice runs out, so that the first yield point
    // gives the other thread its turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(list->MatchingEntries(view), std::vector<qsizetype>{1500});
    EXPECT_EQ(retitler->State(), platform::ThreadState::NotRunning);
}

TEST_F(ListSearch, AMissingEntryOrSongIsAnError)
{
    prefmo::searchMethod = 1;
    plitlivie view;
    view.SearchString(QStringLiteral("love"));
    auto list = New<plitli>();
    list->itemvalue = {entry(QStringLiteral("Love")), New<plit>()};
    EXPECT_THROW(list->MatchingEntries(view), platform::MissingObjectException);
    list->itemvalue[1] = nullptr;
    EXPECT_THROW(list->MatchingEntries(view), platform::MissingObjectException);
}

// The byte search under every search: a word planted at each place of texts
// of every length up to 80 bytes (and one that is nowhere) is found just
// where the plain find finds it, whichever of its bytes are the rare ones.
TEST_F(ListSearch, AWordIsFoundAtEveryPlaceOfAText)
{
    const std::string words[] = {"q", "zq", "love", "night train", "müller", "eeee", "xylophone quartz"};
    for (const std::string& word : words) {
        for (std::size_t length = 0; length <= 80; ++length) {
            for (std::size_t at = 0; at <= length; ++at) {
                // Filler of common letters that holds every byte of the word
                // but the word itself.
                std::string text(length, 'e');
                for (std::size_t i = 0; i < length; ++i)
                    text[i] = i % 3 == 0 ? word[i % word.size()] : "etaoin"[i % 6];
                if (at + word.size() <= length)
                    text.replace(at, word.size(), word);
                const bool found = SearchFieldTexts::contains(text.data(), text.size(),
                                                              QByteArrayView(word.data(), qsizetype(word.size())));
                EXPECT_EQ(found, text.find(word) != std::string::npos)
                    << word << " in " << length << " bytes, planted at " << at;
            }
        }
    }
}
