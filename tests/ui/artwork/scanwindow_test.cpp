// The artwork scan's progress window: its size and places, a canvas that
// draws nothing until built, the inner panel on the window background,
// the cover row of three, and the scan's window hooks (scan.png).
#include "artworkbrowsertest.h"

#include "pictures/artwork/artworkscan.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/widgets/smalldisplays/artscandisplay.h"
#include "ui/library/artwork/artworkscanwin.h"

using namespace artworkbrowsertest;

namespace {

class ScanWindow : public Fixture {
protected:
    // The scan hooks are shared by the whole program, so they are emptied before the windows go
    // and before the base fixture is taken down. Otherwise a later test could open a window
    // through them.
    void TearDown() override
    {
        ArtworkModule::scanhooks() = {};
        if (artworkscanwin* w = artworkscanwin::current())
            delete w;
        delete window;
        Fixture::TearDown();
    }
    // Set only by a test that makes its own window; deleting it while it is null does nothing.
    artworkscanwin* window = nullptr;
};

// The window is visible before it is built, so its canvas has to stay locked until Construct. The
// picture taken first shows the plain colour, and the one after Construct shows the panel and the
// controls.
TEST_F(ScanWindow, DrawsNothingButItsColourUntilBuiltThenItsPanelAndControls)
{
    window = new artworkscanwin();
    EXPECT_TRUE(window->isVisible()) << "visible when made";
    EXPECT_EQ(window->size(), QSize(384, 222));
    EXPECT_FALSE(window->Resizable());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zembrio"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage before = window->grab().toImage();
    for (const QPoint p : {QPoint(10, 30), QPoint(100, 100), QPoint(300, 200)})
        EXPECT_TRUE(near(pixelAt(before, p.x(), p.y()), platform::Color{24, 24, 24}, 2))
            << "locked: " << pixelAt(before, p.x(), p.y());

    window->Construct();
    EXPECT_FALSE(window->Main()->LockDrawing || window->Main()->LockDrawingSecond);
    struct Place {
        Ref<sc> control;
        std::int64_t l, t, w, h;
    } places[] = {{window->Actionfield(), 20, 10, 230, 20},
                  {window->progress(), 21, 34, 342, 18},
                  {window->Arts(), 21, 72, 342, 114},
                  {window->canceltext(), 20, 194, 230, 20}};
    for (const Place& p : places) {
        EXPECT_EQ(QRect(int(p.control->lef), int(p.control->topp), int(p.control->wid), int(p.control->hei)),
                  QRect(int(p.l), int(p.t), int(p.w), int(p.h)));
    }
    EXPECT_EQ(window->Main()->Controls.size(), 4u);
    EXPECT_EQ(window->Actionfield()->TextValue, QStringLiteral("Processing Artwork..."));
    EXPECT_EQ(window->canceltext()->TextValue, QStringLiteral("Hold Cmd and . to Cancel"));
    EXPECT_EQ(window->Arts()->MaxArts(), 3);

    window->Main()->DrawAll(nullptr, false, 0);
    const QImage built = window->Main()->dbpv->pv->image();
    // The expected colours are sampled from small backgrounds drawn by the same skin routine,
    // false for the inner panel and true for the window, so the test does not depend on one skin's
    // values.
    const platform::Color panel = pixelAt(ProGrophics::CreateDisplayBackground(4, 4, false)->pv->image(), 1, 1);
    const platform::Color back = pixelAt(ProGrophics::CreateDisplayBackground(4, 4, true)->pv->image(), 1, 1);
    // If the two colours were alike, the four checks below would pass whatever was drawn.
    ASSERT_FALSE(near(panel, back, 0)) << "the skin tells the two apart";
    // The four points lie around the panel's edges: (12, 60) is inside, x = 4 is left of 8, y = 66
    // is below 64 and x = 378 is right of 376.
    EXPECT_TRUE(near(pixelAt(built, 12, 60), panel)) << "the inner panel from (8, 8) to (376, 64)";
    EXPECT_TRUE(near(pixelAt(built, 4, 60), back)) << "the window background around it";
    EXPECT_TRUE(near(pixelAt(built, 12, 66), back));
    EXPECT_TRUE(near(pixelAt(built, 378, 30), back));
}

// The scan knows the window only through these four functions, so the test calls them in the
// scan's order: open with the number of steps, add covers, report progress, close.
TEST_F(ScanWindow, TheScansHooksOpenUpdateAndCloseOneWindow)
{
    artworkscanwin::Install();
    ArtworkModule::ScanHooks& hooks = ArtworkModule::scanhooks();
    ASSERT_TRUE(hooks.openwindow && hooks.addart && hooks.progress && hooks.closewindow);
    hooks.openwindow(9);
    artworkscanwin* shown = artworkscanwin::current();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->progress()->maximum, 9);
    EXPECT_FALSE(shown->Main()->LockDrawing) << "built";

    // Four covers go into a row of three, so red, the first, drops out and green becomes index 0.
    // The null picture added afterwards must not push out another one.
    for (const QRgb colour : {red, green, blue, 0xff808080u})
        hooks.addart(artworktest::picture(40, 40, colour));
    hooks.addart(nullptr);
    ASSERT_EQ(shown->Arts()->Art.size(), 3u) << "the three covers added last";
    EXPECT_EQ(pixelAt(shown->Arts()->Art[0]->pv->image(), 1, 1), rgb(green));
    hooks.progress(6);
    EXPECT_EQ(shown->progress()->value, 6);

    shown->Main()->DrawAll(nullptr, false, 0);
    const QImage image = shown->Main()->dbpv->pv->image();
    EXPECT_TRUE(guitest::saveScreen("artwork", "scan", image));
    // Each cover takes 342 / 3 = 114 pixels and the row starts at (21, 72), so adding 57 gives the
    // middle of the first and another 2 * 114 the middle of the third.
    EXPECT_TRUE(near(pixelAt(image, 21 + 57, 72 + 57), rgb(green))) << "the oldest kept cover, leftmost";
    EXPECT_TRUE(near(pixelAt(image, 21 + 114 * 2 + 57, 72 + 57), rgb(0xff808080u))) << "the newest, rightmost";

    hooks.closewindow();
    EXPECT_FALSE(artworkscanwin::current());
    // current() is already null after the close. Sending the deferred deletes here keeps a
    // discarded window from outliving the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
