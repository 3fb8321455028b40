// The large artwork window: its picture view scaling a picture down to fit
// and centring it (large.png), the saved place and size pulled inside the
// current screen, the corner resize driven by QTest, the settings written
// on moves and size changes, building once or again, and closing.
#include "artworkbrowsertest.h"

#include "ui/kit/gfx/pocture.h"
#include "ui/kit/windows/dwindowbar.h"

using namespace artworkbrowsertest;

namespace {

// The window is reached through instance(), which makes it if there is none, so the tests share
// the helpers here but each starts from settings and a window it prepares itself.
class LargeWindow : public Fixture {
protected:
    // The picture is put straight into the item's loaded picture, so these tests need no library
    // entry or image file.
    static Ref<zembrioartworkitem> itemOf(int width, int height, QRgb colour)
    {
        auto item = New<zembrioartworkitem>();
        item->s_loaded_p = artworktest::picture(width, height, colour);
        return item;
    }
    // Construct reads these settings when it places the window, so save has to run before it.
    static void save(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
    {
        Globals::Prefs->SetInt("largeartworkwin_left", left);
        Globals::Prefs->SetInt("largeartworkwin_top", top);
        Globals::Prefs->SetInt("largeartworkwin_width", width);
        Globals::Prefs->SetInt("largeartworkwin_height", height);
    }
    // The canvas is painted into its own buffer and the buffer is read back. Its coordinates start
    // at the top of the bar, so a point of the picture view lies 16 pixels lower here than in the
    // view.
    static QImage canvasImage(largeartworkwin& window)
    {
        window.Main()->DrawAll(nullptr, false, 0);
        return window.Main()->dbpv->pv->image();
    }
};

// The picture keeps its proportions. 1200 x 1200 is limited by the height to 384 x 384 and starts
// at (600 - 384) / 2 = 108. 1000 x 500 is limited by the width to 600 x 300 and starts at y = (384
// - 300) / 2 = 42. 300 x 200 fits already and is just centred.
TEST_F(LargeWindow, ThePictureIsScaledDownToFitCentredAndNeverEnlarged)
{
    struct Case {
        int pw, ph;
        int x, y, w, h;
    } cases[] = {{300, 200, 150, 92, 300, 200}, {1200, 1200, 108, 0, 384, 384}, {1000, 500, 0, 42, 600, 300}};
    makeCanvas(600, 384);
    auto view = New<largeartworkview>();
    view->wid = 600;
    view->hei = 384;
    canvas->adder(0, view, 0, 0, false, false);
    const platform::Color window = MoreGlobals::ListColors[17];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph);
        view->Load(itemOf(c.pw, c.ph, blue));
        const QImage image = drawn();
        EXPECT_TRUE(near(pixelAt(image, c.x, c.y), rgb(blue)));
        // The first and last pixels of the expected area are checked here and the pixels just
        // outside it below, so a size or a place that is off by one shows up.
        EXPECT_TRUE(near(pixelAt(image, c.x + c.w - 1, c.y + c.h - 1), rgb(blue)));
        // A side on which the picture reaches the edge of the view has no background pixel beside
        // it, so its check is left out.
        if (c.x > 0) {
            EXPECT_TRUE(near(pixelAt(image, c.x - 1, c.y + 5), window)) << "left of the picture";
        }
        if (c.y > 0) {
            EXPECT_TRUE(near(pixelAt(image, c.x + 5, c.y - 1), window)) << "above the picture";
        }
        if (c.x + c.w < 600) {
            EXPECT_TRUE(near(pixelAt(image, c.x + c.w, c.y + 5), window)) << "right of the picture";
        }
        if (c.y + c.h < 384) {
            EXPECT_TRUE(near(pixelAt(image, c.x + 5, c.y + c.h), window)) << "below the picture";
        }
        EXPECT_FALSE(view->ContentChanged()) << "drawn: nothing changed since";
    }
    // The height is changed without loading anything, so ContentChanged has to notice the size by
    // itself.
    view->hei = 300;
    EXPECT_TRUE(view->ContentChanged()) << "a new size paints again";
    view->Load(nullptr);
    EXPECT_FALSE(view->p);
    const QImage cleared = drawn();
    EXPECT_TRUE(near(pixelAt(cleared, 300, 150), window)) << "no item: the background alone";
}

