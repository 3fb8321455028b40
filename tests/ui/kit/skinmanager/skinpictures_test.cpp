// The skin manager's small picture services: buffers and copies, one-colour
// icons, textured backgrounds, display backgrounds, and the zoom
// conversions.
#include "tests/platform/qstring_printer.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "platform/exceptions.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/icontint.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/texturedbk.h"

#include <gtest/gtest.h>

using gfxtest::at;
using gfxtest::black;
using gfxtest::filled;
using gfxtest::white;
using platform::Color;
using platform::Ref;

namespace {

// The picture drawn through its mask over a ground of the colour.
QImage over(const Ref<Pocture>& picture, QRgb ground)
{
    // The ground keeps its colour wherever the mask lets nothing through, so transparent parts can
    // be told from painted ones by comparing with the ground.
    const Ref<Pocture> back = filled(picture->width(), picture->height(), ground);
    back->Grophics()->DrawPicture(picture, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return back->pv->image();
}

} // namespace

TEST(PictureBuffers, ReuseDepthsAndSharing)
{
    skintest::freshSkin();
    EXPECT_FALSE(imageModul::CreateDialogTilePocture(400, 300));
    const Ref<Pocture> buffer = filled(50, 20, white);
    // A buffer that already has the right size is handed back as the same object. One pixel more
    // in either direction is enough to get a new one.
    EXPECT_EQ(imageModul::picCWH(buffer, 50, 20), buffer);
    for (const auto& [w, h] : {std::pair{51, 20}, std::pair{50, 21}}) {
        const Ref<Pocture> other = imageModul::picCWH(buffer, w, h);
        EXPECT_NE(other, buffer);
        EXPECT_EQ(other->width(), w);
        EXPECT_EQ(other->height(), h);
    }
    // With no buffer to reuse and a size of 0 by 0, the result is still a real picture at least
    // one pixel wide.
    const Ref<Pocture> none = imageModul::picCWH(nullptr, 0, 0);
    EXPECT_EQ(none->width(), 1);

    struct Case {
        std::int64_t choice, editDepth;
    };
    // Choice 1 gives 16 bits for new editing pictures, while 2 and 0 both give 32.
    for (const Case& c : {Case{2, 32}, Case{1, 16}, Case{0, 32}}) {
        imageModul::bitdepthiSet(c.choice);
        EXPECT_EQ(imageModul::dnewPoctureve(4, 4)->Depth(), c.editDepth) << c.choice;
    }
    // The same global choice governs conversion. With 2 an 8-bit picture is replaced by a 32-bit
    // one and a 32-bit picture comes back as itself; with 0 even the 8-bit picture is returned
    // unconverted.
    imageModul::bitdepthiSet(2);
    const Ref<Pocture> eight = Globals::newPocturev(4, 4, 8);
    const Ref<Pocture> editable = imageModul::rgbsurfaceav(eight);
    EXPECT_NE(editable, eight);
    EXPECT_EQ(editable->Depth(), 32);
    const Ref<Pocture> full = Globals::newPocturev(4, 4, 32);
    EXPECT_EQ(imageModul::rgbsurfaceav(full), full);
    imageModul::bitdepthiSet(0);
    EXPECT_EQ(imageModul::rgbsurfaceav(eight), eight);

    // A skin picture around a picture shares its pixels; a copy of one
    // without a picture is none, and none fails.
    const Ref<Pocture> shared = filled(8, 8, white);
    const Ref<giffext> wrapped = imageModul::newgiffext(shared);
    // The drawing goes through the wrapper and is read back from the original picture, which
    // proves that both use the same pixels.
    wrapped->Grophics()->ForeColor(Color{0, 0, 0, 0});
    wrapped->Grophics()->FillRect(0, 0, 8, 8);
    EXPECT_EQ(at(shared, 3, 3), black);
    EXPECT_FALSE(imageModul::newgiffext(platform::New<giffext>()));
    EXPECT_THROW(imageModul::newgiffext(Ref<giffext>()), platform::MissingObjectException);
    const Ref<giffext> copy = imageModul::newgiffext(wrapped);
    EXPECT_EQ(copy->width(), 8);
    EXPECT_NE(copy->pv(), shared);

    // A tile stretched over the graphics from (x, y).
    const Ref<Pocture> target = filled(200, 30, white);
    // The tile is only 10 pixels wide but has to cover columns 50 to 199. Column 49 checks that
    // nothing is drawn to the left of x.
    imageModul::DrawPictureHH(target->Grophics(), filled(10, 30, black), 50, 0);
    EXPECT_EQ(at(target, 49, 10), white);
    EXPECT_EQ(at(target, 50, 10), black);
    EXPECT_EQ(at(target, 199, 10), black);
}

TEST(IconTint, TheShapeInOneColour)
{
    skintest::freshSkin();
    // A black cross on white.
    const Ref<Pocture> cross = filled(16, 16, white);
    // The loop draws row 8 and column 8, each across the full 16 pixels.
    for (int i = 0; i < 16; ++i) {
        cross->pv->SetPixel(i, 8, {0, 0, 0, 0});
        cross->pv->SetPixel(8, i, {0, 0, 0, 0});
    }
    const Ref<Pocture> red = imageModul::PoctureToColorMask(cross, Color{200, 0, 0, 0});
    ASSERT_EQ(red->width(), 16);
    // Two grounds are needed: on white alone, a background painted white would look the same as a
    // transparent one. The point (8, 3) lies on the upright bar and (2, 3) on neither bar.
    for (const QRgb ground : {white, qRgb(0, 90, 0)}) {
        const QImage drawn = over(red, ground);
        EXPECT_EQ(drawn.pixel(8, 3), qRgb(200, 0, 0));
        EXPECT_EQ(drawn.pixel(2, 3), ground);
    }
    EXPECT_FALSE(imageModul::PoctureToColorMask(nullptr, Color{}));

    // With false the icon takes skin colour 15, with true it becomes black whatever that colour
    // is.
    MoreGlobals::ListColors[15] = Color{10, 20, 30, 0};
    EXPECT_EQ(over(imageModul::GetIconMask(cross, false), white).pixel(8, 3), qRgb(10, 20, 30));
    EXPECT_EQ(over(imageModul::GetIconMask(cross, true), white).pixel(8, 3), black);
}

TEST(TexturedBackground, StretchedToAFactorOfTheHeight)
{
    skintest::freshSkin();
    MoreGlobals::ListColors[21] = Color{0, 0, 255, 0};
    const Ref<giffext> texture = imageModul::giffe(QStringLiteral("nvcomplayerbk"));
    ASSERT_TRUE(texture && texture->pv());
    // With factor 2 the picture shows the upper half of the texture.
    const Ref<giffext> doubled = imageModul::texturedbk(300, 80, 2);
    // Factor 2 on a height of 80 means the texture is stretched to 300 by 160, of which the result
    // shows rows 0 to 79. The reference is drawn at the full height and cut afterwards.
    const Ref<Pocture> reference = filled(300, 160, white);
    reference->Grophics()->DrawPicture(texture->p(), 0, 0, 300, 160, 0, 0, texture->width(), texture->height(), 1.0,
                                       false, false);
    // Both images are brought to the same format first, so a difference in storage or alpha does
    // not count as a difference in the picture.
    EXPECT_EQ(doubled->pv()->pv->image().convertToFormat(QImage::Format_RGB32),
              reference->pv->image().copy(0, 0, 300, 80).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(imageModul::texturedbk(0, 0, 1)->width(), 1);
    EXPECT_THROW(imageModul::texturedbk(Ref<Pocture>(), 1), platform::MissingObjectException);

    // Without the texture: a plain fill in the panel colour.
    skintest::SkinCopy copy;
    // The texture was already in use above, so the skin is set up afresh after the removal, and
    // the panel colour is set once more after that.
    copy.remove(QStringLiteral("nvcomplayerbk"));
    skintest::freshSkin();
    MoreGlobals::ListColors[21] = Color{0, 0, 255, 0};
    const Ref<giffext> plain = imageModul::texturedbk(40, 20, 1);
    EXPECT_EQ(at(plain->pv(), 20, 10), qRgb(0, 0, 255));
    EXPECT_EQ(at(plain->pv(), 0, 0), qRgb(0, 0, 255));
}

TEST(DisplayPictures, BackgroundsAndBoxes)
{
    skintest::freshSkin();
    MoreGlobals::ListColors[0] = Color{1, 2, 3, 0};
    MoreGlobals::ListColors[3] = Color{4, 5, 6, 0};
    // The colours are loaded once the two entries are in place, before the backgrounds are made.
    Colormods::LoadColors();
    // A size of 0 by 0 still gives a picture one pixel wide. The flag picks the colour: true takes
    // skin colour 3, false takes colour 0.
    const Ref<Pocture> tiny = ProGrophics::CreateDisplayBackground(0, 0, true);
    EXPECT_EQ(tiny->width(), 1);
    EXPECT_EQ(at(tiny, 0, 0), qRgb(4, 5, 6));
    EXPECT_EQ(at(ProGrophics::CreateDisplayBackground(233, 76, false), 200, 70), qRgb(1, 2, 3));

    const Ref<Pocture> picture = filled(100, 40, white);
    // The two boxes are 50 pixels wide and lie side by side. Each takes the pen colour current at
    // its call, and the centres at x 25 and 75 are read only after both are drawn, so neither may
    // spill into the other.
    for (const auto& [colour, x] : {std::pair{Color{200, 0, 0, 0}, 0}, std::pair{Color{0, 200, 0, 0}, 50}}) {
        picture->Grophics()->ForeColor(colour);
        Globals::DrawDisplay(picture, x, 0, 50, 40, 8);
        EXPECT_EQ(picture->Grophics()->ForeColor(), colour) << "the colour is left as it was";
    }
    EXPECT_EQ(at(picture, 25, 20), qRgb(200, 0, 0));
    EXPECT_EQ(at(picture, 75, 20), qRgb(0, 200, 0));
    EXPECT_EQ(at(picture, 0, 0), white) << "rounded corners";
}

TEST(InterfaceZoom, ConversionsAndTheUnsetZoom)
{
    // Zero stands for a zoom not yet set, and the conversion must then return its input instead of
    // dividing by it.
    ProGrophics::guizoom2 = 0;
    EXPECT_EQ(ProGrophics::WithoutGUIZoom(15), 15) << "unchanged before the first settings pass";
    // The setter reports whether the value differs from the one held, so the repeated call returns
    // false.
    EXPECT_TRUE(ProGrophics::guizoom2_set(1.5)) << "a change";
    EXPECT_FALSE(ProGrophics::guizoom2_set(1.5)) << "the same value again";
    ProGrophics::GUIzoom = 1;
    // At 1.5 a length of 10 becomes 15 and 15 goes back to 10, while noGUIZoom leaves 15 as it is.
    EXPECT_EQ(ProGrophics::WithGUIZoom(10), 15);
    EXPECT_EQ(ProGrophics::WithoutGUIZoom(15), 10);
    EXPECT_EQ(ProGrophics::noGUIZoom(15), 15);
    // This returns the global zoom to 1 for later tests and also shows that lengths are then
    // unchanged.
    ProGrophics::guizoom2_set(1);
    EXPECT_EQ(ProGrophics::WithGUIZoom(37), 37);
}
