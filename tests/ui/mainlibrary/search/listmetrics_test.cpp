// The window's lists take the list text settings, their row heights from
// the lines their first column stacks, and the current tab's column sets
// fitted to their widths; the zoomed lists of the composition and further
// deck views; the headings read anew without touching the metrics.
#include "painttest.h"

#include "composition/complayerlist.h"
#include "ui/composition/view/complayerview.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/library/librarycontainer.h"
#include "base/values/tabclass.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <numeric>

using platform::New;
using platform::Ref;

namespace {

// Drives the static layout pass through the shared registry: SetUp puts lists in the slots of
// mawra and column sets in the current tab, a test changes a setting, width or set, calls
// maw::Updatecolumns() and reads the results off the lists.
class ListMetricsTest : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        // The order here is the order TearDown reads by index: list row height, list text size,
        // source row height, source text size.
        saved = {Globals::ListRowHeight, Globals::ListTextSize, Globals::SourceRowHeight, Globals::SourceTextSize};
        savedZoom = ProGrophics::guizoom2;
        Globals::ListRowHeight = 17;
        Globals::ListTextSize = 11;
        Globals::SourceRowHeight = 22;
        Globals::SourceTextSize = 13;
        Globals::ListTextFont = QStringLiteral("Lucida Grande");
        // The canvas has to exist before the first listIn(), which adds its host to it.
        makeCanvas(1000, 420);
        // The tab is shared, not copied, so column sets a test assigns through it are the ones the
        // next pass reads.
        tab = Globals::ctab;
        tab->listcolsv[0] = threeColumns(2, 100);
        tab->DrawerListColumns = threeColumns(2, 100);
        tab->SubListColumns = threeColumns(1, 100);
        library = listIn(10, 400, songs(3));
        drawer = listIn(420, 250, songs(2));
        playlist = listIn(680, 300, songs(2));
        // The requests and locations lists get no host and no column set of their own; what the
        // tests expect of them comes from the main playlist and the drawer.
        requests = New<songListsc>();
        requests->Construct();
        locations = New<songListsc>();
        locations->Construct();
        sources = New<SourceListbox>();
        mawra::tlist = library;
        mawra::drawerlist = drawer;
        mawra::sublist = playlist;
        mawra::requestsbox = requests;
        mawra::locationslist = locations;
        mawra::playlistmenuc = sources;
    }
    void TearDown() override
    {
        // SetUp may have stopped early, so a list can still be null here. Each existing one is
        // closed before the registry lets go of it.
        for (const Ref<songListsc>& list : {library, drawer, playlist, requests, locations})
            if (list)
                list->preparetoClose();
        mawra::tlist = nullptr;
        mawra::drawerlist = nullptr;
        mawra::sublist = nullptr;
        mawra::requestsbox = nullptr;
        mawra::locationslist = nullptr;
        mawra::playlistmenuc = nullptr;
        // Only the zoom test fills these three slots, but clearing them here for every test keeps
        // its views from reaching the next test's pass.
        playbackOptions::deckaltview[0] = nullptr;
        playbackOptions::deckaltview_transitionsampleprelisten[1] = nullptr;
        playbackOptions::complview[2] = nullptr;
        Globals::ListRowHeight = saved[0];
        Globals::ListTextSize = saved[1];
        Globals::SourceRowHeight = saved[2];
        Globals::SourceTextSize = saved[3];
        ProGrophics::guizoom2 = savedZoom;
        painttest::Fixture::TearDown();
    }
    // Three columns of that width; the first stacks that many tags.
    static Ref<ColumnStore> threeColumns(int lines, int width)
    {
        // The count cuts the tag list from the front: 2 gives Title and Artist. A count above 3
        // still gives three tags.
        const QStringList first = QStringList{"Title", "Artist", "Album"}.mid(0, lines);
        return columns({{first, width}, {{QStringLiteral("Genre")}, width}, {{QStringLiteral("BPM")}, width}});
    }
    Ref<songListsc> listIn(std::int64_t left, std::int64_t width, const Ref<plitli>& entries)
    {
        auto h = New<plistertsyd>();
        h->bounder(left, 10, width, 300);
        h->AddTo(canvas, left, 10);
        hosts.push_back(h);
        auto list = New<songListsc>();
        list->Construct();
        // A height of 5 matches no row height expected below, so a passing check shows that the
        // pass set it.
        list->DefaultRowHeight(5, 5);
        h->SetItem(list);
        list->LoadPlaylist(New<plitlivie>(entries), -1);
        return list;
    }
    static std::int64_t total(const plister& list)
    {
        // The 64-bit start value makes the whole sum 64-bit, as accumulate adds in the type of its
        // initial value.
        return std::accumulate(list.ColumnWidthStore.begin(), list.ColumnWidthStore.end(), std::int64_t(0));
    }

    Ref<TabClass> tab;
    Ref<songListsc> library, drawer, playlist, requests, locations;
    Ref<SourceListbox> sources;
    // In the order of the listIn() calls: 0 library, 1 drawer, 2 main playlist. The width test
    // relies on that index.
    std::vector<Ref<plistertsyd>> hosts;
    std::array<std::int64_t, 4> saved{};
    double savedZoom = 1;
};

