// Drawing from the prepared skin pictures: digit displays, the clock's
// two-digit pictures, LEDs, the star rating and the bevel cache.
#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "tests/platform/qstring_printer.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/sharedpictures.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinleds.h"
#include "ui/kit/skinmanager/timedigits.h"

#include <QRect>

#include <gtest/gtest.h>

using gfxtest::filled;
using gfxtest::white;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// A cell wholly in the colour, so that what is drawn shows its room exactly.
Ref<giffext> solid(int width, int height, QRgb colour)
{
    const Ref<giffext> cell = imageModul::newgiffext(filled(width, height, colour));
    return cell;
}

// Digit sets of solid cells: entry 0 (the unlit cell) empty, digit d in
// its own colour.
QRgb digitColour(int d) { return qRgb(10 + 20 * d, 100, 50); }
// Fills the digit tables that the drawing functions read, so a test calls it before it draws
// digits or builds the time pictures.
void solidDigits()
{
    for (int i = 0; i <= 13; ++i) {
        // Entries 11 and 12 are the narrow cells. In the boxes expected below a large colon
        // advances 4 + 2 = 6 pixels, where a large digit advances 10 + 2 = 12.
        const bool narrow = i == 11 || i == 12;
        // Digit d sits at entry d + 1: digit 2 is entry 3 and has red 10 + 20 * 2 = 50. The
        // entries after the digits are black.
        const QRgb colour = i >= 1 && i <= 10 ? digitColour(i - 1) : qRgb(0, 0, 0);
        ProGrophics::digits[i] = i == 0 ? nullptr : solid(narrow ? 4 : 10, 19, colour);
        ProGrophics::smalldigits[i] = i == 0 ? nullptr : solid(narrow ? 3 : 8, 16, colour);
    }
}

// The box of every pixel that differs from the background.
QRect drawnBox(const Ref<Pocture>& picture, QRgb background)
{
    const QImage& image = gfxtest::pixelsOf(picture);
    // The box starts as a null rectangle, and uniting with it gives the other rectangle unchanged.
    // A picture with nothing drawn therefore returns a null QRect, which is what the empty text
    // expects.
    QRect box;
    // The mask 0xFFFFFF drops the alpha byte, so two pixels of one colour count as equal whatever
    // their alpha.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether any pixel within the rectangle is not white.
bool inkedWithin(const Ref<Pocture>& picture, const QRect& area)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (gfxtest::at(picture, x, y) != white)
                return true;
    return false;
}

} // namespace

TEST(DigitDrawing, CellsGapsAndAlignment)
{
    solidDigits();
    struct Case {
        const char* text;
        bool small;
        std::int64_t alignment, width;
        QRect drawn; // the cells, without the last gap
    };
    // With x = 10, alignment 0 starts at x, 1 centres in the width and 2 ends at its right edge.
    // The gap after the last cell counts when the text is placed but leaves no ink, so "88:88"
    // measures 54 and draws 52.
    const Case cases[] = {
        {"88:88", false, 2, 60, QRect(16, 2, 52, 19)}, // 4 x 12 + 6 = 54, from x + 6
        {"88:88", false, 1, 60, QRect(13, 2, 52, 19)}, // centred: from x + 3
        {"88:88", false, 1, 61, QRect(13, 2, 52, 19)}, // 3.5 cut to 3
        {"88:88", false, 1, 50, QRect(8, 2, 52, 19)},  // wider than the width: x - 2
        {"88:88", false, 0, 60, QRect(10, 2, 52, 19)},
        {"1a2", false, 0, 0, QRect(10, 2, 22, 19)},   // the letter takes no room
        {"12:3", true, 0, 0, QRect(10, 2, 31, 16)},   // 3 x 9 + 5 = 32
        {"", false, 0, 0, QRect()},
    };
    for (const Case& c : cases) {
        // Each case draws on a new white picture, so the box holds the ink of that case alone.
        const Ref<Pocture> picture = filled(120, 30, white);
        const auto context = New<GrophicsCustom>(picture);
        const QString text = QString::fromLatin1(c.text);
        if (c.small)
            imageModul::DrawSmallDigits(context, text, 10, 2, c.alignment, c.width);
        else
            imageModul::DrawDigits(context, text, 10, 2, c.alignment, c.width);
        EXPECT_EQ(drawnBox(picture, white), c.drawn) << c.text << " alignment " << c.alignment << " in " << c.width;
    }
    // "1a2": the 2 follows the 1 with no hole.
    const Ref<Pocture> picture = filled(120, 30, white);
    imageModul::DrawDigits(New<GrophicsCustom>(picture), QStringLiteral("1a2"), 10, 2, 0, 0);
    // The 1 fills x 10 to 19 and the 2 starts one advance later at 10 + 12 = 22, so x 15 and x 27
    // each fall inside one cell.
    EXPECT_EQ(gfxtest::at(picture, 15, 9), digitColour(1));
    EXPECT_EQ(gfxtest::at(picture, 27, 9), digitColour(2));
}

