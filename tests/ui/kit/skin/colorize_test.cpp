// Recolouring pictures and skin pictures to a hue and saturation.
#include "platform/gui/colorhsv.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/colorize.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <QColor>

#include <gtest/gtest.h>

using gfxtest::at;
using gfxtest::filled;
using platform::New;
using platform::Ref;

// Fills small pictures with one colour, runs them through the recolouring functions of Globals and
// reads single pixels back, after checking the hue and value arithmetic on plain colours. Similar
// expectations are put to a bare Pocture and to a giffext that wraps one. Null input, where it is
// tried, gives a null result. The last test flips the global imageModul::noColorize and must put
// it back, or later tests in the process would get their pictures back unchanged.
TEST(Colour, HueSaturationAndValue)
{
    EXPECT_EQ(platform::Hue({90, 90, 90, 0}), 0.0) << "a grey has no hue";
    EXPECT_NEAR(platform::Hue({0, 0, 255, 0}), 2.0 / 3.0, 1e-3);
    EXPECT_DOUBLE_EQ(platform::Value({0, 0, 255, 0}), 1.0);
    EXPECT_EQ(platform::HSV(0, 1.8, -0.5), (platform::Color{0, 0, 0, 0})) << "limited, not invalid";
    EXPECT_EQ(platform::HSV(0, 1.3, 0.5), platform::HSV(0, 1.0, 0.5));
}

TEST(Colorize, PixelsKeepTheirValueAndTakeTheHue)
{
    // The value of a colour is its largest channel: grey 128 at hue 0 and full saturation keeps
    // 128 in red and drops the others to 0, while pure blue at saturation 0 turns white because
    // its value is 1.
    const struct {
        QRgb in;
        double hue, saturation;
        QRgb out;
    } cases[] = {
        {qRgb(128, 128, 128), 0.0, 1.0, qRgb(128, 0, 0)},
        {qRgb(0, 0, 255), 0.0, 0.0, qRgb(255, 255, 255)},
        {qRgb(0, 0, 0), 0.5, 1.0, qRgb(0, 0, 0)},
        {qRgb(255, 255, 255), 1.0 / 3.0, 1.0, qRgb(0, 255, 0)},
    };
    for (const auto& c : cases) {
        const Ref<Pocture> result = Globals::Colorize(filled(3, 3, c.in), c.hue, c.saturation);
        EXPECT_EQ(at(result, 1, 1), c.out) << std::hex << c.in;
    }
    EXPECT_FALSE(Globals::Colorize(Ref<Pocture>(), 0, 1));
}

TEST(Colorize, DarkeningStaysAValidColourPastTheEnds)
{
    // Saturation 0.5 plus 0.8 would be 1.3; it is limited to 1.
    const Ref<Pocture> source = filled(2, 2, qRgb(200, 100, 100));
    const Ref<Pocture> result = Globals::ColorizeAndDarken(source, 0.0, 0.8, 0.0, 0.0);
    EXPECT_EQ(at(result, 0, 0), qRgb(200, 0, 0));
    // An added saturation of 0 leaves the source's (200 - 100) / 200 = 0.5, so the two low
    // channels are 100 and blue gets the 200.
    const Ref<Pocture> kept = Globals::ColorizeAndDarken(source, 2.0 / 3.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(at(kept, 0, 0), qRgb(100, 100, 200)) << "its own saturation, the given hue";
    // The source's value is 200 / 255, about 0.78; taking 1.5 away would leave it below 0.
    const Ref<Pocture> dark = Globals::ColorizeAndDarken(source, 0.0, 0.0, 1.5, 0.0);
    EXPECT_EQ(at(dark, 0, 0), qRgb(0, 0, 0)) << "value limited at 0";
}

TEST(Colorize, SkinPicturesAndTheSwitchThatTurnsItOff)
{
    auto skin = New<giffext>(filled(4, 4, qRgb(128, 128, 128)));
    skin->name = "dsourceicon";
    const Ref<giffext> coloured = Globals::Colorize(skin, 0.0, 1.0);
    EXPECT_EQ(coloured->name, "dsourceicon");
    EXPECT_EQ(at(coloured->pv(), 1, 1), qRgb(128, 0, 0));
    const Ref<giffext> set = Globals::SetHueSaturation(skin, 0.0, 1.0);
    EXPECT_EQ(at(set->p(), 1, 1), qRgb(128, 0, 0));
    // A giffext without a picture counts as empty input.
    EXPECT_FALSE(Globals::SetHueSaturation(New<giffext>(), 0.0, 1.0));
    EXPECT_FALSE(Globals::Colorize(Ref<giffext>(), 0.0, 1.0));

    imageModul::noColorize = true;
    const Ref<Pocture> source = filled(2, 2, qRgb(1, 2, 3));
    EXPECT_EQ(Globals::Colorize(source, 0.0, 1.0), source);
    EXPECT_EQ(Globals::ColorizeAndDarken(source, 0.0, 1.0, 0.0, 0.0), source);
    EXPECT_EQ(Globals::SetHueSaturation(skin, 0.0, 1.0), skin);
    EXPECT_EQ(Globals::Colorize(skin, 0.0, 1.0)->pv(), skin->p()) << "shared, not copied";
    imageModul::noColorize = false;
}