TEST_F(ListMetricsTest, RowsAreOneLineHighForOneTagElseLinesAndFourTenths)
{
    struct Case {
        std::int64_t lines, lineHeight, row;
    };
    // Above one line the row is (lines + 0.4) x line height, cut to a whole number: 2.4 x 17 =
    // 40.8 gives 40, and 3.4 x 16 = 54.4 gives 54. One line has no extra, so it is 17 and not 23;
    // zero lines still leave 0.4 x 17 = 6.8, so 6.
    const Case cases[] = {
        {1, 17, 17}, {2, 17, 40}, {3, 16, 54}, {2, 16, 38}, {0, 17, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maw::RowHeightForLines(c.lines, c.lineHeight), c.row) << c.lines << " lines of " << c.lineHeight;
}

TEST_F(ListMetricsTest, EachListTakesTheSettingsAndTheRowsOfItsColumnSet)
{
    maw::Updatecolumns();
    struct Case {
        const char* name;
        Ref<songListsc> list;
        std::int64_t row;
    };
    const Case cases[] = {
        {"library, two tags", library, 40}, {"drawer, two tags", drawer, 40},
        {"locations, the drawer's rows", locations, 40}, {"main playlist, one tag", playlist, 17},
        {"requests, the main playlist's rows", requests, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list->DefaultRowHeight(), c.row);
        // Holds for the lists with 40-pixel rows too: stacking tags raises the row, not the single
        // line.
        EXPECT_EQ(c.list->OneRowHeight, 17) << "one text line keeps the line height";
        EXPECT_EQ(c.list->DefaultTextSize, 11);
        EXPECT_EQ(c.list->DefaultFont, QStringLiteral("Lucida Grande"));
    }
    EXPECT_EQ(sources->DefaultRowHeight(), 22);
    EXPECT_EQ(sources->OneRowHeight, 22) << "the source row height for both";
    EXPECT_EQ(sources->DefaultTextSize, 13);
    EXPECT_EQ(requests->curColumns, tab->SubListColumns) << "Requests shows the main playlist's columns";
    EXPECT_EQ(library->curColumns, tab->listcolsv[0]);
    EXPECT_EQ(drawer->curColumns, tab->DrawerListColumns);
    // Two stacked tags a row in the library and drawer lists, one in the
    // main playlist list.
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("rowmetrics"), drawn()));
}