TEST(DigitDrawing, NoTenthsTrimsTimeTexts)
{
    struct Case {
        const char* text;
        const char* trimmed;
    };
    // The flag is global. It is on for the trimming cases and must be put back before the test
    // ends, or later tests would lose their tenths.
    prefmo::uidisables[2] = true;
    // The texts of 4 and 7 characters lose the point and the tenths, while those of 3 and 6
    // characters keep them.
    for (const Case& c : {Case{"12.5", "12"}, Case{"01:23.4", "01:23"}, Case{"1:23.4", "1:23.4"}, Case{"7.5", "7.5"},
                          Case{"", ""}}) {
        // The function changes the text it is given, so each case works on its own QString and
        // keeps c.text for the message.
        QString text = QString::fromLatin1(c.text);
        imageModul::uidisablesdigits(text);
        EXPECT_EQ(text, QString::fromLatin1(c.trimmed)) << c.text;
    }
    prefmo::uidisables[2] = false;
    // With the flag off again, the same text that was cut to "12" above has to come through whole.
    QString untouched = QStringLiteral("12.5");
    imageModul::uidisablesdigits(untouched);
    EXPECT_EQ(untouched, QStringLiteral("12.5"));
}

TEST(DigitDrawing, TimePicturesHoldTwoDigitsOnTheDisplayColour)
{
    solidDigits();
    // The digits and this colour are both set before the pictures are built, because the pictures
    // take their pixels from them.
    MoreGlobals::ListColors[0] = Color{0, 0, 200, 0};
    imageModul::CreateTimePics();
    const auto& pictures = imageModul::TimeDigitPocture;
    struct Case {
        int entry, tens, units;
    };
    // Entry n shows n as two digits with a leading zero: 42 has a 4 with red 90 on the left and a
    // 2 with red 50 on the right, and 7 is drawn as 07.
    for (const Case& c : {Case{7, 0, 7}, Case{42, 4, 2}, Case{99, 9, 9}, Case{0, 0, 0}}) {
        const Ref<Pocture> p = pictures[c.entry]->p();
        // Two cells of 10, each with its gap of 2, give 24. The tens cover x 0 to 9, the gap x 10
        // and 11, and the units start at x 12, which is where the three pixels below are read.
        ASSERT_EQ(p->width(), 24);
        ASSERT_EQ(p->height(), 19);
        EXPECT_EQ(gfxtest::at(p, 0, 9), digitColour(c.tens)) << c.entry;
        EXPECT_EQ(gfxtest::at(p, 12, 0), digitColour(c.units)) << c.entry;
        EXPECT_EQ(gfxtest::at(p, 11, 9), qRgb(0, 0, 200)) << c.entry << ": the gap shows the display colour";
    }
    // Entries 100 and 101 follow the hundred numbers and have the width of the narrow large cells.
    EXPECT_EQ(pictures[100]->width(), 4);
    EXPECT_EQ(pictures[101]->width(), 4);
    // A second build has to fill the same entries again. Pictures added behind the first 102 would
    // show up from entry 102 on.
    imageModul::CreateTimePics();
    for (int i = 102; i <= 201; ++i)
        EXPECT_FALSE(pictures[i]) << i;
}

