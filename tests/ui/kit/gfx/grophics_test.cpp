// The graphics wrapper and the picture wrapper: the modified flag, picture
// drawing with its own sizes, scale and interface zoom, the text measures,
// and masks.
#include "platform/gui/graphics.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/giffext.h"

#include <gtest/gtest.h>

#include <functional>

using gfxtest::at;
using gfxtest::filled;
using gfxtest::inked;
using platform::Ref;

TEST(Grophics, OnlyDrawingRaisesModified)
{
    // In the point lists the first element is not a coordinate: {0, 4} holds half a point and
    // draws nothing, while {0, 4, 4} holds the point (4, 4). Setting a pixel does not raise the
    // flag although it changes the picture, so modified() cannot be used to notice such writes.
    const struct {
        const char* what;
        std::function<void(Grophics&)> act;
        bool raises;
    } cases[] = {
        {"a colour", [](Grophics& g) { g.ForeColor({1, 2, 3, 0}); }, false},
        {"a pixel", [](Grophics& g) { g.Pixel(1, 1, {1, 2, 3, 0}); }, false},
        {"a font and size", [](Grophics& g) { g.TextFont("Geneva"), g.TextSize(14); }, false},
        {"a pen", [](Grophics& g) { g.PenWidth(2), g.PenHeight(2); }, false},
        {"no picture", [](Grophics& g) { g.DrawPicture(Ref<Pocture>(), 0, 0, 5, 5, 0, 0, 5, 5); }, false},
        {"a skin picture without picture",
         [](Grophics& g) { g.DrawPicture(platform::New<giffext>(), 0, 0, 5, 5, 0, 0, 5, 5); }, false},
        {"a point list without a whole point", [](Grophics& g) { g.DrawPolygonTC({0, 4}); }, false},
        {"a point list of one point", [](Grophics& g) { g.DrawPolygonTC({0, 4, 4}); }, true},
        {"a fill", [](Grophics& g) { g.FillRect(0, 0, 1, 1); }, true},
        {"a text", [](Grophics& g) { g.DrawString("x", 0, 10); }, true},
    };
    for (const auto& c : cases) {
        // Each case gets a new picture, since a flag raised by one case would spill into the next.
        // The background is filled straight into the image and not through the wrapper, so the
        // flag is still down when the case starts.
        const Ref<Pocture> picture = filled(20, 20, qRgb(255, 255, 255));
        Grophics& g = *picture->Grophics();
        c.act(g);
        EXPECT_EQ(g.modified(), c.raises) << c.what;
    }
}

TEST(Grophics, DrawsPicturesAtTheirOwnSizeAndScale)
{
    const Ref<Pocture> source = filled(100, 10, qRgb(0, 0, 0));
    // A width or height of -10000 stands for the picture's own. In the first row 100 x 2 = 200 and
    // x goes from 5 to 10. In the third, 30 pixels start at -4, so 4 are cut off and 26 remain
    // visible from column 0.
    const struct {
        const char* what;
        std::int64_t x, width;
        double scale;
        bool keep, noScale;
        QRect drawn;
    } cases[] = {
        {"-10000 is the own width, taken before the scale", 5, -10000, 2.0, false, false, QRect(10, 0, 200, 20)},
        {"1.5 truncates 4.5 to 4", 3, 20, 1.5, false, false, QRect(4, 0, 30, 15)},
        {"and -4.5 toward zero to -4", -3, 20, 1.5, false, false, QRect(0, 0, 26, 15)},
        {"keep position scales the size only", 3, 20, 2.0, true, false, QRect(3, 0, 40, 20)},
        {"no scale changes nothing", 3, 20, 3.0, false, true, QRect(3, 0, 20, 10)},
    };
    for (const auto& c : cases) {
        // The target is wide enough for the largest case, which reaches column 209; a narrower one
        // would crop the ink and hide a wrong width.
        const Ref<Pocture> target = filled(300, 40, qRgb(255, 255, 255));
        target->Grophics()->DrawPicture(source, c.x, 0, c.width, -10000, 0, 0, -10000, -10000, c.scale, c.keep,
                                        c.noScale);
        EXPECT_EQ(inked(target), c.drawn) << c.what;
    }
    // The target size is given and the source size is the picture's own, so 100 x 10 is halved in
    // width and doubled in height.
    const Ref<Pocture> squeezed = filled(100, 40, qRgb(255, 255, 255));
    squeezed->Grophics()->DrawPicture(source, 0, 0, 50, 20, 0, 0, -10000, -10000);
    EXPECT_EQ(inked(squeezed), QRect(0, 0, 50, 20)) << "the whole picture squeezed into 50 x 20";
}

