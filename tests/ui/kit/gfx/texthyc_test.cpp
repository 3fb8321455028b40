// The text height cache: what it measures, when it measures, and its bound.
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/texthyc.h"
#include "ui/kit/skin/textdrawing.h"

#include <gtest/gtest.h>

using gfxtest::filled;
using platform::New;
using platform::Ref;

namespace {

// The cache is shared by the whole program, so it is emptied both before and after a test.
// Otherwise the entry counts checked below would depend on which tests ran earlier.
struct EmptyCache {
    EmptyCache() { textHYCmodule::items.clear(); }
    ~EmptyCache() { textHYCmodule::items.clear(); }
};

} // namespace

TEST(TextHeightCache, CentresTheInkOfTheLineInTheBox)
{
    EmptyCache cache;
    for (const std::int64_t box : {20, 31, 60}) {
        const std::int64_t baseline = textHYCmodule::TextHYC("Geneva", 12, box, false, 1.0);
        const Ref<Pocture> picture = filled(300, box, qRgb(255, 255, 255));
        picture->Grophics()->TextSize(12);
        picture->Grophics()->DrawString("0123456789ABCDEFGHIJ", 0, baseline);
        const QRect ink = gfxtest::inked(picture);
        const int above = ink.top();
        // QRect::bottom() is the last inked row itself, hence the extra 1. An odd remainder cannot
        // be split evenly, so the two margins may differ by one pixel.
        const int below = int(box) - 1 - ink.bottom();
        EXPECT_LE(std::abs(above - below), 1) << "box " << box;
    }
}

TEST(TextHeightCache, MeasuresOncePerKeyAndScaledSizesShareEntries)
{
    EmptyCache cache;
    const std::int64_t measured = textHYCmodule::TextHYC("Geneva", 12, 20, false, 1.5);
    ASSERT_EQ(textHYCmodule::items.size(), 1);
    // 12 x 1.5 = 18 and 20 x 1.5 = 30: the key holds the scaled values, and the scale itself is
    // not part of it.
    const textHYCmodule::TextHYCitem key{"Geneva", 18, 30, false};
    ASSERT_TRUE(textHYCmodule::items.contains(key)) << "size and height are scaled first";
    // A value no measurement would give is planted, so getting it back proves that the entry was
    // read and not measured again.
    textHYCmodule::items[key] = 999;
    EXPECT_EQ(textHYCmodule::TextHYC("Geneva", 12, 20, false, 1.5), 999) << "the second call does not measure";
    EXPECT_EQ(textHYCmodule::TextHYC("Geneva", 18, 30, false, 1.0), 999) << "12 x 1.5 and 18 x 1 share the entry";
    textHYCmodule::items[key] = measured;
    // 11 x 1.25 = 13.75 truncates to 13, and 20 x 1.25 is 25.
    EXPECT_EQ(textHYCmodule::TextHYC("Geneva", 11, 20, false, 1.25),
              textHYCmodule::texthycinternal("Geneva", 13, 25, false)) << "11 x 1.25 is measured at 13";
    textHYCmodule::TextHYC("Geneva", 12, 20, true, 1.5);
    EXPECT_TRUE(textHYCmodule::items.contains({"Geneva", 18, 30, true})) << "each sample has its own entry";
    EXPECT_EQ(textHYCmodule::items.size(), 3);
}

TEST(TextHeightCache, AMissWhenFullStartsAgainFromTheNewEntry)
{
    EmptyCache cache;
    // This fills the cache past its bound, so the next miss has to empty it. A hit on one of these
    // entries must leave the count alone.
    for (int i = 0; i < 10001; ++i)
        textHYCmodule::items.insert({"filler", i, 1, false}, 0);
    textHYCmodule::TextHYC("filler", 5, 1, false, 1.0);
    EXPECT_EQ(textHYCmodule::items.size(), 10001) << "a hit changes nothing";
    // The miss drops the old entries first and then stores its own, which leaves exactly one.
    textHYCmodule::TextHYC("Geneva", 12, 20, false, 1.0);
    EXPECT_EQ(textHYCmodule::items.size(), 1);
}

TEST(TextHeightCache, TheGraphicsAndContextFormsUseTheirFontAndHeight)
{
    EmptyCache cache;
    const Ref<Pocture> picture = filled(50, 40, qRgb(255, 255, 255));
    picture->Grophics()->TextSize(14);
    // A height of -1 stands for the height of the graphics, here 40. The font and size come from
    // the graphics too, so the result equals the explicit call with System, 14 and 40.
    const std::int64_t own = textHYCmodule::TextHYC(picture->Grophics(), -1);
    EXPECT_EQ(own, textHYCmodule::TextHYC("System", 14, 40, false, 1.0));
    const auto context = New<GrophicsCustom>(picture);
    EXPECT_EQ(Globals::textHYC(context, -1), own);
    EXPECT_EQ(Globals::textHYCD(context, 25), Globals::textHYC(context, 25));
    EXPECT_EQ(context->TextHYC(-1, true, 1.0), textHYCmodule::TextHYC("System", 14, 40, true, 1.0));
}