TEST(SkinLeds, SizesHalvesAndTheHueCache)
{
    skintest::freshSkin();
    const QRgb ground = qRgb(255, 0, 255);
    struct Case {
        bool small, on;
        int size; // the drawn half is size x size at most
    };
    for (const Case& c : {Case{false, false, 14}, Case{false, true, 14}, Case{true, false, 9}, Case{true, true, 9}}) {
        const Ref<Pocture> picture = filled(30, 30, ground);
        imageModul::DrawLed(New<GrophicsCustom>(picture), 3, 4, c.on, 0.441, c.small);
        const QRect box = drawnBox(picture, ground);
        // The LED is drawn at (3, 4), so this checks both its corner and its largest size.
        EXPECT_TRUE(QRect(3, 4, c.size, c.size).contains(box)) << c.small << c.on;
        // Up to four columns may stay unpainted. A null box has width 0, so an LED that draws
        // nothing fails here even at the small size, where the limit is 9 - 4 = 5.
        EXPECT_GE(box.width(), c.size - 4) << c.small << c.on;
    }
    // One full-size copy per key: the hue, plus 1 when small.
    ASSERT_TRUE(imageModul::HuedPocturesDict);
    // Four draws leave two entries: on and off share a copy, while the two sizes have one each.
    // The small key is 0.441 + 1 = 1.441.
    EXPECT_EQ(imageModul::HuedPocturesDict->Count(), 2);
    EXPECT_TRUE(imageModul::HuedPocturesDict->HasKey(1.441));
    EXPECT_TRUE(imageModul::HuedPocturesDict->HasKey(0.441));
    // The copy under the small key is 14 wide although the small LED covers at most 9 pixels.
    EXPECT_EQ(imageModul::HuedPocturesDict->Value(1.441).ObjectValue<Pocture>()->width(), 14);

    // Lit and unlit differ.
    const Ref<Pocture> off = filled(20, 20, ground), on = filled(20, 20, ground);
    imageModul::DrawLed(New<GrophicsCustom>(off), 0, 0, false, 0.0, false);
    imageModul::DrawLed(New<GrophicsCustom>(on), 0, 0, true, 0.0, false);
    EXPECT_NE(gfxtest::pixelsOf(off), gfxtest::pixelsOf(on));
}

TEST(StarRating, TwentyPointsPerStar)
{
    skintest::freshSkin();
    imageModul::UpdateSkin();
    struct Case {
        std::int64_t rating;
        bool showAll;
        int drawn;
    };
    // The number of stars is the rating divided by 20, cut down and held at 5: 99 gives 4, and 150
    // would give 7 but gives 5. With showAll the unfilled stars leave ink too, so all five count.
    for (const Case& c : {Case{0, false, 0}, Case{19, false, 0}, Case{20, false, 1}, Case{99, false, 4},
                          Case{100, false, 5}, Case{150, false, 5}, Case{0, true, 5}, Case{40, true, 5}}) {
        const Ref<Pocture> picture = filled(80, 20, white);
        const auto context = New<GrophicsCustom>(picture);
        context->ForeColor(Color{0, 0, 0, 0});
        Globals::DrawStarRating(context, 0, 3, c.rating, c.showAll, false);
        int drawn = 0;
        // The stars stand 14 pixels apart, so five of them take 70 of the 80 columns. Each strip
        // with some ink adds one.
        for (int star = 0; star < 5; ++star)
            drawn += inkedWithin(picture, QRect(star * 14, 0, 14, 20));
        EXPECT_EQ(drawn, c.drawn) << "rating " << c.rating << (c.showAll ? " showing all" : "");
    }
    // Filled and empty stars differ.
    const Ref<Pocture> one = filled(80, 20, white), all = filled(80, 20, white);
    for (const auto& [picture, showAll] : {std::pair{one, false}, std::pair{all, true}}) {
        const auto context = New<GrophicsCustom>(picture);
        context->ForeColor(Color{0, 0, 0, 0});
        Globals::DrawStarRating(context, 0, 3, 20, showAll, false);
    }
    // Rating 20 fills the first star in both pictures. The second place stays blank without
    // showAll and gets an unfilled star with it.
    EXPECT_EQ(gfxtest::pixelsOf(one).copy(0, 0, 14, 20), gfxtest::pixelsOf(all).copy(0, 0, 14, 20));
    EXPECT_NE(gfxtest::pixelsOf(one).copy(14, 0, 14, 20), gfxtest::pixelsOf(all).copy(14, 0, 14, 20));
}