// Making the window and building it are separate steps. instance() sets the open flag but leaves
// the window hidden and unbuilt; the first Setitem then starts it.
TEST_F(LargeWindow, StartShowsTheItemUnderItsBarWithTheCloseMark)
{
    largeartworkwin& window = largeartworkwin::instance();
    EXPECT_TRUE(ArtworkModule::largeartworkwin_open) << "set once the window exists";
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.constructed);
    window.Setitem(itemOf(300, 200, red));
    ASSERT_TRUE(window.constructed && window.started);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(600, 400));
    EXPECT_EQ(window.Bar()->hei, 16);
    EXPECT_EQ(window.Bar()->wid, 600);
    EXPECT_EQ(window.Bar()->hasxb, 1);
    EXPECT_EQ(window.largeartworkviewp->topp, 16);
    // The view takes what the bar leaves, 400 - 16 = 384.
    EXPECT_EQ(window.largeartworkviewp->hei, 384);

    const QImage image = canvasImage(window);
    EXPECT_TRUE(guitest::saveScreen("artwork", "large", image));
    EXPECT_TRUE(near(pixelAt(image, 300, 16 + 192), rgb(red))) << "the picture, unscaled, in the middle";
    // This is the picture's top left corner, (600 - 300) / 2 = 150 and (384 - 200) / 2 = 92, moved
    // down by the bar. The next check is the background one pixel to its left.
    EXPECT_TRUE(near(pixelAt(image, 150, 16 + 92), rgb(red)));
    EXPECT_TRUE(near(pixelAt(image, 149, 16 + 92), MoreGlobals::ListColors[17]));

    // Setitem on the built window only loads; Start builds again, with one
    // view on the canvas.
    const Ref<largeartworkview> first = window.largeartworkviewp;
    window.Setitem(itemOf(64, 64, green));
    EXPECT_EQ(window.largeartworkviewp, first);
    EXPECT_EQ(window.largeartworkviewp->p->width(), 64);
    window.Start(itemOf(32, 32, blue));
    EXPECT_NE(window.largeartworkviewp, first) << "built again";
    EXPECT_EQ(std::count(window.Main()->Controls.begin(), window.Main()->Controls.end(), Ref<sc>(first)), 0);
    EXPECT_EQ(window.Main()->Controls.size(), 2u) << "the bar and one view";
}

