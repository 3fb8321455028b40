// Making pictures and their masks: the default depth and size floor, scaled
// copies, grey mask levels, the mask operations of the skin, and the cache
// of drawn masked pictures.
#include "tests/support/guiapp.h"
#include "platform/exceptions.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skinmanager/initprefs.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturemasks.h"

#include <gtest/gtest.h>

using gfxtest::at;
using gfxtest::black;
using gfxtest::filled;
using gfxtest::opacity;
using gfxtest::white;
using platform::New;
using platform::Ref;

namespace {

// Creates small pictures, gives them masks and checks what shows through. In a mask black lets the
// picture show and white hides it, with greys in between; maskOf builds such masks from a
// predicate. Results are read either as the coverage at one point, through gfxtest::opacity, or as
// final colours, through overWhite, which draws the picture on a white backing so that hidden
// parts come out white. The creation test changes the global imageModul::bitdepth and has to
// restore it.
QImage overWhite(const Ref<Pocture>& picture)
{
    const Ref<Pocture> back = filled(picture->width(), picture->height(), white);
    back->Grophics()->DrawPicture(picture, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return back->pv->image();
}

// A mask picture (grey) black where the predicate holds, white elsewhere.
template <class Black> Ref<Pocture> maskOf(int width, int height, Black black_)
{
    // Starting from white means that pixels the predicate leaves out stay hidden when the result
    // serves as a mask.
    const Ref<Pocture> m = filled(width, height, white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (black_(x, y))
                m->pv->SetPixel(x, y, {0, 0, 0, 0});
    return m;
}

} // namespace

TEST(PictureCreation, SizesDepthsAndCopies)
{
    const Ref<Pocture> none = Globals::DNewPocture(0, 0);
    EXPECT_EQ(none->width(), 1);
    EXPECT_EQ(none->height(), 1);
    EXPECT_EQ(at(none, 0, 0), white) << "new pictures are white";
    // Each side is raised to 1 by itself: -5 becomes 1 while the valid height of 3 is kept.
    const Ref<Pocture> narrow = Globals::DNewPocture(-5, 3);
    EXPECT_EQ(narrow->width(), 1);
    EXPECT_EQ(narrow->height(), 3);
    EXPECT_EQ(none->Depth(), 32);
    // The default depth follows this global, so it is saved here and restored after the depth
    // checks; later tests would otherwise create 8-bit pictures.
    const std::int64_t saved = imageModul::bitdepth;
    imageModul::bitdepth = 8;
    EXPECT_EQ(Globals::DNewPocture(4, 4)->Depth(), 8);
    // An explicit depth wins over the global one.
    EXPECT_EQ(Globals::newPocturev(4, 4, 32)->Depth(), 32);
    EXPECT_EQ(imageModul::dnewPoctureve(4, 4)->Depth(), 32) << "pixel editing below 16 bits is 32-bit";
    imageModul::bitdepth = saved;

    const Ref<Pocture> masked = filled(40, 20, black);
    masked->mask()->Grophics()->FillRect(0, 0, 40, 20);
    // Only the size is taken from the given picture: the new one has neither its black pixels nor
    // its mask.
    const Ref<Pocture> same = Globals::DNewPocture(masked);
    EXPECT_EQ(same->width(), 40);
    EXPECT_FALSE(same->hasMask());
    EXPECT_EQ(at(same, 5, 5), white);
    EXPECT_THROW(Globals::DNewPocture(Ref<Pocture>()), platform::MissingObjectException);

    // Keeping the 2 : 1 shape would leave ink of only 10 x 5 in the 10 x 10 picture.
    const Ref<Pocture> squeezed = Globals::ResizePic(filled(100, 50, black), 10, 10);
    EXPECT_EQ(gfxtest::inked(squeezed), QRect(0, 0, 10, 10)) << "squeezed, not letter-boxed";
    EXPECT_EQ(Globals::ResizePic(filled(100, 50, black), 0, 0)->width(), 1);
    EXPECT_FALSE(Globals::ResizePic(nullptr, 5, 5));
    EXPECT_EQ(Globals::Grophicsize(9), 10);
    EXPECT_EQ(Globals::Grophicsize(10), 10);
    EXPECT_EQ(Globals::Grophicsize(11), 11);
    EXPECT_THROW(Globals::openAsPocture(nullptr), platform::MissingObjectException);
}

TEST(Masks, AGreyMaskLevelBlendsAtItsOpacity)
{
    const Ref<Pocture> red = filled(10, 10, qRgb(255, 0, 0));
    // Darker mask levels cover more: 0x77 is 119, and 255 - 119 = 136. Red over white differs only
    // in green and blue, where 255 * (1 - 136 / 255) = 119 is left.
    red->mask()->Grophics()->ForeColor(platform::Color::FromInteger(0x777777));
    Globals::FillEntire(red->mask()->Grophics());
    const QImage blended = overWhite(red);
    EXPECT_EQ(qRed(blended.pixel(5, 5)), 255);
    EXPECT_NEAR(qGreen(blended.pixel(5, 5)), 255 - 136, 1) << "0x777777 covers at 136 / 255";
    guitest::saveScreen("ui-gfx", "mask-grey-777777", blended);
}

TEST(Masks, AMaskRedrawnBetweenTwoDrawsChangesTheSecond)
{
    const Ref<Pocture> blue = filled(10, 10, qRgb(0, 0, 255));
    const Ref<Grophics> mask = blue->mask()->Grophics();
    // This first draw comes before the mask is changed, so a copy kept from it would show up as a
    // stale result below.
    EXPECT_EQ(overWhite(blue).pixel(2, 2), qRgb(0, 0, 255));
    mask->ForeColor({255, 255, 255, 0});
    mask->FillRect(0, 0, 5, 10);
    EXPECT_EQ(overWhite(blue).pixel(2, 2), white) << "the drawn copy follows the mask";
    blue->mask()->pv->SetPixel(2, 2, {0, 0, 0, 0});
    EXPECT_EQ(overWhite(blue).pixel(2, 2), qRgb(0, 0, 255)) << "and single mask pixels";
    blue->Grophics()->ForeColor({0, 255, 0, 0});
    blue->Grophics()->FillRect(0, 0, 10, 10);
    // (7, 7) lies outside the five columns hidden above, so the picture still shows there.
    EXPECT_EQ(overWhite(blue).pixel(7, 7), qRgb(0, 255, 0)) << "and the picture's own pixels";
}

TEST(Masks, RoundMaskCornersAreTransparentAndTheMiddleNearlyOpaque)
{
    const Ref<Pocture> picture = filled(100, 40, qRgb(0, 0, 160));
    Globals::AddRoundMask(picture);
    for (const auto& [x, y] : {std::pair{0, 0}, {99, 0}, {0, 39}, {99, 39}})
        EXPECT_EQ(opacity(picture, x, y), 0) << x << "," << y;
    EXPECT_NEAR(opacity(picture, 50, 20) / 255.0, 0.9, 0.01);
    Globals::AddRoundMask(nullptr);
    guitest::saveScreen("ui-gfx", "mask-round-100x40", overWhite(picture));
}

TEST(Masks, LowerHalfMasksAndMaskedSkinPictures)
{
    const Ref<Pocture> image = filled(32, 64, qRgb(0, 200, 0));
    // (4, 4) of the result reads this mask at (4, 36), which is black and so opaque; (20, 4) reads
    // (20, 36), which is white and so transparent.
    const Ref<Pocture> source = maskOf(32, 64, [](int x, int y) { return y >= 32 && x < 16; });
    const Ref<Pocture> half = Globals::Maskpic2(image, source);
    EXPECT_EQ(half->width(), 32);
    EXPECT_EQ(half->height(), 32);
    EXPECT_EQ(opacity(half, 4, 4), 255) << "the mask is the source's rows from 32 on";
    EXPECT_EQ(opacity(half, 20, 4), 0);
    // The height is halved as an integer, 65 / 2 = 32, and the 1 / 2 = 0 of the next case is
    // raised to 1.
    EXPECT_EQ(Globals::Maskpic2(filled(32, 65, black), source)->height(), 32);
    EXPECT_EQ(Globals::Maskpic2(filled(5, 1, black), source)->height(), 1);
    EXPECT_EQ(opacity(Globals::Maskpic2(image, nullptr), 4, 4), 0) << "no mask source: transparent";
    EXPECT_FALSE(Globals::Maskpic2(nullptr, source));
    guitest::saveScreen("ui-gfx", "mask-lowerhalf-32x32", overWhite(half));

    auto skin = New<giffext>(filled(20, 10, qRgb(200, 0, 0)));
    skin->name = "dlibicon";
    auto shape = New<giffext>(maskOf(20, 10, [](int x, int) { return x >= 10; }));
    const Ref<giffext> masked = Globals::maskpic(skin, shape);
    // Fatal on failure, since the checks after it dereference the result.
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->name, "dlibicon");
    EXPECT_EQ(opacity(masked->p(), 15, 5), 255);
    EXPECT_EQ(opacity(masked->p(), 5, 5), 0);
    EXPECT_FALSE(Globals::maskpic(New<giffext>(), shape));
    EXPECT_FALSE(Globals::maskpic(skin, nullptr));
}

TEST(Masks, CombinedMasksAndTransparencyPictures)
{
    const Ref<Pocture> left = maskOf(20, 10, [](int x, int) { return x < 10; });
    const Ref<Pocture> right = maskOf(20, 10, [](int x, int) { return x >= 10; });
    // The result is black only where both masks are black, so two opposite halves leave nothing.
    const Ref<Pocture> none = Globals::Mask2Mask(left, right);
    EXPECT_TRUE(gfxtest::inked(none).isNull()) << "black in opposite halves: white everywhere";
    EXPECT_FALSE(none->hasMask());
    const Ref<Pocture> itself = Globals::Mask2Mask(left, left);
    EXPECT_EQ(itself->pv->image(), left->pv->image()) << "a mask with itself is that mask";
    EXPECT_FALSE(Globals::Mask2Mask(left, nullptr));

    const Ref<Pocture> icon = maskOf(12, 12, [](int x, int y) { return x > 3 && x < 8 && y > 3 && y < 8; });
    const Ref<Pocture> flat = Globals::TransparencyMask(icon);
    EXPECT_EQ(flat->pv->image(), icon->pv->image()) << "a black-on-white icon stays itself";
    EXPECT_FALSE(flat->hasMask());
    EXPECT_FALSE(Globals::TransparencyMask(nullptr));
    guitest::saveScreen("ui-gfx", "mask-combined-left-left", itself->pv->image());
}
