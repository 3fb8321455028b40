// The controls' drawing context: origin, scale and the two interface zooms
// on shapes, lines, polygons, text and pictures, the mark styles, and the
// inverting picture operation.
#include "platform/gui/colorhsv.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/textdrawing.h"

#include <gtest/gtest.h>

using gfxtest::at;
using gfxtest::black;
using gfxtest::filled;
using gfxtest::inked;
using gfxtest::white;
using platform::New;
using platform::Ref;

namespace {

// A white picture together with a drawing context on it. Tests draw through g and read the result
// from picture, so whatever is not white afterwards was drawn.
struct Context {
    explicit Context(int width = 200, int height = 100) : picture(filled(width, height, white))
    {
        g = New<GrophicsCustom>(picture);
    }
    Ref<Pocture> picture;
    Ref<GrophicsCustom> g;
};

// A picture whose row r is the grey r * 5, to tell rows apart.
Ref<Pocture> rowStriped(int width, int height)
{
    // The greys fit a byte up to row 51, where 51 x 5 = 255; row 52 would wrap round to 4 and
    // could no longer be told from the dark rows at the top.
    const Ref<Pocture> picture = filled(width, height, white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->pv->SetPixel(x, y, {std::uint8_t(y * 5), std::uint8_t(y * 5), std::uint8_t(y * 5), 0});
    return picture;
}

} // namespace

TEST(GrophicsCustom, ScaleAndOriginMoveShapesAndPolygons)
{
    // The scale is applied and truncated before the origin is added: 3 x 1.5 = 4.5 gives 4, and 4
    // + 10 gives 14. Adding the origin first would give 19.
    Context c;
    c.g->myleft = 10;
    c.g->mytop = 10;
    c.g->scale = 1.5;
    c.g->DrawRect(3, 3, 3, 3);
    EXPECT_EQ(inked(c.picture), QRect(14, 14, 4, 4)) << "(3, 3, 3, 3) at 1.5 is (4, 4, 4, 4), then the origin";
    EXPECT_EQ(at(c.picture, 15, 15), white) << "an outline";

    // Element 0 is not a coordinate and stays 0. The others are scaled and moved: 9 x 1.5 = 13.5
    // gives 13, then 23. As the caller's list itself is changed, drawing it a second time would
    // transform it twice.
    std::vector<std::int64_t> points{0, 3, 3, 9, 3, 9, 9};
    c.g->DrawPolygonTC(points);
    EXPECT_EQ(points, (std::vector<std::int64_t>{0, 14, 14, 23, 14, 23, 23})) << "transformed in place";
    std::vector<std::int64_t> fill{0, 3, 3, 9, 3, 9, 9};
    c.g->FillPolTC(fill);
    EXPECT_EQ(fill[1], 14);
    std::vector<std::int64_t> none{0, 3};
    c.g->FillPolTC(none);
    EXPECT_EQ(none[1], 3) << "no whole point: untouched and not drawn";

    Context line;
    line.g->scale = 2;
    // Both end points are drawn, hence 5 pixels from column 1 to 5. With the scale applied the
    // line would have reached column 10.
    line.g->DrawLine(1, 1, 5, 1);
    EXPECT_EQ(inked(line.picture), QRect(1, 1, 5, 1)) << "lines ignore the scale";
    Context device;
    gfxtest::Zooms zoom(1.0, 2.0);
    // The device zoom counts only for a context marked as being on the interface device. The line
    // from 10 to 12 is drawn from 20 to 24 at row 2, while the rectangle stays at columns and rows
    // 1 to 3; the box around both is 24 wide and 3 high.
    device.g->isOnUIdevice = true;
    device.g->DrawRect(1, 1, 3, 3);
    device.g->DrawLine(10, 1, 12, 1);
    EXPECT_EQ(inked(device.picture), QRect(1, 1, 24, 3)) << "rectangles ignore the device zoom, lines take it";
}

TEST(GrophicsCustom, ChildContextsAndSizes)
{
    Context c(50, 50);
    c.g->myleft = 10;
    c.g->mytop = 20;
    c.g->scale = 2;
    c.g->markedas = 3;
    // The child starts at the parent's origin plus its own offset, 10 + 5 = 15 and 20 + 5 = 25,
    // with the offset not multiplied by the parent's scale of 2. Scale and mark style start
    // afresh, so the 3 x 3 rectangle keeps its size.
    const auto child = New<GrophicsCustom>(c.g, 5, 5, 400, 400);
    EXPECT_EQ(child->Width(), 400) << "not limited by the parent";
    EXPECT_EQ(child->scale, 1.0);
    EXPECT_EQ(child->markedas, 0);
    child->DrawRect(0, 0, 3, 3);
    EXPECT_EQ(inked(c.picture), QRect(15, 25, 3, 3));

    gfxtest::Zooms zoom(1.0, 1.25);
    Context device(100, 40);
    device.g->isOnUIdevice = true;
    // On the device, sizes are reported in unzoomed units: 100 / 1.25 = 80 and 40 / 1.25 = 32.
    // widthinternal() gives the real pixels.
    EXPECT_EQ(device.g->Width(), 80);
    EXPECT_EQ(device.g->widthinternal(), 100);
    EXPECT_EQ(device.g->Height(), 32);
}

TEST(GrophicsCustom, DottedAndInvertedLines)
{
    Context c(20, 10);
    // The pattern is two pixels drawn and two left out, and the end point is excluded: from 0 to 5
    // the pixels 0, 1 and 4 are drawn and 5 is not.
    c.g->DrawLineDotted(0, 5, 5, 5);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(at(c.picture, x, 5) == black, x == 0 || x == 1 || x == 4) << x;
    Context vertical(20, 10);
    // This form runs the same pattern down a column: rows 0 and 1, a gap at 2 and 3, then row 4.
    vertical.g->DrawLineDottedH(3, 0, 3, 5);
    EXPECT_EQ(inked(vertical.picture), QRect(3, 0, 1, 5));
    EXPECT_EQ(at(vertical.picture, 3, 2), white);
    EXPECT_EQ(at(vertical.picture, 3, 3), white);
    EXPECT_EQ(at(vertical.picture, 3, 4), black);

    Context inverted(10, 10);
    // Equal y values mean an empty line here, whereas drawlinevalueinverted() below draws one
    // pixel for equal ends. The two cannot be exchanged without checking that case.
    inverted.g->DrawLineInverted(2, 4, 2, 4);
    EXPECT_TRUE(inked(inverted.picture).isNull()) << "y1 = y2 draws nothing";
    // The line stays in column 2 although the third argument is 0. Rows -5 to -1 and those from 10
    // on are dropped, and inverted white shows as black.
    inverted.g->DrawLineInverted(2, -5, 0, 20);
    EXPECT_EQ(inked(inverted.picture), QRect(2, 0, 1, 10)) << "inside the context only";
    inverted.g->drawlinevalueinverted(5, 4, 0, 4);
    EXPECT_EQ(at(inverted.picture, 5, 4), black) << "one pixel: the grey of the inverse brightness";
    EXPECT_EQ(at(inverted.picture, 5, 5), white);
}

TEST(GrophicsCustom, PicturesWithScaleOriginAndOwnSizes)
{
    const Ref<Pocture> wide = filled(100, 10, black);
    {
        Context c(300, 100);
        c.g->scale = 2;
        // The own width of 100 is looked up first and then scaled to 200; the position goes from
        // (5, 3) to (10, 6).
        c.g->DrawPicture(wide, 5, 3, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
        EXPECT_EQ(inked(c.picture), QRect(10, 6, 200, 20)) << "-10000 at scale 2 is 200 wide at twice the position";
    }
    {
        Context c(300, 100);
        c.g->scale = 2;
        // The last argument switches off both the factor of 3.0 passed here and the context's
        // scale of 2.
        c.g->DrawPicture(wide, 5, 3, 20, 10, 3.0, 0, 0, 20, 10, false, true);
        EXPECT_EQ(inked(c.picture), QRect(5, 3, 20, 10)) << "no scale: neither factor nor context scale";
    }
    {
        const Ref<Pocture> square = filled(10, 10, black);
        auto skin = New<giffext>(square);
        Context pocture(100, 100), skinned(100, 100);
        // Both contexts get the same origin and scale, so any difference in the results comes from
        // the overload. With keep position set, the plain picture lands at 5 + 1 = 6 and the skin
        // picture at 2 x 5 + 1 = 11, so swapping one form for the other moves the drawing.
        for (Context* c : {&pocture, &skinned}) {
            c->g->myleft = 1;
            c->g->mytop = 2;
            c->g->scale = 2;
        }
        pocture.g->DrawPicture(square, 5, 5, -10000, -10000, 1.0, 0, 0, -10000, -10000, true, false);
        skinned.g->DrawPicture(skin, 5, 5, -10000, -10000, 1.0, 0, 0, -20000, -20000, true);
        EXPECT_EQ(inked(pocture.picture), QRect(6, 7, 20, 20)) << "keep position: the picture at x + left";
        EXPECT_EQ(inked(skinned.picture), QRect(11, 12, 20, 20)) << "the skin picture at 2x + left";
    }
    {
        Context c(100, 50);
        const Ref<Pocture> forty = filled(40, 10, black);
        // Centring uses the size after scaling: (100 - 40) / 2 = 30 and (50 - 10) / 2 = 20. At
        // scale 2 the picture is 80 wide and starts at (100 - 80) / 2 = 10.
        c.g->DrawPictureC(forty, 0, 0);
        EXPECT_EQ(inked(c.picture), QRect(30, 20, 40, 10)) << "centred: 40 wide at 30 in 100";
        Context doubled(100, 50);
        doubled.g->scale = 2;
        doubled.g->DrawPictureC(forty, 0, 0);
        EXPECT_EQ(inked(doubled.picture).left(), 10);
        EXPECT_EQ(inked(doubled.picture).width(), 80);
    }
    {
        Context c(100, 50);
        c.g->myleft = 10;
        // The first factor scales position and size before the origin is added: 3 x 1.5 = 4.5
        // gives 4, plus 10 is 14, and 4 x 1.5 = 6.
        c.g->DrawPictureScaleDest(filled(4, 4, black), 3, 0, 4, 4, 0, 0, 4, 4, 1.5, 1.0);
        EXPECT_EQ(inked(c.picture), QRect(14, 0, 6, 6));
        Context f(200, 50);
        // A width of -9500 also counts as the own width, so this form does not need exactly
        // -10000.
        f.g->DrawPictureF(wide, 0.0, 0.0, -9500.0, 10.0, 0, 0, -10000, -10000);
        EXPECT_EQ(inked(f.picture).width(), 100);
        Context boxed(50, 50);
        // The picture is centred in a box 25 high: (25 - 10) / 2 = 7.5, truncated to 7.
        boxed.g->DrawPicturesc1ha(filled(10, 10, black), 0, 0, 1.0, 25);
        EXPECT_EQ(inked(boxed.picture).top(), 7);
    }
}

TEST(GrophicsCustom, TwoStateButtonPicturesDrawOneHalf)
{
    // The odd height is deliberate to the check: 41 / 2 gives 20 rows per state and one left over.
    // As row r has the grey 5r, the first row drawn for the second state reads 20 x 5 = 100.
    const Ref<Pocture> states = rowStriped(20, 41);
    Context c(40, 40);
    c.g->DrawDualButtonPocture(states, 0, 0, true);
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(qRed(at(c.picture, 3, row)), (20 + row) * 5) << "rows 20 to 39 of the picture";
    EXPECT_EQ(at(c.picture, 3, 20), white) << "row 40 belongs to neither state";
    Context first(40, 40);
    first.g->myleft = 10;
    first.g->mytop = 10;
    // The skin picture form takes the first state, rows 0 to 19, and the context's origin moves
    // it: target row 29 shows picture row 19, grey 95.
    first.g->DrawDualButtonPocture(New<giffext>(states), 0, 0, false);
    EXPECT_EQ(qRed(at(first.picture, 10, 10)), 0);
    EXPECT_EQ(inked(first.picture), QRect(10, 10, 20, 20)) << "rows 0 to 19 at the origin";
    EXPECT_EQ(qRed(at(first.picture, 10, 29)), 19 * 5);
    Context side(40, 40);
    // Here the states lie side by side, so half of the 20 columns is drawn, ending at column 9.
    side.g->DrawDualButtonPoctureH(rowStriped(20, 10), 0, 0, true);
    EXPECT_EQ(inked(side.picture).right(), 9) << "the right half, 10 wide";
}

TEST(GrophicsCustom, MarkStylesDecorateTheText)
{
    // Each call draws on a new context and returns the whole image, so two styles count as equal
    // only if every pixel agrees.
    const auto drawn = [](std::int64_t style, const QString& text) {
        Context c(200, 30);
        c.g->TextSize(14);
        c.g->markedas = style;
        c.g->DrawStrTC(text, -1, 10, 20);
        return c.picture->pv->image();
    };
    // Style 10 draws three dots whatever the text, style 9 draws capitals and style 7 reverses the
    // characters. Style 3 is only checked to differ from the plain text.
    EXPECT_EQ(drawn(10, "anything"), drawn(0, "..."));
    EXPECT_EQ(drawn(9, "lower"), drawn(0, "LOWER"));
    EXPECT_EQ(drawn(7, "abc"), drawn(0, "cba"));
    EXPECT_NE(drawn(3, "under"), drawn(0, "under"));
    Context c;
    c.g->TextSize(14);
    c.g->markedas = 8;
    EXPECT_EQ(c.g->strWid("ovoid", -1), c.g->strWid("OVOID", -1));
    // Style 9 draws both spellings as capitals yet still measures them differently, so strWid()
    // cannot be taken for the drawn width there. Under style 8 the two spellings measure the same.
    c.g->markedas = 9;
    EXPECT_NE(c.g->strWid("ovoid", -1), c.g->strWid("OVOID", -1));
    guitest::saveScreen("ui-gfx", "marked-underline", drawn(3, "under"));
}

TEST(GrophicsCustom, TextScaleLimitsAndBorders)
{
    Context narrow(100, 30);
    narrow.g->TextSize(14);
    // With a limit of 3 pixels not even the W fits, and no part of it is drawn.
    narrow.g->DrawStrLimitW(3, "Wide", -1, 5, 20);
    EXPECT_TRUE(inked(narrow.picture).isNull()) << "narrower than the first character: nothing";
    Context scaled(200, 60);
    scaled.g->TextSize(10);
    scaled.g->scale = 2;
    // The limit passed below is this width itself. If it were doubled along with the scale, the
    // text could spread to 2 x full; the ink staying below that shows the limit is taken in real
    // pixels.
    const double full = scaled.g->strWid("abcdefgh", -1);
    scaled.g->DrawStrLimitW(std::int64_t(full), "abcdefgh", -1, 0, 20);
    EXPECT_LT(inked(scaled.picture).width(), 2 * full) << "the limit is not doubled with the scale";
    EXPECT_EQ(scaled.g->TextSize(), 10) << "the size is restored";

    Context bordered(100, 30);
    bordered.g->TextSize(14);
    // The context is left with the second colour as its fore colour, so a caller must set its own
    // again before drawing on.
    bordered.g->drawstrWITHBORDERS("B", 10, 20, {255, 0, 0, 0}, {0, 0, 255, 0});
    EXPECT_EQ(bordered.g->ForeColor(), (platform::Color{0, 0, 255, 0}));

    gfxtest::Zooms zoom(1.5, 1.0);
    const Ref<Pocture> picture = filled(100, 40, white);
    // The recorder notes the text size at the moment of drawing, which cannot be read afterwards
    // because both functions put the size back to 11.
    auto recorder = New<gfxtest::RecordingGrophics>(picture);
    recorder->TextSize(11);
    auto context = New<GrophicsCustom>(Ref<Grophics>(recorder));
    // Both calls get the same arguments: 11 x 1.5 = 16.5 gives size 16 in each. Only the Globals
    // form also zooms the place, 10 to 15 and 7 to 10 (10.5 truncated), so a position zoomed
    // beforehand would be zoomed twice there.
    context->DrawStrTC_GZ("zoomed", -1, 10, 7);
    Globals::DrawStrTC_GZ(recorder, "zoomed", -1, 10, 7);
    ASSERT_EQ(recorder->texts.size(), 2u);
    EXPECT_EQ(recorder->texts[0].size, 16) << "the context zooms the size";
    EXPECT_EQ(recorder->texts[0].x, 10) << "and only the size";
    EXPECT_EQ(recorder->texts[0].y, 7);
    EXPECT_EQ(recorder->texts[1].size, 16) << "Globals.DrawStrTC_GZ zooms the size";
    EXPECT_EQ(recorder->texts[1].x, 15) << "and the position";
    EXPECT_EQ(recorder->texts[1].y, 10);
    EXPECT_EQ(recorder->TextSize(), 11);
}

TEST(GrophicsCustom, InvertingUnderAPictureNeedsAPixelSurface)
{
    // One white, one black and one middle grey pixel, to cover no inversion, full inversion and a
    // blend in a single call.
    const Ref<Pocture> shade = filled(3, 1, white);
    shade->pv->SetPixel(1, 0, {0, 0, 0, 0});
    shade->pv->SetPixel(2, 0, {128, 128, 128, 0});
    Context c(10, 10);
    c.picture->pv->ModifiableImage().fill(qRgb(200, 100, 0));
    c.g->DrawPicture_invertpixelsatthreshold(shade, 2, 2, 3, 1, 0, 0, 3, 1);
    EXPECT_EQ(at(c.picture, 3, 2), qRgb(200, 100, 0)) << "without a pixel surface nothing is drawn";

    // The surface must be set before the call; without it the same call above left the picture
    // unchanged and reported nothing.
    c.g->rgsurface_ifset = c.picture->RGBSurface();
    c.g->DrawPicture_invertpixelsatthreshold(shade, 2, 2, 3, 1, 0, 0, 3, 1);
    EXPECT_EQ(at(c.picture, 2, 2), qRgb(200, 100, 0)) << "under white: unchanged";
    // Each channel is taken from 255: 200 gives 55, 100 gives 155 and 0 gives 255.
    EXPECT_EQ(at(c.picture, 3, 2), qRgb(55, 155, 255)) << "under black: inverted";
    const QRgb mixed = at(c.picture, 4, 2);
    // Grey 128 weighs the old and the inverted value about equally: (200 + 55) / 2 for red and (0
    // + 255) / 2 for blue both come to about 127. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(qRed(mixed), 127, 1) << "under grey: between the two";
    EXPECT_NEAR(qBlue(mixed), 127, 1);
}

TEST(GrophicsCustom, ABevelledFillIsSoftAndRounded)
{
    Context c(60, 40);
    c.g->ForeColor({0, 0, 255, 0});
    c.g->BevelFillRoundRectTC(5, 5, 50, 30, 12, false);
    // (5, 5) is the corner of the rectangle itself, which the rounding of 12 cuts away.
    EXPECT_EQ(at(c.picture, 5, 5), white) << "outside the rounding";
    const QRgb inside = at(c.picture, 30, 20);
    // Blue laid over white at 218/255 leaves 255 - 218 = 37 of the red. The blue channel is 255 in
    // both colours and so stays at 255.
    EXPECT_NEAR(qRed(inside), 255 - 218, 2) << "the fill shows at 218/255";
    EXPECT_EQ(qBlue(inside), 255);
    guitest::saveScreen("ui-gfx", "bevel-fill", c.picture->pv->image());
}
