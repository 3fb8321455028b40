// The artwork browser panel: the view and its scroll bar as it builds them,
// its height kept for the tab (never below 32) and shrunk to a limit, the
// scroll bar scrolling the view, and the row and artwork navigation, which
// act only while the panel is shown.
#include "artworkbrowsertest.h"

#include "platform/exceptions.h"
#include "ui/kit/skin/progrophics.h"

using namespace artworkbrowsertest;

namespace {

// There is no SetUp here: each test calls build first with the number of albums and the height it
// needs. The tests then call the panel directly and read the results from the view's scroll
// position, the list's filter or the height stored in the current tab.
class BrowserPanel : public Fixture {
protected:
    // The panel on a shown canvas, over the albums given (one cover each).
    void build(int albums, std::int64_t height)
    {
        std::vector<Ref<plit>> entries;
        // The colours step by 5, 3 and 1 per album, which keeps them distinct and never 0, the
        // value that would store no picture. Forty albums reach 200, 120 and 40, so no channel
        // runs over.
        for (int i = 0; i < albums; ++i)
            entries.push_back(entry(QByteArray("Album ").append(QByteArray::number(i)).constData(),
                                    0xff000000 + 0x050301 * QRgb(i + 1)));
        // libraryOf takes an initializer list, which cannot be made from a vector, so the playlist
        // is filled here.
        playlist = New<plitli>();
        for (const Ref<plit>& e : entries)
            playlist->itemvalue.append(e);
        list->LoadPlaylist(New<plitlivie>(playlist), -1);

        makeCanvas(1024, int(height));
        panel = New<artworkbrowserdev>();
        // This has to come before the lines below, which already use the panel's view.
        panel->Constructor();
        panel->view->tlist = list;
        canvas->adder(0, panel, 0, 0, false, false);
        // Needs the current tab, which receives the height; without one the call throws.
        panel->setheiart(height);
        panel->view->LoadItems(playlist, allRows());
    }
    // Gives -1 without a filter and also when no cover has the filter's code.
    std::int64_t filterIndex() const
    {
        const Ref<zembrioartworkitem> f = list->AlbumFilter();
        for (qsizetype i = 0; f && i < panel->view->Art.size(); ++i)
            if (panel->view->Art[i]->Code() == f->Code())
                return i;
        return -1;
    }
};

TEST_F(BrowserPanel, HoldsTheViewWithItsScrollBarAtItsRight)
{
    build(0, 300);
    const Ref<artworkbrowserviewdev>& view = panel->view;
    EXPECT_EQ(panel->wid, 1024);
    EXPECT_EQ(view->wid, 1008);
    EXPECT_EQ(view->scrollbarp, panel->scrollbarp);
    EXPECT_EQ(panel->scrollbarp->wid, 16);
    EXPECT_EQ(panel->scrollbarp->lef, view->lef + 1008);
    EXPECT_EQ(panel->scrollbarp->topp, view->topp);
    EXPECT_EQ(view->hei, 300);
    EXPECT_EQ(panel->scrollbarp->hei, 300);
    EXPECT_TRUE(panel->resizableheight);
    EXPECT_EQ(panel->resizableheightresizingwidthvalid, 1006);
    EXPECT_TRUE(panel->AccepMouseWheel);
}

TEST_F(BrowserPanel, ItsHeightIsNeverBelow32AndTheAskedHeightIsKeptForTheTab)
{
    build(0, 300);
    struct Case {
        // The two values part below 32: asking for 10 gives a panel of 32, yet the tab keeps 10.
        std::int64_t asked, height;
    } cases[] = {{120, 120}, {32, 32}, {10, 32}, {-5, 32}};
    for (const Case& c : cases) {
        panel->setheiart(c.asked);
        EXPECT_EQ(panel->hei, c.height) << c.asked;
        EXPECT_EQ(panel->view->hei, c.height) << "the view follows";
        EXPECT_EQ(panel->scrollbarp->hei, c.height) << "the scroll bar follows";
        EXPECT_EQ(tab->deviceheightval[0], c.asked) << c.asked;
    }
    Globals::ctab = nullptr;
    EXPECT_THROW(panel->setheiart(50), platform::MissingObjectException);
}

TEST_F(BrowserPanel, ALimitShrinksOnlyAPanelTallerThanIt)
{
    build(0, 200);
    panel->setheilimit(200);
    EXPECT_EQ(panel->hei, 200) << "a limit equal to the height changes nothing";
    // Reset so that the 199 found below must have been written by the limit and not by build.
    tab->deviceheightval[0] = 0;
    panel->setheilimit(199);
    EXPECT_EQ(panel->hei, 199);
    EXPECT_EQ(tab->deviceheightval[0], 199) << "the shrunk height is stored";
    // At a zoom of 1.5 a limit of 150 pixels is 150 / 1.5 = 100 design units, the unit in which
    // the tab stores heights.
    ProGrophics::guizoom2 = 1.5;
    ProGrophics::GUIzoom = 1.5;
    panel->setheilimit(150);
    EXPECT_EQ(tab->deviceheightval[0], 100) << "the limit in pixels becomes design units";
}

TEST_F(BrowserPanel, TheScrollBarScrollsTheViewAndOtherControlsDoNot)
{
    build(40, 400); // cells of 252, 4 per row, 10 rows, one visible: range 2268
    panel->scrollbarp->Value(500.0);
    EXPECT_EQ(panel->view->scrollpositionv, 500);
    auto other = New<ZembrioScrollbarsc>();
    // Each of these two calls differs in one point: the first has code 3 but another scroll bar as
    // its sender, the second the panel's own bar but code 2. Neither may move the view from 500.
    panel->interfacEvents("other", platform::Variant(std::int64_t(900)), 3, 0, other, false, false);
    EXPECT_EQ(panel->view->scrollpositionv, 500);
    panel->interfacEvents("bar", platform::Variant(std::int64_t(900)), 2, 0, panel->scrollbarp, false, false);
    EXPECT_EQ(panel->view->scrollpositionv, 500) << "another code";
}

TEST_F(BrowserPanel, PageNavigationStepsWholeRowsWithinTheRange)
{
    build(40, 400);
    ASSERT_EQ(panel->view->Artworkrectsize(), 252);
    struct Case {
        // A step counts from the start of the row that holds the position: 100 is in row 0, so one
        // step gives 252, and 2200 is in row 8, so one step gives 9 x 252 = 2268, the end of the
        // range. Stepping back from 0 stays at 0.
        std::int64_t from, n, to;
    } cases[] = {{100, 1, 252}, {300, -1, 0}, {0, -1, 0}, {504, 2, 1008}, {2200, 1, 2268}};
    for (const Case& c : cases) {
        panel->view->scrollposition(c.from);
        panel->pagenavi(c.n);
        EXPECT_EQ(panel->view->scrollpositionv, c.to) << c.from << " by " << c.n;
    }
    // From 100 a shown panel would move to 252, so an unchanged 100 proves that the call did
    // nothing.
    panel->view->scrollposition(100);
    panel->s_visible(false, false);
    panel->pagenavi(1);
    EXPECT_EQ(panel->view->scrollpositionv, 100) << "hidden: nothing";
}

TEST_F(BrowserPanel, ArtworkNavigationMovesTheFilterAndStopsAtTheEnds)
{
    build(3, 300);
    struct Case {
        // -1 means no filter, and a step either way then picks the first cover. Steps past an end
        // stop there: from 1 by 5 gives 2, the last of three.
        std::int64_t from, n, to;
    } cases[] = {{-1, -1, 0}, {-1, 1, 0}, {0, 1, 1}, {1, 5, 2}, {2, 1, 2}, {0, -1, 0}, {2, -1, 1}};
    for (const Case& c : cases) {
        list->AlbumFilter(c.from < 0 ? nullptr : panel->view->Art[c.from]);
        panel->itemnavi(c.n);
        EXPECT_EQ(filterIndex(), c.to) << "from " << c.from << " by " << c.n;
    }
    // With no filter a step would select cover 0, so -1 afterwards shows that the hidden panel
    // ignored it.
    list->AlbumFilter(nullptr);
    panel->s_visible(false, false);
    panel->itemnavi(1);
    EXPECT_EQ(filterIndex(), -1) << "hidden: nothing";
}

} // namespace
