// The song list's sort of the loaded rows: pool columns grouped by their
// text with the article setting, number and text columns, the second and
// third sort columns within a group, descending as the exact reverse, the
// alphabet index of first characters, and an unsorted view.
#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "tests/platform/qstring_printer.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

using platform::New;
using platform::Ref;
using Rows = std::vector<std::int64_t>;

namespace {

constexpr std::int64_t Time = 1, BPM = 2, Genre = 3, Artist = 16, Album = 17, Title = 18, Track = 19;

class SongListSort : public ::testing::Test {
protected:
    void SetUp() override
    {
        dcst::Init();
        for (auto& level : Globals::ColumnSortingDict)
            level = New<platform::Dictionary>();
        savedArticle = prefmo::sortingwithout_a_the;
        prefmo::sortingwithout_a_the = true;
        playlist = New<plitli>();
        view = New<plitlivie>(playlist);
        list = New<songListsc>();
        list->Construct();
        list->Current = view;
    }
    void TearDown() override
    {
        prefmo::sortingwithout_a_the = savedArticle;
        for (auto& level : Globals::ColumnSortingDict)
            level = nullptr;
    }

    // An entry whose song the setter fills.
    void add(const std::function<void(Song&)>& set)
    {
        auto song = New<Song>();
        set(*song);
        playlist->itemvalue.append(New<plit>(song));
    }
    void addArtists(const QStringList& artists)
    {
        for (const QString& a : artists)
            add([&](Song& s) { s.artist(a); });
    }

    // Sorts the loaded positions by the column and gives list 4.
    Rows sort(std::int64_t column, bool descending, const Rows& loaded)
    {
        view->SortedColumn = column;
        view->SortDescending = descending;
        list->PhaseItems[3]->Clear();
        for (std::int64_t pos : loaded)
            list->PhaseItems[3]->Item.push_back(pos);
        list->LoadLastPhase_sort();
        return Rows(list->PhaseItems[4]->Item.begin(), list->PhaseItems[4]->Item.end());
    }
    Rows sortAll(std::int64_t column, bool descending)
    {
        Rows all(std::size_t(playlist->itemvalue.size()));
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = std::int64_t(i);
        return sort(column, descending, all);
    }
    QStringList index() const
    {
        QStringList keys;
        for (const platform::Variant& key : list->Alphadict->Keys())
            keys.append(key.StringValue());
        return keys;
    }

    bool savedArticle = true;
    Ref<plitli> playlist;
    Ref<plitlivie> view;
    Ref<songListsc> list;
};

} // namespace

TEST_F(SongListSort, ArtistsSortWithOrWithoutTheirLeadingArticle)
{
    addArtists({"The Animals", "Blondie", "the Who"});

    EXPECT_EQ(sortAll(Artist, false), (Rows{0, 1, 2}));
    EXPECT_EQ(index(), (QStringList{"A", "B", "W"}));
    EXPECT_TRUE(list->Alphadict->HasKey(QStringLiteral("w")));

    prefmo::sortingwithout_a_the = false;
    EXPECT_EQ(sortAll(Artist, false), (Rows{1, 0, 2}));
    // One key serves "T" and "t".
    EXPECT_EQ(index(), (QStringList{"T", "B"}));
    EXPECT_EQ(sortAll(Artist, true), (Rows{2, 0, 1}));
}

TEST_F(SongListSort, OnlyOneArticleGoesAndABareArticleStays)
{
    addArtists({"A The Band", "The Alarm", "a", "the", "a ", "Tank"});
    // Sort texts: "The Band", "Alarm", "a", "the", "", "Tank".
    EXPECT_EQ(sortAll(Artist, false), (Rows{4, 2, 1, 5, 3, 0}));
    EXPECT_TRUE(list->Alphadict->HasKey(QString()));
    EXPECT_EQ(index(), (QStringList{"T", "A", ""}));
}

TEST_F(SongListSort, NumberColumnsSortAsNumbersAndLeaveTheIndexEmpty)
{
    for (int i = 0; i < 10; ++i)
        add([](Song&) {});
    for (double bpm : {3.0, 1.0, 2.0})
        add([&](Song& s) { s.bpm = bpm; });

    EXPECT_EQ(sort(BPM, false, {10, 11, 12}), (Rows{11, 12, 10}));
    EXPECT_EQ(list->Alphadict->Count(), 0);
    EXPECT_EQ(sort(BPM, true, {10, 11, 12}), (Rows{10, 12, 11}));
    // An entry without a BPM sorts last.
    EXPECT_EQ(sort(BPM, false, {0, 10, 11}), (Rows{11, 10, 0}));
}