// The place is settled before the size, because the room left for the size depends on it. A left
// of 5000 becomes 1440 - 16 = 1424, which leaves a width of 16, and the minimum of 100 then wins
// over the screen's edge.
TEST_F(LargeWindow, TheSavedPlaceAndSizeArePulledInsideTheScreen)
{
    // The window base centres a new 600 x 400 window on the 1440 x 900
    // screen at (420, 250).
    struct Case {
        std::int64_t left, top, width, height;
        QRect expected;
        const char* why;
    } cases[] = {
        {-1, -1, 0, 0, QRect(420, 250, 600, 400), "nothing saved"},
        {-1, 300, 0, 0, QRect(420, 250, 600, 400), "a top without a left is ignored"},
        {5000, 100, 2000, 300, QRect(1424, 100, 100, 300), "left pulled in, then the width to what is left"},
        {-50, -1, 0, 0, QRect(0, 20, 600, 400), "a negative left gives 0, top -1 gives 20"},
        {30, 0, 50, 300, QRect(30, 20, 100, 300), "top 0 gives 20, a width of 50 gives 100"},
        {100, 800, 500, 500, QRect(100, 800, 500, 100), "the height is pulled in below the top"},
        {100, 100, 0, 300, QRect(100, 100, 600, 400), "a size of 0 keeps 600 x 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        save(c.left, c.top, c.width, c.height);
        largeartworkwin& window = largeartworkwin::instance();
        window.Construct();
        EXPECT_EQ(window.geometry(), c.expected);
        // Deleting the window makes the next round's instance() create a new one, which is placed
        // from that round's settings.
        delete &window;
    }
}

// The corner is the last 7 pixels on both axes together. For 600 x 400 that means x from 593 and y
// from 393, so being inside on one axis alone is not enough.
TEST_F(LargeWindow, DraggingTheCornerResizesTheWindowDownTo100)
{
    largeartworkwin& window = largeartworkwin::instance();
    window.Setitem(itemOf(300, 200, red));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* surface = window.Main()->canvas();

    EXPECT_FALSE(window.Event_mousedown(600 - 8, 399)) << "x = width - 8 is outside the corner";
    EXPECT_FALSE(window.Event_mousedown(599, 400 - 8));
    EXPECT_TRUE(window.Event_mousedown(600 - 7, 400 - 7));

    QTest::mouseMove(surface, QPoint(596, 396));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeFDiagCursor) << "the diagonal arrow in the corner";
    QTest::mouseMove(surface, QPoint(300, 200));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);

    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(596, 396));
    QTest::mouseMove(surface, QPoint(696, 446));
    // The size follows the distance from the press: +100 and +50 give 700 x 450. The next move is
    // 586 and 386 back from the press, which would give 14 x 14 and is held at 100 x 100.
    EXPECT_EQ(window.size(), QSize(700, 450));
    QTest::mouseMove(surface, QPoint(10, 10));
    EXPECT_EQ(window.size(), QSize(100, 100)) << "never below 100";
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(10, 10));
    // The events still waiting are handled first, because the settings and the controls are
    // checked for the size the drag ended with.
    QCoreApplication::processEvents();
    EXPECT_EQ(Globals::Prefs->Int("largeartworkwin_width", 0), 100) << "every size change is saved";
    EXPECT_EQ(Globals::Prefs->Int("largeartworkwin_height", 0), 100);
    EXPECT_EQ(window.largeartworkviewp->wid, 100) << "the view follows";
    EXPECT_EQ(window.largeartworkviewp->hei, 84);
    EXPECT_EQ(window.Bar()->wid, 100);

    // A press beside the corner is the canvas's and resizes nothing.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(surface, QPoint(80, 80));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(window.size(), QSize(100, 100));
}

// The window is shown and moved before it has started, and that place must not overwrite a saved
// one. The -1 read back is the default, which shows that nothing was written.
TEST_F(LargeWindow, MovesAreSavedOnlyOnceStarted)
{
    largeartworkwin& window = largeartworkwin::instance();
    window.show();
    window.move(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(Globals::Prefs->Int("largeartworkwin_left", -1), -1) << "before Start";
    window.Start(itemOf(64, 64, red));
    window.move(310, 220);
    QCoreApplication::processEvents();
    EXPECT_EQ(Globals::Prefs->Int("largeartworkwin_left", -1), 310);
    EXPECT_EQ(Globals::Prefs->Int("largeartworkwin_top", -1), 220);
}

// Closing hides the window and clears the flag at once, but the object itself goes with a deferred
// delete.
TEST_F(LargeWindow, EscapeEnterAndReturnCloseItAndClearTheFlag)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Enter, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        largeartworkwin& window = largeartworkwin::instance();
        window.Setitem(itemOf(64, 64, red));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(window.Main()->canvas(), key);
        EXPECT_FALSE(ArtworkModule::largeartworkwin_open);
        EXPECT_FALSE(window.isVisible());
        // Deferred deletes are sent by hand here. Without this the old window would still exist,
        // and the next key would be tried on it and not on a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(largeartworkwin::existing()) << "the window is discarded";
    }
    largeartworkwin& other = largeartworkwin::instance();
    other.Setitem(itemOf(64, 64, red));
    QTest::keyClick(other.Main()->canvas(), Qt::Key_A);
    EXPECT_TRUE(other.isVisible()) << "other keys do nothing";
    other.Bar_close();
    EXPECT_FALSE(ArtworkModule::largeartworkwin_open);
}

} // namespace
