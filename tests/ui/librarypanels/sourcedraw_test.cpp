// The source list's painting through the real host canvas: the row
// geometry at both scales, the disclosure triangle, the highlights of the
// rows the song lists show, the stripes, the blink, the artwork's size and
// fade, and the drawing services (picture records, icon tint, row height).
#include "tests/ui/librarypanels/sourcedrawtest.h"
#include "tests/ui/songlist/painttest.h"

#include "base/globals/globalaccessors.h"
#include "platform/gui/colorhsv.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/skinmanager/colormods.h"

namespace {

using namespace sourcetest;
using painttest::colourOf;
using painttest::nearColour;
using painttest::sameColour;

// This must equal the colour makeSources gives its row icons. If the two drift apart, iconSpan
// finds no pixel and returns {-1, -1}.
const platform::Color iconColour{0x80, 0x20, 0x20};

// The tests build a list with makeSources, take a picture with drawn(), and read pixels back
// through cell() or at(), so the coordinates in the expectations are relative to a row or to the
// list, not to the canvas.
class SourceDraw : public sourcetest::Fixture {
protected:
    platform::Color pixel(const QImage& image, QPoint p) const { return colourOf(image.pixel(p)); }
    // The first and last x of the icon's colour on that line of the row.
    std::pair<int, int> iconSpan(const QImage& image, std::int64_t row, std::int64_t y) const
    {
        // With no match both stay -1. A caller then sees a left edge of -1 and a width of -1 -
        // (-1) + 1 = 1, which fails both expectations.
        int first = -1, last = -1;
        // 120 columns are enough for these cases: the icon furthest right starts at 34 and is 19
        // wide, so it ends at 52.
        for (std::int64_t x = 0; x < 120; ++x) {
            // The match is exact, so a blended edge pixel does not count towards the width. Gaps
            // between the first and the last match go unnoticed.
            if (sameColour(pixel(image, cell(row, x, y)), iconColour)) {
                if (first < 0)
                    first = int(x);
                last = int(x);
            }
        }
        return {first, last};
    }
};

// Each case needs a list of its own, because makeSources fixes the row height while it builds the
// list and its host.
TEST_F(SourceDraw, IconsFollowTheDepthAndTheRowHeightSetting)
{
    struct Case {
        std::int64_t rowHeight, depth;
        bool isFolder;
        int iconLeft, iconWidth;
    };
    // With s = 22/18 the parts are cut to whole pixels one by one: 2s = 2.4 gives 2, 10s = 12.2
    // gives 12, together 14. One level in, 18s = 22 and 12 make 34. The width 16s = 19.6 is cut to
    // 19, not rounded to 20.
    const Case cases[] = {
        {18, 0, false, 12, 16}, // scale 1: 2 + 10
        {18, 1, true, 28, 16},  // one level in: 16 more
        {22, 0, false, 14, 19}, // scale 22/18: trunc(2s) + trunc(10s), 16 drawn 19 wide
        {22, 1, true, 34, 19},  // trunc(18s) + 12
        {22, 1, false, 34, 19}, // the same for a plain row at that depth
    };
    for (const Case& c : cases) {
        // The folder flag goes in twice: once on the playlist and once on the row, which keeps its
        // own flag beside its depth.
        makeSources({{playlist(QStringLiteral("a"), c.isFolder), c.depth, c.isFolder}}, c.rowHeight);
        const QImage image = drawn();
        const auto [first, last] = iconSpan(image, 0, 8);
        EXPECT_EQ(first, c.iconLeft) << c.rowHeight << " " << c.depth;
        // Both ends belong to the icon, hence the + 1: columns 12 to 27 are 16 pixels.
        EXPECT_EQ(last - first + 1, c.iconWidth) << c.rowHeight << " " << c.depth;
        // The list is closed before its reference is dropped and before the canvas goes. Setting
        // sources to null also keeps TearDown from calling preparetoClose a second time after the
        // last case.
        sources->preparetoClose();
        sources = nullptr;
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

// The row flags put a triangle on the two folders, and the playlist's open state picks its
// direction. The third row shows that a plain playlist gets none.
TEST_F(SourceDraw, TheDisclosureTrianglePointsRightWhenClosedAndDownWhenOpen)
{
    makeSources({{playlist(QStringLiteral("closed"), true, false), 0, true},
                 {playlist(QStringLiteral("open"), true, true), 0, true},
                 {playlist(QStringLiteral("plain")), 0, false}});
    const QImage image = drawn();
    // The ink of the text colour in the row's first 14 x 14 pixels.
    const auto inkBox = [&](std::int64_t row) {
        // A default QRect is null, and uniting it with a pixel gives that pixel's rectangle, so a
        // row without ink returns a null box.
        QRect box;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x)
                if (sameColour(pixel(image, cell(row, x, y)), text))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    // The canvas fills a polygon without its right and bottom edges: the
    // closed triangle (2, 3), (8, 7), (2, 11) covers x 2 to 6 and y 3 to 10,
    // the open one (2, 3), (10, 3), (6, 9) x 2 to 9 and y 3 to 7.
    EXPECT_EQ(inkBox(0), QRect(QPoint(2, 3), QPoint(6, 10)));
    EXPECT_EQ(inkBox(1), QRect(QPoint(2, 3), QPoint(9, 7)));
    EXPECT_TRUE(inkBox(2).isNull());
    struct Probe {
        std::int64_t row, x, y;
        bool ink;
    };
    // The box alone would also fit a filled rectangle or a triangle pointing the other way. These
    // points settle the shape: the closed one has ink at its tip (6, 7) but none at the corners
    // (6, 4) and (6, 10); the open one has its tip at (5, 7) and empty lower corners.
    const Probe probes[] = {
        {0, 2, 3, true}, {0, 2, 10, true}, {0, 6, 7, true}, {0, 6, 4, false}, {0, 6, 10, false},
        {1, 2, 3, true}, {1, 9, 3, true}, {1, 5, 7, true}, {1, 2, 6, false}, {1, 9, 6, false},
    };
    for (const Probe& p : probes) {
        const platform::Color c = pixel(image, cell(p.row, p.x, p.y));
        EXPECT_EQ(sameColour(c, text), p.ink) << p.row << " (" << p.x << "," << p.y << ")";
    }
    guitest::saveScreen(QStringLiteral("ui-library-panels"), QStringLiteral("sourcelist-triangles"), image);
}

// The highlight of a row comes from what OpenIntlist and OpenInDrawer answer, the current tab's
// drawer flag and the blink row. Rows without one of these take the stripe colours.
TEST_F(SourceDraw, BackgroundsMarkTheShownRowsAndStripeTheRest)
{
    auto tab = New<TabClass>();
    struct Case {
        const char* what;
        bool drawerTab;
        // A value of -1 means that BlinkRow is not called for the case.
        std::int64_t blink;
        // The expected background of rows 0 to 5 (rows 4 and 5 past the end).
        std::vector<platform::Color> backs;
        platform::Color row1Text;
    };
    const platform::Color joined = Colormods::JoinColors(backSel, listBack);
    // Even rows are striped with listMod and odd ones with listBack, and the stripes go on below
    // the last playlist. Row 1 is the drawer's view in all three cases, yet it takes the joined
    // colour and textSel only when the tab shows the drawer. Blinking replaces the listMod of row
    // 2 with backSel.
    const Case cases[] = {
        {"drawer shown", true, -1, {backSel, joined, listMod, listBack, listMod, listBack}, textSel},
        {"drawer hidden", false, -1, {backSel, listBack, listMod, listBack, listMod, listBack}, text},
        {"blinking", false, 2, {backSel, listBack, backSel, listBack, listMod, listBack}, text},
    };
    for (const Case& c : cases) {
        makeSources({{playlist(QStringLiteral("shown")), 0, false},
                     {playlist(QStringLiteral("drawer")), 0, false},
                     {playlist(QStringLiteral("two")), 0, false},
                     {playlist(QStringLiteral("three")), 0, false}});
        // These must follow makeSources, since they are the views it stored in the rows.
        // OpenIntlist and OpenInDrawer compare against them by identity.
        sources->inList = view(0);
        sources->inDrawer = view(1);
        tab->ShowLibrarySub[7] = c.drawerTab;
        // The fixture starts with no current tab and puts the earlier one back in TearDown, so the
        // test need not restore it.
        Globals::ctab = tab;
        if (c.blink >= 0)
            sources->BlinkRow(c.blink);
        const QImage image = drawn();
        for (std::int64_t row = 0; row < 6; ++row) {
            // x 150 lies to the right of these short names and y 9 is the middle of an 18 pixel
            // row, so the probe meets background and no ink.
            const platform::Color got = pixel(image, cell(row, 150, 9));
            // The bevelled fill shades the colour; the plain fills are exact.
            const bool bevel = c.backs[row] == backSel;
            EXPECT_TRUE(bevel ? nearColour(got, backSel, 40) : sameColour(got, c.backs[row]))
                << c.what << " row " << row;
        }
        // Row 1's name: some ink of the expected colour, none of the other.
        int expected = 0, other = 0;
        // The colour the name must not have is the other one of the pair, so a name drawn in the
        // wrong state fails both counts.
        const platform::Color otherText = c.row1Text == text ? textSel : text;
        // At depth 0 the icon covers x 12 to 27, so the search for the name starts at 28.
        for (std::int64_t x = 28; x < 90; ++x)
            for (std::int64_t y = 2; y < 16; ++y) {
                const platform::Color p = pixel(image, cell(1, x, y));
                // Each comparison adds 0 or 1. The tolerance lets smoothed glyph edges count as
                // ink.
                expected += nearColour(p, c.row1Text, 40);
                other += nearColour(p, otherText, 40);
            }
        EXPECT_GT(expected, 5) << c.what;
        EXPECT_EQ(other, 0) << c.what;
        sources->preparetoClose();
        sources = nullptr;
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

TEST_F(SourceDraw, ArtworkFitsTheWidthAtTheBottomAndFades)
{
    // The setting is global and is put back at the end of the test. Keep to EXPECT in between: a
    // failing ASSERT would return before the restore.
    const bool savedShow = Globals::ShowLibraryAlbumart();
    Globals::SetShowLibraryAlbumArt(true, true);
    const platform::Color art{0x10, 0xc0, 0x40};
    struct Case {
        int w, h;
        QRect drawn;
    };
    // The list is 150 x 400 and the longer side of the picture is brought to 150. For 100 x 200
    // the factor is 0.75, which gives 75 x 150 with its top at 400 - 150 = 250. For 200 x 100 it
    // gives 150 x 75 with its top at 325.
    const Case cases[] = {{100, 200, QRect(0, 250, 75, 150)}, {200, 100, QRect(0, 325, 150, 75)}};
    for (const Case& c : cases) {
        makeSources({{playlist(QStringLiteral("a")), 0, false}}, 18, 150, 400);
        auto picture = New<Pocture>(c.w, c.h, 32);
        // One solid colour, unlike those of the list and the icons, lets the box below be found by
        // exact match.
        picture->Grophics()->ForeColor(art);
        picture->Grophics()->FillRect(0, 0, c.w, c.h);
        sources->Artwork(picture);
        EXPECT_FALSE(sources->ArtworkHidden());
        QImage image = drawn();
        QRect box;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 150; ++x)
                if (sameColour(pixel(image, at(x, y)), art))
                    box |= QRect(x, y, 1, 1);
        EXPECT_EQ(box, c.drawn) << c.w << "x" << c.h;

        sources->ArtworkHidden(true);
        EXPECT_TRUE(sources->ArtworkHidden());
        // The value is the artwork's strength: 0 is hidden and 1 is fully shown. Here it stands at
        // its end directly after the call, without the test moving the clock.
        EXPECT_EQ(sources->ArtworkHiddenValue, 0.0);
        image = drawn();
        // The probe sits in the middle of the place the artwork had, for instance (37, 324) for
        // the tall picture.
        EXPECT_FALSE(nearColour(pixel(image, at(c.drawn.center().x(), c.drawn.center().y())), art, 40));
        sources->ArtworkHidden(false);
        EXPECT_EQ(sources->ArtworkHiddenValue, 1.0);
        image = drawn();
        EXPECT_TRUE(sameColour(pixel(image, at(c.drawn.center().x(), c.drawn.center().y())), art));
        sources->preparetoClose();
        sources = nullptr;
        canvas->Destruct(0);
        canvas = nullptr;
    }
    Globals::SetShowLibraryAlbumArt(true, savedShow);
}

// The records are kept in a list indexed by row, so a call for a high row has to fill the gap
// before it.
TEST_F(SourceDraw, PictureRecordsBlinkAndRowHeight)
{
    makeSources({});
    // A negative row must leave the records alone.
    sources->SpecialRowPocture(-1, 1, true, icon(iconColour));
    EXPECT_TRUE(sources->MyRowPocture.isEmpty());
    sources->SpecialRowPocture(5, 2, true, icon(iconColour));
    // Row 5 as the first record makes the list 6 long. Rows 0 to 4 stay empty references, so code
    // that reads a record has to check for that.
    ASSERT_EQ(sources->MyRowPocture.size(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(sources->MyRowPocture[i]) << i;
    EXPECT_EQ(sources->MyRowPocture[5]->Depth, 2);
    EXPECT_TRUE(sources->MyRowPocture[5]->Folder);

    sources->BlinkRow(3);
    EXPECT_EQ(sources->BlinkRowValue, 3);
    EXPECT_TRUE(sources->BlinkInProgress);
    EXPECT_EQ(sources->BlinkCount, 4);

    EXPECT_EQ(sources->GetRowHeight(), 18);
    // A default height of -1 means no fixed height. GetRowHeight then measures the text in the
    // list's own font and size.
    sources->DefaultRowHeightvalue = -1;
    // The size of this picture does not matter, as it serves only to measure text.
    auto scratch = New<Pocture>(1, 1, 32);
    scratch->Grophics()->TextSize(sources->TextSize);
    scratch->Grophics()->TextFont(sources->TextFont);
    EXPECT_EQ(sources->GetRowHeight(), scratch->Grophics()->TextHeight());
    EXPECT_GT(sources->GetRowHeight(), 0);
}

TEST_F(SourceDraw, IconsAreTintedToTheListTextColour)
{
    makeSources({});
    // A skin picture: a white glyph over its mask in the lower half.
    auto skin = New<Pocture>(4, 8, 32);
    skin->Grophics()->ForeColor(platform::Color{0xff, 0xff, 0xff});
    skin->Grophics()->FillRect(0, 0, 4, 4);
    skin->Grophics()->ForeColor(platform::Color{0, 0, 0});
    skin->Grophics()->FillRect(0, 4, 4, 4);
    struct Case {
        platform::Color text;
        bool grey;
    };
    // The first colour has an HSV saturation of (8 - 2) / 8 = 0.75, yet the icon must come out
    // grey: so dark a text colour passes on no hue. The second has 160 / 192 = 0.83, and the icon
    // takes over its hue and saturation.
    const Case cases[] = {{{0x08, 0x06, 0x02}, true}, {{0x20, 0x40, 0xc0}, false}};
    for (const Case& c : cases) {
        // The colour has to be set before CreateIcon runs. It needs no restoring here, since SetUp
        // writes the list colours again for each test.
        MoreGlobals::ListColors[6] = c.text;
        const Ref<Pocture> tinted = sources->CreateIcon(skin);
        ASSERT_TRUE(tinted);
        EXPECT_EQ(tinted->width(), 4);
        EXPECT_EQ(tinted->height(), 4);
        // Drawing one pixel of the icon into a 1 x 1 picture allows reading it with Pixel; (0, 0)
        // belongs to the glyph.
        auto probe = New<Pocture>(1, 1, 32);
        probe->Grophics()->DrawPicture(tinted, 0, 0, 1, 1, 0, 0, 1, 1);
        const platform::Color got = probe->Grophics()->Pixel(0, 0);
        if (c.grey)
            EXPECT_LT(platform::Saturation(got), 0.05);
        else {
            EXPECT_NEAR(platform::Hue(got), platform::Hue(c.text), 0.02);
            EXPECT_NEAR(platform::Saturation(got), platform::Saturation(c.text), 0.05);
        }
    }
}

TEST_F(SourceDraw, AGrabOfALibraryWithAnOpenFolderAndASelectedRow)
{
    const Ref<plitli> archive = playlist(QStringLiteral("Archive"), true, false);
    const Ref<plitli> crates = playlist(QStringLiteral("Crates"), true, true);
    const Ref<plitli> warmup = playlist(QStringLiteral("Warmup"));
    const Ref<plitli> peak = playlist(QStringLiteral("Peak"));
    // The parent link has to exist before LoadList, which builds the rows from the library's
    // playlists.
    warmup->ParentFolderID = crates->UniqueID;
    useLibrary({archive, crates, peak, warmup});
    for (int i = 0; i < 8; ++i) {
        auto song = New<Song>();
        song->titlevalue = QStringLiteral("Track %1").arg(i + 1);
        song->path1 = QStringLiteral("/music/track%1.wav").arg(i + 1);
        // The library and the playlist each get an entry of their own around the same song. Tracks
        // 1 to 5 go to Peak and 6 to 8 to Warmup.
        library->library->itemvalue.append(New<plit>(song));
        (i < 5 ? peak : warmup)->itemvalue.append(New<plit>(song));
    }
    // No rows are passed, because LoadList fills the list from the library that useLibrary put in
    // place.
    makeSources({}, 18, 200, 240);
    sources->LoadList(-1, false);
    const std::int64_t peakRow = sources->listnPlaylist(peak);
    const std::int64_t archiveRow = sources->listnPlaylist(archive);
    const std::int64_t cratesRow = sources->listnPlaylist(crates);
    // Row 0 is the library itself, so a playlist that was found has a row above 0. The rest of the
    // test uses these numbers as positions and stops here if a lookup failed.
    ASSERT_GT(peakRow, 0);
    ASSERT_GT(archiveRow, 0);
    ASSERT_GT(cratesRow, 0);
    // The user picks Peak; the song list then shows its view.
    click(cell(peakRow, 80, 9));
    ASSERT_EQ(sources->listn(), peakRow);
    // The click moves the selection but sets no view in this test class, whose Open only records
    // the call. The test therefore names the shown view itself.
    sources->inList = view(peakRow);
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-panels"), QStringLiteral("sourcelist"), image));

    // Three places across the 200 pixel row show that the highlight runs from edge to edge.
    for (std::int64_t x : {3, 100, 190})
        EXPECT_TRUE(nearColour(pixel(image, cell(peakRow, x, 9)), backSel, 40)) << x;
    EXPECT_FALSE(nearColour(pixel(image, cell(archiveRow, 150, 9)), backSel, 40));
    const auto inkBox = [&](std::int64_t row) {
        QRect box;
        for (int y = 0; y < 14; ++y)
            for (int x = 1; x < 14; ++x) // column 0 holds the focus frame
                if (sameColour(pixel(image, cell(row, x, y)), text))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    // Closed (2, 3), (8, 7), (2, 11) and open (2, 3), (10, 3), (6, 9), under
    // the canvas's fill rule.
    EXPECT_EQ(inkBox(archiveRow), QRect(QPoint(2, 3), QPoint(6, 10)));
    EXPECT_EQ(inkBox(cratesRow), QRect(QPoint(2, 3), QPoint(9, 7)));
}

} // namespace