// DrawPicture_GZ multiplies position and size: 10 becomes 20 and 30 becomes 60. DrawPicture_GZSc
// multiplies the size only and leaves the picture at 10, for callers whose position is already
// zoomed.
TEST(Grophics, TheZoomFormsFollowTheInterfaceZoom)
{
    gfxtest::Zooms zoom(2.0, 1.0);
    const Ref<Pocture> source = filled(30, 30, qRgb(0, 0, 0));
    auto skin = platform::New<giffext>(source);
    // The plain and the skin picture overloads go through the same numbers, so a change to one
    // that is not made to the other shows up here.
    for (const bool skinForm : {false, true}) {
        const Ref<Pocture> gz = filled(200, 200, qRgb(255, 255, 255));
        const Ref<Pocture> gzsc = filled(200, 200, qRgb(255, 255, 255));
        if (skinForm) {
            gz->Grophics()->DrawPicture_GZ(skin, 10, 10, 30, 30, 0, 0, 30, 30);
            gzsc->Grophics()->DrawPicture_GZSc(skin, 10, 10, 30, 30, 0, 0, 30, 30);
        } else {
            gz->Grophics()->DrawPicture_GZ(source, 10, 10, 30, 30, 0, 0, 30, 30);
            gzsc->Grophics()->DrawPicture_GZSc(source, 10, 10, 30, 30, 0, 0, 30, 30);
        }
        EXPECT_EQ(inked(gz), QRect(20, 20, 60, 60)) << skinForm;
        EXPECT_EQ(inked(gzsc), QRect(10, 10, 60, 60)) << skinForm;
    }
}

TEST(Grophics, MeasuresAreWholeNumbers)
{
    const Ref<Pocture> picture = filled(10, 10, qRgb(255, 255, 255));
    Grophics& g = *picture->Grophics();
    // The fractional size is set on the platform graphics below the wrapper. Reading it back
    // truncates, so 12.9 reads 12 and not 13.
    g.g->SetTextSize(12.9f);
    EXPECT_EQ(g.TextSize(), 12);
    // The size is set to a whole 12 before measuring, so that both widths compared below are taken
    // with the same font size.
    g.TextSize(12);
    const QString text = QStringLiteral("Interface");
    EXPECT_EQ(g.StringWidth(text), std::int64_t(g.g->StringWidth(text)));
    EXPECT_GT(g.TextHeight(), g.TextAscent());
    EXPECT_EQ(g.Width(), 10);
}

TEST(Grophics, AClipIsAnIndependentWrapper)
{
    const Ref<Pocture> picture = filled(40, 40, qRgb(255, 255, 255));
    // A clip has its own origin and bounds: its (0, 0) is (10, 10) of the picture, and the 100 x
    // 100 fill is cut to the clip's 5 x 5.
    const Ref<Grophics> clip = picture->Grophics()->Clip(10, 10, 5, 5);
    clip->FillRect(0, 0, 100, 100);
    EXPECT_TRUE(clip->modified());
    // The pixels are shared but the modified flag is not, so code that watches the picture's own
    // wrapper does not learn of drawing done through a clip.
    EXPECT_FALSE(picture->Grophics()->modified());
    EXPECT_EQ(inked(picture), QRect(10, 10, 5, 5));
}

TEST(Pocture, TheMaskIsMadeOnceAndHasAWrapperOfItsOwn)
{
    // A null platform picture gives a null wrapper rather than one around nothing.
    EXPECT_FALSE(pocturemodule::NewPocture(Ref<platform::Picture>()));
    const Ref<Pocture> picture = filled(8, 8, qRgb(0, 0, 255));
    EXPECT_EQ(picture->Grophics(), picture->Grophics());
    // This has to be asked before mask(), which makes the mask on its first call and returns that
    // same object from then on.
    EXPECT_FALSE(picture->hasMask());
    const Ref<Pocture> mask = picture->mask();
    EXPECT_TRUE(picture->hasMask());
    EXPECT_EQ(picture->mask(), mask);
    EXPECT_NE(mask->Grophics(), picture->Grophics());
    EXPECT_TRUE(mask->Grophics()->ismask);
    EXPECT_FALSE(picture->Grophics()->ismask);
    // A mask has no mask of its own, which ends the chain at one level.
    EXPECT_EQ(mask->maskv, nullptr);
    EXPECT_EQ(picture->maskv, picture->pv->Mask());

    // White in a mask means transparent, as opacity is 255 minus the grey. Columns 0 to 3 are
    // painted white; the rest keeps the black a new mask starts with and so stays opaque.
    mask->Grophics()->ForeColor({255, 255, 255, 0});
    mask->Grophics()->FillRect(0, 0, 4, 8);
    EXPECT_TRUE(mask->Grophics()->modified());
    EXPECT_FALSE(picture->Grophics()->modified());
    // ApplyMask() lowers the mask wrapper's modified flag and leaves the pixels as they are:
    // column 1 still has opacity 0 afterwards.
    picture->ApplyMask();
    EXPECT_FALSE(mask->Grophics()->modified());
    EXPECT_EQ(gfxtest::opacity(picture, 1, 1), 0) << "ApplyMask changes no pixel";

    // Both halves are checked on a white target: column 1 lies under the white part of the mask
    // and keeps the target's white, column 6 lies under the black part and receives the blue.
    const Ref<Pocture> target = filled(8, 8, qRgb(255, 255, 255));
    target->Grophics()->DrawPicture(picture, 0, 0, 8, 8, 0, 0, 8, 8);
    EXPECT_EQ(at(target, 1, 1), qRgb(255, 255, 255)) << "white in the mask is transparent";
    EXPECT_EQ(at(target, 6, 1), qRgb(0, 0, 255));
}
