// The focus rings: made by the skin's rebuild of its coloured picture set,
// at their fixed sizes in the display text colour, shaped by the skin's
// ring masks; a colour change and a rebuild give new ring objects.
#include "buttontest.h"

#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/widgets/focuspics.h"

#include <QPainter>

#include <memory>

using namespace buttontest;
using platform::Ref;

namespace {

struct Ring {
    const char* name;
    // Address of the global, not a copy of it, so a ring is read as it stands at the moment of use
    // and the list owns no picture.
    Ref<Pocture>* picture;
    QSize size;
};

// The order is the same on every call; the colour test relies on it to pair each ring with its old
// one by index.
std::vector<Ring> rings()
{
    using namespace focuspics;
    return {{"roundfocusring38", &roundfocusring38, {38, 38}},
            {"roundfocusring28", &roundfocusring28, {28, 28}},
            {"volsliderfocus", &volsliderfocus, {62, 144}},
            {"pitchsliderfocus", &pitchsliderfocus, {62, 144}},
            {"filtersliderfocus", &filtersliderfocus, {23, 119}},
            {"HorizontalSliderfocus", &HorizontalSliderfocus, {169, 22}},
            {"HorizontalSliderfocus120", &HorizontalSliderfocus120, {120, 22}}};
}

// Counts the mask pixels darker than mid-grey, since dark mask pixels are the ones that show:
// black (0) counts, white (255) does not.
int opaquePixels(const Ref<Pocture>& picture)
{
    const QImage& mask = picture->pv->Mask()->image();
    int n = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            n += qGray(mask.pixel(x, y)) < 128;
    return n;
}

class FocusRings : public Fixture {};

} // namespace

TEST_F(FocusRings, AColourChangeAndTheSkinRebuildGiveNewRingsInTheNewColour)
{
    Globals::BevelCacheDict = platform::New<platform::Dictionary>();
    ASSERT_NO_THROW(imageModul::UpdateSkin());
    // Weak pointers, so that the test itself does not keep the old rings alive.
    std::vector<std::weak_ptr<Pocture>> before;
    for (const Ring& r : rings()) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(*r.picture);
        EXPECT_EQ(QSize(int((*r.picture)->width()), int((*r.picture)->height())), r.size);
        // A bounding box proves only that the colour reaches all four edges, not that it fills the
        // picture; the ring shape is checked through the mask.
        EXPECT_EQ(boxOf((*r.picture)->pv->image(), textColour), QRect(QPoint(0, 0), r.size));
        // A ring: some of it shows, most of it does not.
        const int opaque = opaquePixels(*r.picture);
        EXPECT_GT(opaque, 0);
        EXPECT_LT(opaque, r.size.width() * r.size.height() / 2);
        before.push_back(r.picture->shared());
    }

    // The rings as a focused control shows them, for the record.
    QImage record(10 + 38 + 10 + 28 + 10 + 62 + 10 + 62 + 10 + 23 + 10 + 169 + 10, 196, QImage::Format_RGB32);
    record.fill(qRgb(0x28, 0x28, 0x30));
    {
        // The inner block ends the painting before the image is scaled and saved.
        QPainter painter(&record);
        int x = 10;
        for (const Ring& r : rings()) {
            // This ring gets a row of its own: the tallest ones end at 10 + 144 = 154, so it
            // starts at 164, and 164 + 22 + 10 gives the height of 196. The width counts only the
            // other six.
            if (r.size == QSize(120, 22)) {
                painter.drawImage(10, 164, (*r.picture)->pv->Composed());
                continue;
            }
            painter.drawImage(x, 10, (*r.picture)->pv->Composed());
            x += r.size.width() + 10;
        }
    }
    guitest::saveScreen("ui-menus", "focus-rings", record.scaled(record.size() * 2));

    const platform::Color changed{0xF0, 0xC0, 0x20, 0};
    MoreGlobals::ListColors[1] = changed;
    ASSERT_NO_THROW(imageModul::UpdateSkin());
    std::size_t i = 0;
    for (const Ring& r : rings()) {
        SCOPED_TRACE(r.name);
        // Expired only once the last owner has dropped the old picture, so recolouring it in place
        // would fail here.
        EXPECT_TRUE(before[i++].expired()) << "the old ring is let go";
        EXPECT_EQ(QSize(int((*r.picture)->width()), int((*r.picture)->height())), r.size);
        EXPECT_EQ(boxOf((*r.picture)->pv->image(), changed), QRect(QPoint(0, 0), r.size));
    }
}

TEST_F(FocusRings, AMissingMaskPictureLeavesThatRingUnshapedAndTheOthersBuilt)
{
    skintest::SkinCopy skin;
    skin.remove("roundfocusring28");
    // Only masks are checked below, so the test colours are not set again.
    skintest::freshSkin();
    ASSERT_NO_THROW(focuspics::CreateFocusPics());
    ASSERT_TRUE(focuspics::roundfocusring28);
    // Without its mask the ring is opaque throughout, all 784 pixels, rather than empty.
    EXPECT_EQ(opaquePixels(focuspics::roundfocusring28), 28 * 28);
    EXPECT_LT(opaquePixels(focuspics::roundfocusring38), 38 * 38 / 2);
    EXPECT_LT(opaquePixels(focuspics::HorizontalSliderfocus120), 120 * 22 / 2);
}