TEST_F(SongListSort, AnUnsortedViewKeepsTheLoadOrder)
{
    addArtists({"C", "A", "B"});
    EXPECT_EQ(sort(0, false, {2, 0, 1}), (Rows{2, 0, 1}));
    EXPECT_EQ(sort(0, true, {2, 0, 1}), (Rows{1, 0, 2}));
    EXPECT_EQ(list->Alphadict->Count(), 0);

    // Nothing loaded: nothing sorted, an empty index, whatever the column.
    for (std::int64_t column : {std::int64_t(0), Artist, Title, Time}) {
        EXPECT_EQ(sort(column, false, {}), Rows{});
        EXPECT_EQ(list->Alphadict->Count(), 0);
    }
}

TEST_F(SongListSort, SecondAndThirdColumnsOrderRowsOfOneValue)
{
    // Artist "X": album "B" track 1, album "A" track 2, album "A" track 1;
    // artist "W" between them in load order.
    const auto song = [&](const char* artist, const char* album, std::int64_t track) {
        add([=](Song& s) {
            s.artist(QString::fromUtf8(artist));
            s.album(QString::fromUtf8(album));
            s.track = track;
        });
    };
    song("X", "B", 1);
    song("X", "a", 2);
    song("W", "Z", 9);
    song("x", "A", 1);
    song("X", "B", 1);

    // No levels: load order within the artist ("X" and "x" are one value).
    EXPECT_EQ(sortAll(Artist, false), (Rows{2, 0, 1, 3, 4}));
    EXPECT_EQ(sortAll(Artist, true), (Rows{4, 3, 1, 0, 2}));

    // A third column without a second changes nothing.
    Globals::ColumnSortingDict[1]->SetValue(Artist, Track);
    EXPECT_EQ(sortAll(Artist, false), (Rows{2, 0, 1, 3, 4}));

    // Album (a pool column), then track (a number column); equal keys keep
    // load order, descending is the exact reverse.
    Globals::ColumnSortingDict[0]->SetValue(Artist, Album);
    EXPECT_EQ(sortAll(Artist, false), (Rows{2, 3, 1, 0, 4}));
    EXPECT_EQ(sortAll(Artist, true), (Rows{4, 0, 1, 3, 2}));

    // A text column as the second level.
    Globals::ColumnSortingDict[0]->SetValue(Artist, Title);
    playlist->itemvalue[0]->oso->SetTitle(QStringLiteral("b"));
    playlist->itemvalue[1]->oso->SetTitle(QStringLiteral("C"));
    playlist->itemvalue[3]->oso->SetTitle(QStringLiteral("a"));
    playlist->itemvalue[4]->oso->SetTitle(QStringLiteral("B"));
    EXPECT_EQ(sortAll(Artist, false), (Rows{2, 3, 0, 4, 1}));
}

TEST_F(SongListSort, TextColumnsCarryTheirLevelsAndFillTheIndex)
{
    for (const char* title : {"the Zoo", "beta", "Alpha", "Beta"})
        add([=](Song& s) { s.SetTitle(QString::fromUtf8(title)); });
    playlist->itemvalue[1]->oso->track = 2;
    playlist->itemvalue[3]->oso->track = 1;

    EXPECT_EQ(sortAll(Title, false), (Rows{2, 1, 3, 0}));
    EXPECT_EQ(index(), (QStringList{"Z", "b", "A"}));

    // Title's second level splits the tie of "beta" and "Beta".
    Globals::ColumnSortingDict[0]->SetValue(Title, Track);
    EXPECT_EQ(sortAll(Title, false), (Rows{2, 3, 1, 0}));
    EXPECT_EQ(sortAll(Title, true), (Rows{0, 1, 3, 2}));
}

TEST_F(SongListSort, EveryPoolMainColumnLosesItsArticle)
{
    for (const char* genre : {"The Rock", "Pop", "Ambient"})
        add([=](Song& s) { s.genre(QString::fromUtf8(genre)); });
    EXPECT_EQ(sortAll(Genre, false), (Rows{2, 1, 0}));
    EXPECT_EQ(index(), (QStringList{"R", "P", "A"}));
}
