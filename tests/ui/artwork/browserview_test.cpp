// The artwork browser view's model and drawing: grid metrics and scroll
// range, loading one cell per artwork from the library list's entries,
// the album filter's selection, the drawn covers (browser.png), the
// highlight picture, the play mode's endless grid, and wheel and play
// steps advanced by timed from a manual clock.
#include "artworkbrowsertest.h"

#include "platform/exceptions.h"
#include "ui/kit/gfx/pocture.h"

using namespace artworkbrowsertest;

namespace {

// Each test below sizes the view through loose or place and then loads rows by their index in
// playlist, so an expected cell or position depends on the width and height given just before.
class BrowserView : public Fixture {};

// The expected numbers follow from one another. The cell is the smaller of width / size and the
// height, the border is cell * setting / 40, the cover is the cell less two borders, and the row
// and column counts are whole cells only. For 1000 x 150 at size 4, 1000 / 4 = 250 is cut to 150,
// so 6 fit in a row, the border is 3 (3.75 rounded down) and the cover is 144.
TEST_F(BrowserView, GridMetricsFollowTheWidthTheHeightAndTheSettings)
{
    // The last three rows are the degenerate inputs. The cell, the border and both counts fall to
    // 0 there, but the cover is expected to be 1, so its size stays positive even without a grid.
    struct Case {
        std::int64_t w, h, size, border;
        std::int64_t cell, perRow, borderPx, cover, rows;
    } cases[] = {
        {800, 600, 4, 1, 200, 4, 5, 190, 3},  // the default settings
        {1000, 150, 4, 1, 150, 6, 3, 144, 1}, // the height limits the cell
        {800, 600, 10, 4, 80, 10, 8, 64, 7},
        {800, 600, 2, 0, 400, 2, 0, 400, 1},
        {3, 600, 4, 1, 0, 0, 0, 1, 0}, // narrower than Sizeidx: no cells
        {800, 0, 4, 1, 0, 0, 0, 1, 0}, // no height: no cells
        {800, 600, 0, 1, 0, 0, 0, 1, 0}, // a size setting of 0
    };
    for (const Case& c : cases) {
        loose(c.w, c.h);
        view->Sizeidx(c.size);
        view->borderSizeidx(c.border);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " size " << c.size << " border " << c.border);
        EXPECT_EQ(view->Artworkrectsize(), c.cell);
        EXPECT_EQ(view->numitemsperrow(), c.perRow);
        EXPECT_EQ(view->Artworkbordersize(), c.borderPx);
        EXPECT_EQ(view->Artworkcontentsize(), c.cover);
        EXPECT_EQ(view->numvisiblerows(), c.rows);
        EXPECT_EQ(view->Maxscrollposition(), 0) << "nothing loaded";
    }
}

// Entries are grouped by artworkID, and a cell stands where its first entry stood. The rows Abba,
// none, Blues, unknown, Abba therefore give two cells, Abba holding rows 0 and 4 and Blues holding
// row 2.
TEST_F(BrowserView, LoadingGivesOneCellPerArtworkInTheOrderOfFirstAppearance)
{
    const Ref<plit> a1 = entry("Abba", red);
    const Ref<plit> b = entry("Blues", green);
    const Ref<plit> a2 = entry("Abba", red);
    const Ref<plit> none = entry("Nothing", 0);
    const Ref<plit> unknown = entry("Later", 0);
    // An ID of 0 and an ID of -1 are different states, and the test needs both: the first is set
    // by hand here, the second is what entry gives for a colour of 0. Neither may produce a cell
    // or add to songcount.
    unknown->oso->artworkID = 0; // not looked up yet
    ASSERT_EQ(a1->oso->artworkID, a2->oso->artworkID) << "one record for the album";
    ASSERT_EQ(none->oso->artworkID, -1);
    libraryOf({a1, none, b, unknown, a2});
    loose(800, 600);

    view->LoadItems(playlist, {0, 1, 2, 3, 4});
    ASSERT_EQ(view->Art.size(), 2);
    EXPECT_EQ(view->Count, 2);
    EXPECT_EQ(view->songcount, 3) << "entries without an artwork are not counted";
    EXPECT_EQ(view->Art[0]->artworkID(), a1->oso->artworkID);
    EXPECT_EQ(view->Art[0]->item, (QList<Ref<plit>>{a1, a2}));
    EXPECT_EQ(view->Art[1]->item, (QList<Ref<plit>>{b}));
    EXPECT_NE(view->Art[0], Module1::zembrioartworksp->getartwork(a1->oso)) << "the view holds copies";
    // One step of the scroll bar is one cell, 800 / 4 = 200. The total counts rows of cells, so
    // two artworks in a row of four still make a total of 200.
    EXPECT_EQ(scrollbar->stepsize, 200);
    EXPECT_EQ(scrollbar->MaximumTotal(), 200) << "one row";

    view->LoadItems(playlist, {2});
    EXPECT_EQ(view->Art.size(), 1) << "a load replaces the cells";
    view->LoadItems(playlist, {});
    EXPECT_EQ(view->Count, 0);
    EXPECT_EQ(view->songcount, 0);
    EXPECT_EQ(view->Maxscrollposition(), 0);
}

