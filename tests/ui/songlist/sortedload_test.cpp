// A full load of a sorted view: the rows the list shows, and the alphabet
// index the load leaves, come from the sort of the loaded entries.
#include "base/settings/prefmo.h"
#include "tests/platform/qstring_printer.h"
#include "tests/ui/songlist/loadtest.h"

using namespace loadtest;

namespace {

// Adds to the load fixture empty sort levels and a saved article setting, so that the artist
// column alone decides the order of the rows.
class SortedLoad : public SongListLoad {
protected:
    void SetUp() override
    {
        SongListLoad::SetUp();
        for (auto& level : Globals::ColumnSortingDict)
            level = New<platform::Dictionary>();
        savedArticle = prefmo::sortingwithout_a_the;
    }
    void TearDown() override
    {
        prefmo::sortingwithout_a_the = savedArticle;
        SongListLoad::TearDown();
    }
    // The keys come in the dictionary's own order, which follows the playlist and not the rows:
    // the second case shows Blondie first, yet gives "T" before "B".
    QStringList index() const
    {
        QStringList keys;
        for (const platform::Variant& key : list->Alphadict->Keys())
            keys.append(key.StringValue());
        return keys;
    }
    bool savedArticle = true;
};

} // namespace

TEST_F(SortedLoad, TheRowsAndTheAlphabetIndexFollowTheArtistSort)
{
    const auto artist = [](const char* name) { return dcst::set(1, QString::fromUtf8(name)); };
    const Ref<plitli> playlist = playlistOf({{"one", artist("The Animals")},
                                             {"two", artist("Blondie")},
                                             {"three", artist("the Who")}});
    struct Case {
        bool article;
        bool descending;
        std::vector<std::int64_t> rows;
        QStringList index;
    };
    // With the article dropped the texts are "Animals", "Blondie" and "Who", so the rows are 0, 1,
    // 2. With it kept, "Blondie" comes before "The Animals" and "the Who", and those two share the
    // key "T". Descending turns the rows round but leaves the index alone.
    const std::vector<Case> cases = {
        {true, false, {0, 1, 2}, {"A", "B", "W"}},
        {false, false, {1, 0, 2}, {"T", "B"}},
        {true, true, {2, 1, 0}, {"A", "B", "W"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        // The setting and the sort fields must be set before LoadPlaylist, which sorts while it
        // loads.
        prefmo::sortingwithout_a_the = c.article;
        auto view = New<plitlivie>(playlist);
        view->SortedColumn = 16;
        view->SortDescending = c.descending;
        list->LoadPlaylist(view, -1);
        EXPECT_EQ(list->VisibleItem, c.rows);
        EXPECT_EQ(index(), c.index);
        EXPECT_EQ(list->plit(0), playlist->itemvalue[qsizetype(c.rows.front())]);
        EXPECT_FALSE(list->OriginalSortOrder());
    }
}
