// Column sizing from the widths the last paint measured, the column that
// shows an id, and the index letters a sorted load offers the alphabet bar.
#include "headingtest.h"

#include "base/globals/globalobjects.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class ColumnSizing : public headingtest::Fixture {
protected:
    // Two columns of 100 in the list and over it.
    void SetUp() override
    {
        headingtest::Fixture::SetUp();
        twoColumns = columns({{{"Title"}, 100}, {{"Artist"}, 100}});
        list->columnsp = twoColumns;
        list->UpdateColumns(twoColumns, 1);
    }
    void measured(std::int64_t first, std::int64_t second)
    {
        std::fill(list->drawnmaxStrWid.begin(), list->drawnmaxStrWid.end(), 0);
        list->drawnmaxStrWid[0] = first;
        list->drawnmaxStrWid[1] = second;
    }
    std::vector<std::int64_t> sized() const
    {
        return {twoColumns->Column[0]->Width, twoColumns->Column[1]->Width};
    }

    platform::Ref<ColumnStore> twoColumns;
};

TEST_F(ColumnSizing, AllColumnsTakeTheirContentAndShareTheListsWidth)
{
    struct Case {
        const char* name;
        std::int64_t listWidth;
        bool scrollsSideways;
        std::int64_t first, second;
        std::vector<std::int64_t> widths;
    };
    const Case cases[] = {
        {"wider list", 800, false, 96, 296, {200, 600}},
        {"narrower list", 200, false, 96, 296, {50, 150}},
        {"sideways scrolling", 800, true, 96, 296, {100, 300}},
        {"the minimum", 800, true, 30, 100, {45, 104}},
        {"nothing drawn", 800, true, 0, 0, {45, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->wid = c.listWidth;
        host->UseHorizontalScrollbar = c.scrollsSideways;
        measured(c.first, c.second);
        list->AUtoSizeColumns(0);
        EXPECT_EQ(sized(), c.widths);
        // The list takes the new widths and the heading is redrawn with them.
        EXPECT_EQ(list->ColumnWidthStore, c.widths);
        EXPECT_EQ(heading->realcolumnwidths, c.widths);
    }
}

TEST_F(ColumnSizing, TheFirstColumnAloneTheUnsizedListAndTheListWithoutHost)
{
    measured(100, 296);
    list->AUtoSizeColumns(2);
    EXPECT_EQ(sized(), (std::vector<std::int64_t>{118, 100}));
    EXPECT_EQ(list->ColumnWidthStore, (std::vector<std::int64_t>{118, 100}));
    measured(0, 296);
    list->AUtoSizeColumns(2);
    EXPECT_EQ(sized(), (std::vector<std::int64_t>{50, 100}));

    // A list still at its 32 x 32 start size is left alone, but for mode 2.
    host->wid = 32;
    host->hei = 32;
    measured(100, 296);
    list->AUtoSizeColumns(0);
    EXPECT_EQ(sized(), (std::vector<std::int64_t>{50, 100}));
    list->AUtoSizeColumns(2);
    EXPECT_EQ(sized(), (std::vector<std::int64_t>{118, 100}));

    // Without a host the widths are stored and nothing is refreshed.
    auto bare = platform::New<songListsc>();
    bare->Construct();
    bare->UpdateColumns(twoColumns, 1);
    bare->drawnmaxStrWid[0] = 96;
    bare->drawnmaxStrWid[1] = 296;
    bare->AUtoSizeColumns(0);
    EXPECT_EQ(sized(), (std::vector<std::int64_t>{100, 300}));
    EXPECT_EQ(bare->ColumnWidthStore, (std::vector<std::int64_t>{118, 100}));
    bare->preparetoClose();
}

TEST_F(ColumnSizing, TheColumnOfAnIdIsTheFirstShownColumnThatStacksIt)
{
    list->UpdateColumns(columns({{{"Title", "Artist"}, 100}, {{"Album"}, 100}, {{"Artist"}, 100}}), 1);
    const std::pair<const char*, std::int64_t> cases[] = {{"Title", 0}, {"Artist", 0}, {"Album", 1}, {"BPM", -1}};
    for (const auto& [title, column] : cases)
        EXPECT_EQ(list->getColumnById(tagmo::TagStringToIndex(QString::fromLatin1(title))), column) << title;
}

// A list that keeps what it offers the alphabet bar.
class AlphabetList : public songListsc {
public:
    void AlphabetsAvailable(const std::array<bool, 27>& flags) override { offered = flags; }
    std::optional<std::array<bool, 27>> offered;
};

class IndexLetters : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        Globals::ctab->ShowAlphabets(true);
        makeCanvas(400, 200);
        host = platform::New<plistertsyd>();
        host->bounder(0, 0, 300, 150);
        host->AddTo(canvas, 0, 0);
        letters = platform::New<AlphabetList>();
        letters->Construct();
        host->SetItem(letters);
        letters->UpdateColumns(columns({{{"Artist"}, 100}}), 1);
    }
    void TearDown() override
    {
        letters->preparetoClose();
        letters = nullptr;
        painttest::Fixture::TearDown();
    }
    // A view of songs by the artists.
    static platform::Ref<plitlivie> artists(std::initializer_list<const char*> names)
    {
        auto playlist = Module2::NewEditPlaylist();
        for (const char* name : names) {
            auto song = platform::New<Song>();
            song->titlevalue = QString::fromLatin1(name);
            song->artist(QString::fromLatin1(name));
            playlist->itemvalue.append(platform::New<plit>(song));
        }
        return platform::New<plitlivie>(playlist);
    }
    static std::vector<int> on(const std::array<bool, 27>& flags)
    {
        std::vector<int> out;
        for (int i = 0; i < 27; ++i)
            if (flags[std::size_t(i)])
                out.push_back(i);
        return out;
    }

    headingtest::NoTieBreaks tieBreaks;
    platform::Ref<AlphabetList> letters;
};