// Three things are told apart here: the range, the stored position and the position read back.
// Setting a position clamps it to the range, whereas scrolling to the filter stores the row's
// place as it is.
TEST_F(BrowserView, TheScrollRangeClampsAndGrowsByAScreenWhilePlaying)
{
    std::vector<Ref<plit>> entries;
    const QRgb colours[] = {red, green, blue};
    // Adding i gives different values to the pictures that share a base colour, so that ten albums
    // yield ten artworks and none are merged.
    for (int i = 0; i < 10; ++i)
        entries.push_back(entry(QByteArray("Album ").append(char('A' + i)).constData(), colours[i % 3] + i));
    playlist = New<plitli>();
    for (const Ref<plit>& e : entries)
        playlist->itemvalue.append(e);
    list->LoadPlaylist(New<plitlivie>(playlist), -1);
    loose(800, 400); // cells of 200, 4 per row, 2 visible rows; 10 artworks make 3 rows
    view->LoadItems(playlist, allRows());
    ASSERT_EQ(view->Count, 10);
    // The range is the rows that do not fit, (3 - 2) * 200 = 200.
    EXPECT_EQ(view->Maxscrollposition(), 200);

    // The cases cover a position below the range, one inside it, its exact end, which is still
    // allowed, and one beyond it.
    struct Case {
        std::int64_t asked, stored;
    } cases[] = {{-5, 0}, {120, 120}, {200, 200}, {900, 200}};
    for (const Case& c : cases) {
        view->scrollposition(c.asked);
        EXPECT_EQ(view->scrollpositionv, c.stored) << c.asked;
        EXPECT_EQ(scrollbar->Value(), c.stored) << "the scroll bar shows it";
    }
    view->playpause();
    // Playing adds the 2 visible rows of 200 to the stopped range, 200 + 400 = 600. Stopping takes
    // them away again.
    EXPECT_EQ(view->Maxscrollposition(), 600) << "one more screen of rows";
    view->playpause();
    EXPECT_EQ(view->Maxscrollposition(), 200);

    // The filter in the last row: the stored position may pass the range,
    // the position read never does.
    list->AlbumFilter(view->Art[9]);
    // Cell 9 is in row 9 / 4 = 2, which begins at 2 * 200 = 400. That is stored although the
    // stopped range ends at 200, and the reader then returns 200.
    view->scrolltoalbumfilter();
    EXPECT_EQ(view->scrollpositionv, 400);
    EXPECT_EQ(view->scrollposition(), 200);
}

