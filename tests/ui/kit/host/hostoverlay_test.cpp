// The host canvas's overlay: placed inside the canvas, moved as one repaint
// of both places, and taken away leaving the canvas as it was.
#include "hosttest.h"

#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturecreation.h"

using namespace hosttest;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// Takes a host canvas's overlay through showing, moving and stopping, and reads the result back as
// positions, pixels and recorded screen copies. The fixture makes a picture of one colour,
// OverStart puts it up, OverDraw moves it and OverStop takes it away. OverLastX gives the position
// really used, which is -1 once stopped. The overlay's colour differs from the control's and the
// background's, so one pixel tells which of them is on top.
const Color overlayColour{250, 120, 0};

class HostOverlay : public Fixture {
protected:
    Ref<Pocture> picture(std::int64_t w, std::int64_t h)
    {
        Ref<Pocture> p = Globals::DNewPocture(w, h);
        p->Grophics()->ForeColor(overlayColour);
        p->Grophics()->FillRect(0, 0, w, h);
        return p;
    }
};

} // namespace

TEST_F(HostOverlay, StaysInsideTheCanvasWhileAMenuIsOpen)
{
    makeHost(1000, 300);
    host->CurrentMenu = New<DMenu>();
    struct Case {
        std::int64_t width;
        std::int64_t x;
        bool always;
        std::int64_t expected;
    };
    // On a canvas 1000 wide, a picture of 200 at 900 would end at 1100, so x becomes 1000 - 200 -
    // 10 = 790. At 995 wide the same sum gives -5, and x is held at 2 instead. The always flag
    // leaves 900 alone.
    for (const Case& c : {Case{200, 900, false, 790}, Case{995, 900, false, 2}, Case{200, 900, true, 900},
                          Case{200, 100, false, 100}}) {
        host->OverStop(false);
        host->OverStart(picture(c.width, 40), c.x, 20, false, c.always, 0);
        EXPECT_EQ(host->OverLastX, c.expected) << c.width << " at " << c.x;
    }
    host->OverStop(false);
}

TEST_F(HostOverlay, AMoveRepaintsOneRectangleAndStopRestoresTheCanvas)
{
    makeHost(400, 200);
    auto a = filled(Color{20, 160, 20}, 50, 50, 100, 60);
    host->adder(0, a, 50, 50, false, false);
    host->DrawAll(nullptr, false, 0);
    const QImage before = back();

    host->OverStart(picture(80, 40), 100, 70, false, false, 1);
    EXPECT_EQ(host->OverLastX, 100);
    EXPECT_EQ(at(back(), 100, 70), overlayColour);
    EXPECT_TRUE(guitest::saveScreen("ui-host", "overlay-shown", back()));

    host->screenCopies.clear();
    host->OverDraw(105, 70, false, false, false);
    ASSERT_EQ(host->screenCopies.size(), 1u);
    // The old place covers columns 100 to 179 and the new one 105 to 184, so the rectangle around
    // both starts at 100 and is 85 wide.
    EXPECT_EQ(host->screenCopies.front(), QRect(100, 70, 85, 40));
    QImage moved = back();
    EXPECT_EQ(at(moved, 100, 70), at(before, 100, 70)); // uncovered again
    EXPECT_EQ(at(moved, 184, 109), overlayColour);
    EXPECT_TRUE(guitest::saveScreen("ui-host", "overlay-moved", moved));

    // A control redrawn under the overlay keeps the overlay on top.
    a->colour = Color{160, 20, 20};
    a->DrawDirt();
    EXPECT_EQ(at(back(), 120, 80), overlayColour);
    EXPECT_EQ(at(back(), 60, 60), a->colour);

    host->OverStop(false);
    EXPECT_EQ(host->OverLastX, -1);
    const QImage after = back();
    EXPECT_EQ(at(after, 120, 80), a->colour);
    EXPECT_EQ(at(after, 180, 105), at(before, 180, 105)); // the background under its right part
    a->colour = Color{20, 160, 20};
    a->DrawDirt();
    EXPECT_EQ(back(), before);
}