TEST(BevelFill, CacheKeysAndTheNarrowLimit)
{
    skintest::freshSkin();
    imageModul::UpdateSkin();
    // A new dictionary makes the counts below start at 0, whatever was cached by earlier drawing.
    Globals::BevelCacheDict = New<platform::Dictionary>();
    const Ref<Pocture> picture = filled(60, 60, white);
    const auto context = New<GrophicsCustom>(picture);
    context->ForeColor(Color{90, 120, 150, 0});
    Globals::BevelFillRect(context, 0, 0, 3, 20, true, false, false);
    EXPECT_EQ(Globals::BevelCacheDict->Count(), 0) << "3 wide is made anew each time";
    // Width 4 is the narrowest that is kept, so this call makes the first entry.
    Globals::BevelFillRect(context, 0, 0, 4, 20, true, false, false);
    EXPECT_EQ(Globals::BevelCacheDict->Count(), 1);
    // The sides are swapped and the colour and flags are the same, so the key matches and the
    // count stays at 1.
    Globals::BevelFillRect(context, 0, 0, 20, 4, true, false, false);
    EXPECT_EQ(Globals::BevelCacheDict->Count(), 1) << "a 4 x 20 bevel serves 20 x 4";
    EXPECT_NE(gfxtest::at(picture, 2, 10), white) << "the bevel is drawn";

    // Colours and flags never share a key (they did when the key was the
    // colour plus the size plus 4200, 7400 and 9994 per flag).
    const auto key = [](std::uint32_t rgb, int w, int h, bool b1, bool b2, bool b3) {
        return Globals::bevelCacheKey(Color::FromInteger(rgb), w, h, b1, b2, b3);
    };
    EXPECT_EQ(key(0x102030, 10, 20, true, false, false), key(0x102030, 20, 10, true, false, false));
    struct Pair {
        // A key may be absent, so both are checked before they are dereferenced.
        std::optional<std::int64_t> a, b;
    };
    // Simply added up with the figures above, the first pair would meet at 4200 + 20 = 0 + 20 +
    // 4200, and the second at 1 + 20 = 0 + 21. The fourth does the same at the top of the colour
    // range.
    for (const Pair& p : {Pair{key(4200, 10, 10, false, false, false), key(0, 10, 10, true, false, false)},
                          Pair{key(1, 10, 10, false, false, false), key(0, 11, 10, false, false, false)},
                          Pair{key(0, 10, 10, true, true, false), key(0, 10, 10, false, false, true)},
                          Pair{key(0xFFFFFF, 10, 10, false, false, false), key(0xFFFFFE, 11, 10, false, false, false)},
                          Pair{key(0, 10, 10, false, true, false), key(0, 10, 10, false, false, false)}}) {
        ASSERT_TRUE(p.a && p.b);
        EXPECT_NE(*p.a, *p.b);
    }
}