// The three calls run in this order because each starts from the filter the one before left. The
// second can show that nothing changed only because Blues is already the filter, and the third has
// a filter to clear.
TEST_F(BrowserView, SelectItemMakesTheEntrysArtworkTheFilterOrClearsIt)
{
    const Ref<plit> a = entry("Abba", red);
    const Ref<plit> b = entry("Blues", green);
    const Ref<plit> none = entry("Nothing", 0);
    // This entry has an artwork and a row in the playlist, but row 3 is left out of the load
    // below, so the view has no cell for it.
    const Ref<plit> elsewhere = entry("Elsewhere", blue);
    libraryOf({a, b, none, elsewhere});
    loose(800, 600);
    view->LoadItems(playlist, {0, 1, 2});

    view->SelectItem(b);
    ASSERT_TRUE(list->AlbumFilter());
    EXPECT_EQ(list->AlbumFilter()->Code(), view->Art[1]->Code());
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{1})) << "the list shows the album alone";

    view->SelectItem(elsewhere);
    EXPECT_EQ(list->AlbumFilter()->Code(), view->Art[1]->Code()) << "an artwork without a cell changes nothing";

    // An entry without any artwork clears the filter, unlike one whose artwork merely lacks a
    // cell, and all four rows of the list come back.
    view->SelectItem(none);
    EXPECT_FALSE(list->AlbumFilter());
    EXPECT_EQ(list->VisibleItem.size(), 4u);
}

// At 1000 x 150 the cells are 150 wide, so x = 75, 225 and 375 are the middles of the first three.
// Six cells cover 900 pixels, which leaves the strip from 900 to 999 as background.
TEST_F(BrowserView, DrawsEachCoverInItsCellAndRecordsWhereItStands)
{
    libraryOf({entry("Abba", red, 300, 200), entry("Blues", green), entry("Abba", red, 300, 200)});
    place(1000, 150);
    ASSERT_EQ(view->Sizeidx(), 4);
    EXPECT_EQ(view->Artworkrectsize(), 150);
    EXPECT_EQ(view->numitemsperrow(), 6);
    view->LoadItems(playlist, allRows());
    ASSERT_EQ(view->Count, 2);

    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("artwork", "browser", image));
    EXPECT_TRUE(near(pixelAt(image, 75, 75), rgb(red))) << pixelAt(image, 75, 75);
    EXPECT_TRUE(near(pixelAt(image, 225, 75), rgb(green))) << pixelAt(image, 225, 75);
    const platform::Color back = Colormods::devicebk();
    EXPECT_TRUE(near(pixelAt(image, 375, 75), back)) << "the third cell is empty";
    EXPECT_TRUE(near(pixelAt(image, 1, 75), back)) << "the border around a cover";
    EXPECT_TRUE(near(pixelAt(image, 999, 75), back)) << "the strip right of the last column";

    ASSERT_EQ(view->visibleitem.size(), 2);
    const Ref<zembrioartworkitem>& second = view->visibleitem[1];
    // The second cell starts at 150 and its cover begins 3 pixels further in, at 153, with a size
    // of 150 - 2 * 3 = 144.
    EXPECT_EQ(second->viewer_position_x, 153);
    EXPECT_EQ(second->viewer_position_y, 3);
    EXPECT_EQ(second->viewer_position_width, 144);
    EXPECT_EQ(second->viewer_position_height, 144);
    EXPECT_EQ(second->viewer_cancelicon_x, -1) << "no icon drawn";
    // Both ends of a cover count as hits. The first one spans 3 to 147 (3 + 144) and the second
    // starts at 153, so 148 to 152 is the gap tested with x = 150.
    EXPECT_EQ(view->xytoart(153, 3)->Code(), second->Code()) << "edges belong to the cover";
    EXPECT_EQ(view->xytoart(147, 147)->Code(), view->visibleitem[0]->Code());
    EXPECT_FALSE(view->xytoart(150, 75)) << "the gap between covers";
    EXPECT_FALSE(view->xytoart(500, 75)) << "an empty cell";

    view->borderSizeidx(0); // covers 0 to 150 and 150 to 300 share an edge
    // The lookups use the places recorded by a drawing, so the grid is drawn again after the
    // border changes and before xytoart is asked.
    drawn();
    EXPECT_EQ(view->xytoart(150, 75)->Code(), view->visibleitem[0]->Code()) << "the earlier cover wins its edge";
}

// The play mode starts the grid over after its last cell, and with no cells there is nothing to
// start over from. Drawing must still end and leave no visible items.
TEST_F(BrowserView, AnEmptyGridDrawsOnlyTheBackgroundPlayingOrNot)
{
    libraryOf({});
    place(400, 200);
    view->LoadItems(playlist, {});
    for (const bool playing : {false, true}) {
        view->isplaying = playing;
        const QImage image = drawn();
        EXPECT_TRUE(view->visibleitem.isEmpty()) << playing;
        EXPECT_TRUE(near(pixelAt(image, 50, 50), Colormods::devicebk())) << playing;
    }
}

