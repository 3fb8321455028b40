// Rounded and whole-area fills and the text helpers of the skin.
#include "base/globals/globalsettings.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/progrophics.h"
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

// Draws fills, frames and text on white pictures and compares pixels, the bounding box of the ink
// or whole images. The helper rounded fills a fresh 40 x 20 picture on each call, so two results
// can differ only through the corner and square arguments. The text checks work alike: DrawStrTC
// draws a reference picture and DrawStrLimitW has to match it pixel for pixel. Text size belongs
// to each picture's Grophics, so it is set to 12 on every picture whose text is compared.
QImage rounded(std::int64_t corner, std::int64_t square)
{
    const Ref<Pocture> picture = filled(40, 20, white);
    ProGrophics::FillRoundRectTC(picture->Grophics(), 0, 0, 40, 20, corner, 99, square);
    return picture->pv->image();
}

} // namespace

TEST(RoundedFills, CornerSizesActAsTheNextLowerEvenOne)
{
    EXPECT_EQ(rounded(9, 0), rounded(8, 0)) << "corner 9: discs of 8 x 8";
    EXPECT_NE(rounded(10, 0), rounded(8, 0));
    const QImage nine = rounded(9, 0);
    EXPECT_EQ(nine.pixel(0, 0), white);
    EXPECT_EQ(nine.pixel(4, 0), black) << "the top band starts at the radius 4";
    EXPECT_EQ(nine.pixel(0, 10), black);
    EXPECT_EQ(rounded(0, 0), rounded(1, 0)) << "0 and 1 fill the plain rectangle";
    EXPECT_EQ(rounded(1, 0).pixel(0, 0), black);
    EXPECT_EQ(rounded(9, 3), rounded(9, 0)) << "only 1 and 2 square a side";

    // Square value 1 fills the left corners and leaves the right ones rounded; 2 does the reverse.
    const QImage left = rounded(9, 1);
    EXPECT_EQ(left.pixel(0, 0), black);
    EXPECT_EQ(left.pixel(39, 0), white);
    const QImage right = rounded(9, 2);
    EXPECT_EQ(right.pixel(0, 0), white);
    EXPECT_EQ(right.pixel(39, 19), black);

    const Ref<Pocture> noTop = filled(40, 20, white);
    ProGrophics::FillRoundRectTCNoTop(noTop->Grophics(), 0, 0, 40, 20, 9);
    EXPECT_EQ(at(noTop, 0, 0), black) << "square at the top";
    EXPECT_EQ(at(noTop, 0, 19), white) << "rounded at the bottom";
    // The expected box follows from the context: left edge 10 + 0 * 2, width 20 * 2 and height 10
    // * 2.
    const Ref<Pocture> onContext = filled(100, 50, white);
    auto context = New<GrophicsCustom>(onContext);
    context->myleft = 10;
    context->scale = 2;
    ProGrophics::FillRoundRectTCNoTop(context, 0, 0, 20, 10, 9);
    EXPECT_EQ(inked(onContext), QRect(10, 0, 40, 20)) << "each piece takes the context's scale and origin";
}

TEST(WholeAreaFills, InsetsColoursAndFrames)
{
    const Ref<Pocture> picture = filled(100, 20, white);
    // The integer argument is an inset taken off all four sides: 100 - 2 * 2 = 96 and 20 - 2 * 2 =
    // 16.
    Globals::FillEntire(picture->Grophics(), std::int64_t(2));
    EXPECT_EQ(inked(picture), QRect(2, 2, 96, 16));
    Globals::FillEntire(picture->Grophics(), platform::Color{0, 0, 255, 0});
    EXPECT_EQ(at(picture, 0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(picture->Grophics()->ForeColor(), (platform::Color{0, 0, 255, 0})) << "the colour stays";
    // With no colour argument the fill uses the current colour, which the call above left at blue;
    // setting green first shows that the new colour is taken.
    picture->Grophics()->ForeColor({0, 255, 0, 0});
    Globals::FillEntire(picture);
    EXPECT_EQ(at(picture, 99, 19), qRgb(0, 255, 0));

    const Ref<Pocture> framed = filled(60, 40, white);
    auto context = New<GrophicsCustom>(framed->Grophics(), 10, 5, 30, 20);
    Globals::drawentire(context);
    EXPECT_EQ(inked(framed), QRect(10, 5, 30, 20));
    // The middle is still white, so a frame is drawn and not a fill.
    EXPECT_EQ(at(framed, 20, 15), white);
}

TEST(TextHelpers, WidthsCutsAndDefaults)
{
    const Ref<Pocture> picture = filled(200, 30, white);
    const Ref<Grophics> g = picture->Grophics();
    g->TextSize(12);
    EXPECT_EQ(Globals::strWid(g, "Deck A", -1), double(Globals::strWidN(g, "Deck A", -1)));
    // A length of 0 measures the whole text, as StringWidth does.
    EXPECT_EQ(Globals::strWidN(g, "Deck A", 0), g->StringWidth("Deck A"));

    const Ref<Pocture> whole = filled(200, 30, white);
    whole->Grophics()->TextSize(12);
    Globals::DrawStrTC(whole->Grophics(), "fits", -1, 5, 20);
    Globals::DrawStrLimitW(g, 1000, "fits", -1, 5, 20);
    EXPECT_EQ(picture->pv->image(), whole->pv->image()) << "a text that fits is drawn unchanged";
    const Ref<Pocture> cut = filled(200, 30, white);
    cut->Grophics()->TextSize(12);
    // The limit equals the width of the first three characters, so a text exactly as wide as the
    // limit still counts as fitting.
    const std::int64_t limit = g->StringWidth("abc");
    Globals::DrawStrLimitW(cut->Grophics(), limit, "abcdef", -1, 5, 20);
    const Ref<Pocture> abc = filled(200, 30, white);
    abc->Grophics()->TextSize(12);
    Globals::DrawStrTC(abc->Grophics(), "abc", -1, 5, 20);
    EXPECT_EQ(cut->pv->image(), abc->pv->image()) << "cut to its last fitting character, no mark";
    const Ref<Pocture> nothing = filled(200, 30, white);
    Globals::DrawStrLimitW(nothing->Grophics(), 0, "abc", -1, 5, 20);
    EXPECT_TRUE(inked(nothing).isNull());
    EXPECT_EQ(Globals::defaultdevicefont(), "Geneva");
}
