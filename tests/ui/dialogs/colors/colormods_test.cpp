// The colour arithmetic every list, menu and display derives its shades
// with, and the cached text shades, against values worked out by hand.
#include "tests/ui/dialogs/colors/colourtest.h"

using colourtest::rgb;
using platform::Color;

namespace {

// Compares the results of the Colormods mixing functions with expected colours, and checks when
// the text shades pick up a changed list. A Mixed row holds a result already computed while the
// table is built, so the loop only compares. These are plain tests without the window fixture, so
// the one that changes MoreGlobals::ListColors restores it itself.
struct Mixed {
    const char* what;
    Color result;
    Color expected;
};

TEST(ColourArithmetic, MixesChannelByChannelTruncatingAndDropsAlpha)
{
    const Color three = rgb(3, 3, 3);
    const Color a = rgb(200, 100, 50);
    const Color b = rgb(10, 20, 30);
    // Built directly because rgb sets alpha to 0.
    const Color withAlpha{255, 0, 1, 200};
    // Truncation decides the numbers: 255 and 0 average 127.5 and give 127; 255 x 0.3 = 76.5 gives
    // 76, and 255 x 0.7 = 178.5 gives 178.
    const Mixed cases[] = {
        {"mean of (255,0,1) and black", Colormods::JoinColors(rgb(255, 0, 1), rgb(0, 0, 0)), rgb(127, 0, 0)},
        {"a colour joined with itself", Colormods::JoinColors(a, a), a},
        // 3 x 0.3 + 3 x 0.7 comes out just below 3.
        {"Mix2Colors of 3 with itself at 0.3", Colormods::Mix2Colors(three, three, 0.3), rgb(2, 2, 2)},
        {"MixColors of 3 with itself at 0.3 and 0.7", Colormods::MixColors(three, three, 0.3, 0.7), rgb(2, 2, 2)},
        {"weighted 0.5 leaves a colour with itself", Colormods::Mix2Colors(a, a, 0.5), a},
        {"weight 1 gives the first", Colormods::Mix2Colors(a, b, 1.0), a},
        {"weight 0 gives the second", Colormods::Mix2Colors(a, b, 0.0), b},
        {"red and blue at 0.3", Colormods::JoinColors(rgb(255, 0, 0), rgb(0, 0, 255), 0.3), rgb(76, 0, 178)},
        {"alpha in JoinColors", Colormods::JoinColors(withAlpha, rgb(0, 0, 0)), rgb(127, 0, 0)},
        {"alpha in Mix2Colors", Colormods::Mix2Colors(withAlpha, withAlpha, 0.5), rgb(255, 0, 1)},
        {"alpha in MixColors", Colormods::MixColors(withAlpha, rgb(0, 0, 0), 1.0, 0.0), rgb(255, 0, 1)},
    };
    for (const Mixed& c : cases) {
        SCOPED_TRACE(c.what);
        // Channel by channel, so a failure names the channel that is off.
        EXPECT_EQ(c.result.red, c.expected.red);
        EXPECT_EQ(c.result.green, c.expected.green);
        EXPECT_EQ(c.result.blue, c.expected.blue);
        EXPECT_EQ(c.result.alpha, 0);
    }
}

TEST(ColourArithmetic, TextShadesComeFromTheCachedDisplayAndTextColours)
{
    const auto saved = MoreGlobals::ListColors;
    MoreGlobals::ListColors[0] = rgb(0, 0, 0);
    MoreGlobals::ListColors[6] = rgb(255, 255, 255);
    // Fills the cache from entries 0 and 6, which must be set first.
    Colormods::LoadColors();
    EXPECT_EQ(Colormods::GetTextColor50(), rgb(127, 127, 127));
    // 63 is 127 averaged with black once more and cut; a third of 255 would be 85.
    EXPECT_EQ(Colormods::GetTextColor33(), rgb(63, 63, 63));
    // The list changes; the cached shades wait for the next LoadColors.
    MoreGlobals::ListColors[0] = rgb(40, 40, 40);
    // This getter reads the list directly, so it follows the change at once.
    EXPECT_EQ(Colormods::GetDisplayColortc(), rgb(40, 40, 40));
    EXPECT_EQ(Colormods::GetTextColor50(), rgb(127, 127, 127));
    MoreGlobals::ListColors = saved;
    // Reloads the cache from the restored list, so later tests don't get this test's shades.
    Colormods::LoadColors();
}

} // namespace