// The repeat starts on a row of its own and does not fill up the half-empty third row. Rows stand
// at 0, 100, 200, 300 and 400; the first three hold 4 + 4 + 2 = 10 covers and the last two hold 8
// more from the start, 18 in all.
TEST_F(BrowserView, WhilePlayingTheGridRepeatsDownwardWithoutEnd)
{
    std::vector<Ref<plit>> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back(entry(QByteArray("Album ").append(char('A' + i)).constData(), 0xff101010 + 0x101010 * i));
    playlist = New<plitli>();
    for (const Ref<plit>& e : entries)
        playlist->itemvalue.append(e);
    list->LoadPlaylist(New<plitlivie>(playlist), -1);
    place(400, 400); // cells of 100, 4 per row, 4 visible rows; the row at 400 is drawn too
    view->LoadItems(playlist, allRows());

    drawn();
    EXPECT_EQ(view->visibleitem.size(), 10) << "stopped: three rows, the third half full";
    view->playpause();
    drawn();
    ASSERT_EQ(view->visibleitem.size(), 18) << "rows of 4, 4, 2, then 4 and 4 from the start";
    // Indexes 0 to 9 are the first pass, so 10 is the first cover of the repeat and 13 the last
    // cover in that same row. The 2 added to the row's y is the border, 100 / 40 rounded down.
    EXPECT_EQ(view->visibleitem[10]->Code(), view->Art[0]->Code());
    EXPECT_EQ(view->visibleitem[10]->viewer_position_y, 300 + 2) << "the fourth row starts again";
    EXPECT_EQ(view->visibleitem[13]->Code(), view->Art[3]->Code());
}

// In the mask a brighter pixel lets more of what is below show through: 255 is fully clear, and 63
// is about a quarter of that, which makes the frame three quarters opaque.
TEST_F(BrowserView, TheHighlightIsAFrameThreeQuartersOpaqueAroundAClearWindow)
{
    loose(800, 600); // covers of 190
    const Ref<Pocture> highlight = view->SelectedhighlightPocture();
    ASSERT_EQ(highlight->width(), 190);
    // The second call must hand back the same object, so the picture is built again only when the
    // cover size differs.
    EXPECT_EQ(view->SelectedhighlightPocture(), highlight) << "kept for the same size";
    const QImage mask = highlight->mask()->pv->image();
    EXPECT_EQ(qGray(mask.pixel(5, 95)), 63) << "the frame";
    EXPECT_EQ(qGray(mask.pixel(95, 95)), 255) << "the window";
    // The point (14, 14) is past the inset of 13 on both axes, so a square window would include
    // it. Only the rounding leaves it in the frame, while (14, 95), halfway down the side, is
    // already clear.
    EXPECT_EQ(qGray(mask.pixel(14, 14)), 63) << "outside the rounded corner (inset 13, corners of 16)";
    EXPECT_EQ(qGray(mask.pixel(12, 95)), 63) << "the frame ends at the inset";
    EXPECT_EQ(qGray(mask.pixel(14, 95)), 255);
    view->Sizeidx(2);
    // With size 2 the cell is 400 and the border 10, hence covers of 400 - 20 = 380.
    EXPECT_EQ(view->SelectedhighlightPocture()->width(), 380) << "rebuilt for another cover size";
}