TEST_F(IndexLetters, ASortedLoadOffersTheLettersOfItsSortColumn)
{
    const platform::Ref<plitlivie> view = artists({"beta", "3 Doors", "Abba", "zed", "4 Tops"});
    view->SortedColumn = tagmo::TagStringToIndex(QStringLiteral("Artist"));
    letters->LoadPlaylist(view, -1);
    ASSERT_TRUE(letters->offered.has_value());
    // Digits share index 0; letters count whatever their case.
    EXPECT_EQ(on(*letters->offered), (std::vector<int>{0, 1, 2, 26}));

    // Only what the sort gathered counts.
    letters->Alphadict = platform::New<platform::Dictionary>();
    letters->Alphadict->SetValue(QStringLiteral("3"), true);
    letters->Alphadict->SetValue(QStringLiteral("B"), true);
    letters->CheckAlphabets();
    EXPECT_EQ(on(*letters->offered), (std::vector<int>{0, 2}));
}

TEST_F(IndexLetters, UnsortedViewsAndTheMainPlaylistOfferNoLetterAndAHiddenBarIsNotTold)
{
    const platform::Ref<plitlivie> view = artists({"beta", "Abba"});
    letters->LoadPlaylist(view, -1);
    ASSERT_TRUE(letters->offered.has_value());
    EXPECT_TRUE(on(*letters->offered).empty());

    Globals::ctab->ShowAlphabets(false);
    letters->offered.reset();
    view->SortedColumn = tagmo::TagStringToIndex(QStringLiteral("Artist"));
    letters->LoadPlaylist(view, -1);
    EXPECT_FALSE(letters->offered.has_value());

    // The main playlist loads unsorted rows and gathers no letters: a sorted
    // view of it offers none and its load goes through.
    Globals::ctab->ShowAlphabets(true);
    auto mainPlaylist = platform::New<AlphabetList>();
    mainPlaylist->Construct();
    mainPlaylist->ThisIsSublist = true;
    mainPlaylist->LoadPlaylist(artists({"beta", "Abba"}), -1);
    mainPlaylist->Current->SortedColumn = view->SortedColumn;
    mainPlaylist->offered.reset();
    mainPlaylist->LoadPlaylist(mainPlaylist->Current, -1);
    ASSERT_TRUE(mainPlaylist->offered.has_value());
    EXPECT_TRUE(on(*mainPlaylist->offered).empty());
    mainPlaylist->preparetoClose();

    // With the bar shown, a list without a view has nothing to tell from.
    auto bare = platform::New<AlphabetList>();
    EXPECT_THROW(bare->CheckAlphabets(), platform::MissingObjectException);
}

} // namespace