TEST_F(ListMetricsTest, ZoomedViewsGetRowsOfTheZoomedLineCutTowardsZero)
{
    // At 1.5 both products end in a half, 25.5 and 16.5, so rounding up would give 26 and 17 and
    // fail the checks. TearDown restores the zoom.
    ProGrophics::guizoom2 = 1.5;
    auto alt = New<deckaltviewsc>();
    alt->list = New<songListsc>();
    auto prelisten = New<deckaltviewsc>();
    prelisten->list = New<songListsc>();
    auto composition = New<complayerview>();
    composition->filelist->Width = 230;
    // Three different indexes, so a pass that served only the first slot of each array would miss
    // two of the views.
    playbackOptions::deckaltview[0] = alt;
    playbackOptions::deckaltview_transitionsampleprelisten[1] = prelisten;
    playbackOptions::complview[2] = composition;

    maw::Updatecolumns();
    for (const Ref<deckaltviewsc>& view : {alt, prelisten}) {
        EXPECT_EQ(view->list->DefaultRowHeight(), 25) << "trunc(17 x 1.5)";
        EXPECT_EQ(view->list->OneRowHeight, 25);
        EXPECT_EQ(view->list->DefaultTextSize, 16) << "trunc(11 x 1.5)";
    }
    for (const Ref<compLayerList>& list : {composition->partlist, composition->filelist, composition->foldlist}) {
        EXPECT_EQ(list->DefaultRowHeightvalue, 25);
        EXPECT_EQ(list->OneRowHeight, 25);
        EXPECT_EQ(list->DefaultTextSize, 16);
    }
    EXPECT_EQ(composition->filelist->ColumnWidthStore, (std::vector<std::int64_t>{230})) << "one column, as wide as the list";
    // Two tags on a zoomed line of 25 would give 60 here.
    EXPECT_EQ(library->DefaultRowHeight(), 40) << "the main window's own lists are not zoomed";
}

TEST_F(ListMetricsTest, ColumnsFitTheListWidthUnlessItScrollsSideways)
{
    struct Case {
        bool libraryScrolls;
        bool playlistScrolls;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.libraryScrolls);
        // Fresh sets for each case, so both start from 3 x 100 = 300 whatever the previous pass
        // did to the widths.
        tab->listcolsv[0] = threeColumns(2, 100);
        tab->DrawerListColumns = threeColumns(2, 100);
        tab->SubListColumns = threeColumns(1, 100);
        tab->LibraryHorizontalScroll = c.libraryScrolls;
        tab->autolisthorizontalscroll = c.playlistScrolls;
        maw::Updatecolumns();
        // Fitting works both ways: the library's 300 grows to 382, the main playlist's shrinks to
        // 282 and the drawer's to 232. The 18 pixels are left free beside the columns.
        EXPECT_EQ(total(*library), c.libraryScrolls ? 300 : 400 - 18);
        EXPECT_EQ(total(*playlist), c.playlistScrolls ? 300 : 300 - 18);
        EXPECT_EQ(total(*drawer), 250 - 18) << "the drawer list always fits";
        EXPECT_EQ(requests->ColumnWidthStore, playlist->ColumnWidthStore) << "the main playlist's widths";
    }
    // Too narrow for 45 pixels a column: nothing is narrowed.
    tab->DrawerListColumns = threeColumns(1, 100);
    // Three columns of 45 need 135 pixels, more than this host's 100, so the stored 300 stays.
    hosts[1]->wid = 100;
    maw::Updatecolumns();
    EXPECT_EQ(total(*drawer), 300);
}

TEST_F(ListMetricsTest, ReadingTheHeadingsAnewTakesTheColumnSetsAndLeavesTheMetrics)
{
    maw::Updatecolumns();
    // The new sets differ in tag count as well as width, so a layout pass would change the rows:
    // three tags give 57 instead of 17, and the library's single tag 17 instead of 40.
    tab->SubListColumns = threeColumns(3, 70);
    tab->listcolsv[0] = threeColumns(1, 80);
    tab->DrawerListColumns = threeColumns(1, 90);
    New<maw>()->LoadHeadings();
    EXPECT_EQ(playlist->curColumns, tab->SubListColumns);
    EXPECT_EQ(requests->curColumns, tab->SubListColumns);
    EXPECT_EQ(library->curColumns, tab->listcolsv[0]);
    EXPECT_EQ(drawer->curColumns, tab->DrawerListColumns);
    // 3 x 70, where fitting to the 300-pixel list would have given 282.
    EXPECT_EQ(total(*playlist), 210) << "widths as stored";
    EXPECT_EQ(playlist->DefaultRowHeight(), 17) << "rows stay until the layout pass";
    EXPECT_EQ(library->DefaultRowHeight(), 40);
}

} // namespace