// The sections run on one view and one clock, so each depends on the position, the setting and the
// time of the last step that the one before left behind.
TEST_F(BrowserView, TimedAppliesTheWheelThenAdvancesThePlayModeFromTheClock)
{
    std::vector<Ref<plit>> entries;
    for (int i = 0; i < 40; ++i)
        entries.push_back(entry(QByteArray("Album ").append(QByteArray::number(i)).constData(), 0xff000000 + 0x030201 * i));
    playlist = New<plitli>();
    for (const Ref<plit>& e : entries)
        playlist->itemvalue.append(e);
    list->LoadPlaylist(New<plitlivie>(playlist), -1);
    loose(800, 400); // cells of 200, 10 rows, range 1600 (2000 while playing)
    view->LoadItems(playlist, allRows());

    // MouseWheel adds its last argument to mousewheeltotal. The next timed turns the sum into
    // pixels at a twentieth of a cell per unit, (2 + 1) * 10 = 30, and empties it.
    view->MouseWheel(0, 0, 0, 2);
    view->MouseWheel(0, 0, 0, 1);
    EXPECT_EQ(view->scrollpositionv, 0) << "the wheel only gathers";
    view->timed();
    EXPECT_EQ(view->scrollpositionv, 30) << "3 units of 200 / 20 pixels";
    EXPECT_EQ(view->mousewheeltotal, 0);

    // Speeds: pixels moved in one second.
    struct Speed {
        std::int64_t setting, pixels;
    } speeds[] = {{0, 67}, {1, 128}, {2, 250}, {7, 102}};
    view->playpause();
    for (const Speed& s : speeds) {
        Globals::Prefs->SetInt("artworks play speed", s.setting);
        view->scrollposition(0);
        // A playback_lastmics of 0 means that no step has been timed yet. The next timed then
        // takes the current time without moving, and the one after it measures from there.
        view->playback_lastmics = 0;
        view->timed();
        EXPECT_EQ(view->scrollpositionv, 0) << "the first step starts the clock";
        // The clock counts in microseconds, so 1e6 is one second and the distance moved equals the
        // pixels in the table.
        clock.advance(1e6);
        view->timed();
        EXPECT_EQ(view->scrollpositionv, s.pixels) << s.setting;
    }

    // A held thumb keeps the time of the last step: the first step after
    // it moves by the whole time, hold included.
    Globals::Prefs->SetInt("artworks play speed", 1);
    view->scrollposition(0);
    view->timed();
    scrollbar->BarDown = true;
    // While BarDown is set, timed neither moves the grid nor takes a new time. The step after the
    // release therefore covers 3 s and 1 ms, and at 128 pixels a second that is 384.128, stored as
    // 384.
    clock.advance(3e6);
    view->timed();
    EXPECT_EQ(view->scrollpositionv, 0);
    scrollbar->BarDown = false;
    clock.advance(1e3);
    view->timed();
    EXPECT_EQ(view->scrollpositionv, 384);

    // Past the range the position wraps by it.
    view->scrollposition(1900);
    // No time has passed on the clock since the last step, so this call leaves the position at
    // 1900 and the next one measures exactly one second.
    view->timed();
    clock.advance(1e6);
    view->timed();
    EXPECT_EQ(view->scrollpositionv, 1900 + 128 - 2000);

    // A filter stops the grid and the clock; clearing it resumes from a
    // fresh clock, without a jump.
    list->AlbumFilter(view->Art[0]);
    // The position is read after the filter is set, so the checks below compare with where the
    // grid stood once it was stopped.
    const std::int64_t standing = view->scrollpositionv;
    clock.advance(5e6);
    view->timed();
    EXPECT_EQ(view->scrollpositionv, standing);
    EXPECT_EQ(view->playback_lastmics, 0);
    list->AlbumFilter(nullptr);
    clock.advance(5e6);
    view->timed();
    // Five more seconds at 128 pixels would be a jump of 640. It does not happen because the
    // filter set the clock back to 0.
    EXPECT_EQ(view->scrollpositionv, standing) << "the first step after the filter only starts the clock";
}

} // namespace

namespace {

// The two missing objects are tried one at a time. The view's tlist is put back before the list's
// Current is removed, so the last failure can come only from the missing Current.
TEST_F(BrowserView, WithoutTheTrackListOrItsViewTheFilterFailsAsAMissingObject)
{
    loose(800, 600);
    view->tlist = nullptr;
    EXPECT_THROW(view->Albumfilter(), platform::MissingObjectException);
    EXPECT_THROW(view->useAlbumFilter(nullptr), platform::MissingObjectException);
    view->tlist = list;
    list->Current = nullptr;
    EXPECT_THROW(view->scrolltoalbumfilter(), platform::MissingObjectException);
}

} // namespace
