// Display backgrounds: the display colour, the light mask's text colour and
// the rounded cut of the picture's own mask.
#include "base/globals/skincolors.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/uigrophicsrender.h"

#include <gtest/gtest.h>

using gfxtest::at;
using gfxtest::filled;
using gfxtest::opacity;
using platform::New;
using platform::Ref;

namespace {

// The picture as drawn over a light grey background.
QImage overGrey(const Ref<Pocture>& picture)
{
    // The backing is opaque and of the picture's own size, so cut corners show up as grey in the
    // saved image. QImage shares its data by reference count, so the returned image outlives the
    // backing picture.
    const Ref<Pocture> back = filled(picture->width(), picture->height(), qRgb(200, 200, 200));
    back->Grophics()->DrawPicture(picture, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return back->pv->image();
}

} // namespace

TEST(DisplayPicture, RoundedCornersFromTheHeightAndRoundness)
{
    const Ref<Pocture> display = uiGrophicsrender::CreateDisplay(233, 76, 6, 0, nullptr);
    EXPECT_EQ(display->width(), 233);
    EXPECT_EQ(display->height(), 76);
    // The list colour's integer needs full alpha added before it can equal an opaque QRgb.
    EXPECT_EQ(at(display, 100, 40), MoreGlobals::ListColors[0].ToInteger() | 0xFF000000u);
    EXPECT_EQ(opacity(display, 100, 40), 255) << "grey level 0 is opaque";
    // Corners of 76 / 5 = 15: the rounding reaches 4 pixels along the edge.
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {0, 4}, {232, 0}, {228, 0}, {0, 75}, {232, 75}})
        EXPECT_EQ(opacity(display, x, y), 0) << x << "," << y;
    // The right edge mirrors the left: with 232 as the last column, 228 matches 4 and is cut,
    // while 227 matches 5 and stays.
    for (const auto& [x, y] : {std::pair{5, 0}, {0, 5}, {7, 0}, {227, 0}, {116, 0}, {0, 38}})
        EXPECT_EQ(opacity(display, x, y), 255) << x << "," << y;

    // The corner sizes fit the height divided by 11 less the roundness: 76 / 5 = 15 for 6, 60 / 11
    // = 5 for 0, and here 25 / 1 = 25, the full height. Row 12 is the middle of 25, where the
    // rounded end reaches the left edge.
    const Ref<Pocture> pill = uiGrophicsrender::CreateDisplay(90, 25, 10, 0, nullptr);
    EXPECT_EQ(opacity(pill, 3, 0), 0) << "roundness 10 rounds the ends over the whole height";
    EXPECT_EQ(opacity(pill, 0, 12), 255);
    const Ref<Pocture> small = uiGrophicsrender::CreateDisplay(100, 60, 0, 0, nullptr);
    EXPECT_EQ(opacity(small, 2, 0), 255) << "roundness 0: corners of 60 / 11 = 5";
    EXPECT_EQ(opacity(small, 0, 0), 0);

    // The grey level works against opacity: the point (100, 40), opaque at level 0, vanishes along
    // with the corners.
    const Ref<Pocture> hidden = uiGrophicsrender::CreateDisplay(233, 76, 6, 1.0, nullptr);
    for (const auto& [x, y] : {std::pair{0, 0}, {100, 40}, {232, 75}})
        EXPECT_EQ(opacity(hidden, x, y), 0) << "grey level 1 is fully transparent";
    // A size of zero still gives a picture one pixel wide.
    const Ref<Pocture> tiny = uiGrophicsrender::CreateDisplay(0, 0, 6, 0, nullptr);
    EXPECT_EQ(tiny->width(), 1);

    guitest::saveScreen("ui-gfx", "display-233x76", overGrey(display));
    guitest::saveScreen("ui-gfx", "display-233x76-mask", display->mask()->pv->image());
    guitest::saveScreen("ui-gfx", "display-90x25-roundness10", overGrey(pill));
}

TEST(DisplayPicture, TheLightMaskBringsInTheTextColourWhereItIsDark)
{
    // A light mask half the display's size: black left half, white right half.
    const Ref<Pocture> light = filled(100, 30, qRgb(255, 255, 255));
    // No colour is set first, so the black half relies on the default drawing colour.
    light->Grophics()->FillRect(0, 0, 50, 30);
    // The mask is stretched by two each way, so display point (50, 30) reads mask point (25, 15)
    // in the black half, and (150, 30) reads (75, 15) in the white half, which leaves the
    // background as it was.
    const Ref<Pocture> display = uiGrophicsrender::CreateDisplay(200, 60, 6, 0, New<giffext>(light));
    const QRgb text = MoreGlobals::ListColors[1].ToInteger() | 0xFF000000u;
    const QRgb background = MoreGlobals::ListColors[0].ToInteger() | 0xFF000000u;
    EXPECT_EQ(at(display, 50, 30), text) << "stretched: dark over the left half";
    EXPECT_EQ(at(display, 150, 30), background);
    guitest::saveScreen("ui-gfx", "display-lightmask", overGrey(display));
}
