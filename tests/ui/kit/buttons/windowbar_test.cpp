// The window bar: added across the canvas by the host, dragged by QTest to
// move its window by the pointer's movement on the screen, its close mark,
// and how it is painted.
#include "buttontest.h"

#include "platform/gui/cursor.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/dwindowbar.h"

#include <QMouseEvent>
#include <QWidget>

using namespace buttontest;
using inputtest::note;
using platform::New;
using platform::Ref;

namespace {

// Replaces close(), so a press on the mark leaves "close" in the log and the window stays up for
// the checks that follow.
class Bar : public DWindowBar {
public:
    void close() override { note("close"); }
};

// Takes the pointer's screen position from the mouse events that reach the
// canvas, as the platform would report it.
class Pointer : public QObject {
public:
    // Runs before the canvas handles the event, so `at` already holds the new screen position when
    // the bar asks for it. Returning false lets the event go on to the canvas; true would swallow
    // the press.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (auto* mouse = dynamic_cast<QMouseEvent*>(event))
            at = mouse->globalPosition().toPoint();
        return false;
    }
    QPoint at;
};

class WindowBar : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The source reads the member on each call. It captures this fixture, so TearDown has to
        // take it out again before the fixture is destroyed.
        platform::cursor::SetPositionSource([this] { return pointer.at; });
    }
    void TearDown() override
    {
        platform::cursor::SetPositionSource({});
        // A QWidget deletes its children, so the canvas is detached here and `window` does not
        // delete it as well. It is null when a test has made no canvas.
        if (canvas)
            canvas->canvas()->setParent(nullptr);
        Fixture::TearDown();
    }
    // A canvas of that size inside a top-level window at (100, 80).
    void makeWindow(int width, int height)
    {
        makeCanvas(width, height, false);
        canvas->canvas()->setParent(&window);
        window.resize(width, height);
        window.move(100, 80);
        window.show();
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        canvas->canvas()->installEventFilter(&pointer);
    }

    QWidget window;
    Pointer pointer;
};

} // namespace

TEST_F(WindowBar, TheHostAddsItAcrossTheCanvasAndADragMovesTheWindow)
{
    makeWindow(520, 200);
    canvas->AddWindBar();
    ASSERT_EQ(canvas->Controls.size(), 1u);
    const Ref<DWindowBar> bar = platform::Cast<DWindowBar>(canvas->Controls[0]);
    ASSERT_TRUE(bar);
    EXPECT_EQ(QRect(int(bar->lef), int(bar->topp), int(bar->wid), int(bar->hei)), QRect(0, 0, 520, 16));

    // Wherever on the bar the press is, the window follows the pointer.
    QWidget* view = canvas->canvas();
    for (const QPoint& press : {QPoint(0, 8), QPoint(260, 2), QPoint(519, 15)}) {
        SCOPED_TRACE(press.x());
        // Read again on each pass, because the pass before has left the window 30 right and 10
        // down.
        const QPoint start = window.pos();
        QTest::mousePress(view, Qt::LeftButton, {}, press);
        QTest::mouseMove(view, press + QPoint(30, 10));
        EXPECT_EQ(window.pos(), start + QPoint(30, 10));
        // By now the window has moved, so the same canvas point lies a further (30, 10) along on
        // the screen. The release must not turn that into another move.
        QTest::mouseRelease(view, Qt::LeftButton, {}, press + QPoint(30, 10));
        EXPECT_EQ(window.pos(), start + QPoint(30, 10));
    }
}

TEST_F(WindowBar, TheCloseMarkAnswersOnItsLeftmostSixteenPixels)
{
    makeWindow(300, 100);
    auto bar = New<Bar>();
    bar->hasxb = 1;
    bar->wid = 300;
    bar->hei = 16;
    canvas->adder(0, bar, 0, 0, false, false);
    QWidget* view = canvas->canvas();
    const QPoint start = window.pos();

    // x 15 is the last column of the mark. The press closes once, and the drag that follows it
    // does not move the window.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(15, 12));
    QTest::mouseMove(view, QPoint(45, 22));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(45, 22));
    EXPECT_EQ(log, QStringList({"close"}));
    EXPECT_EQ(window.pos(), start);

    log.clear();
    // x 16 is the first column beyond the mark, so the same drag now moves the window by (30, 10)
    // and logs nothing.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(16, 12));
    QTest::mouseMove(view, QPoint(46, 22));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(46, 22));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(window.pos(), start + QPoint(30, 10));

    // Without the mark, x 0 drags too.
    bar->hasxb = 0;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(0, 3));
    QTest::mouseMove(view, QPoint(-10, 13));
    // The drag goes from (0, 3) to (-10, 13), which is (-10, 10). Added to the earlier (30, 10) it
    // gives the (20, 20) expected below.
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(-10, 13));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(window.pos(), start + QPoint(20, 20));
}

TEST_F(WindowBar, APlainStripWithAFrameAndTheCloseMarkWhenAsked)
{
    MoreGlobals::ListColors[15] = {0xFF, 0xFF, 0xFF, 0};
    MoreGlobals::ListColors[17] = {0x40, 0x40, 0x40, 0};
    // With white mixed into 0x40, the frame is 0.2 * 255 + 0.8 * 64 = 102.2, or 0x66. The mark is
    // 127.5 + 32 = 159.5, or 0x9F, as the fraction is dropped.
    const platform::Color frame = Colormods::MixColors(imageModul::iconColor(), MoreGlobals::ListColors[17], 0.2, 0.8);
    const platform::Color mark = Colormods::MixColors(imageModul::iconColor(), MoreGlobals::ListColors[17], 0.5, 0.5);
    EXPECT_EQ(frame, (platform::Color{0x66, 0x66, 0x66, 0}));
    EXPECT_EQ(mark, (platform::Color{0x9F, 0x9F, 0x9F, 0}));

    Bar bar;
    bar.wid = 200;
    bar.hei = 16;
    const QImage plain = drawn(bar, 200, 16);
    EXPECT_EQ(plain.pixel(0, 0) & 0xFFFFFF, rgb(frame) & 0xFFFFFF);
    EXPECT_EQ(plain.pixel(199, 15) & 0xFFFFFF, rgb(frame) & 0xFFFFFF);
    EXPECT_EQ(plain.pixel(100, 0) & 0xFFFFFF, rgb(frame) & 0xFFFFFF);
    // The fill spans x 1 to 198 and y 1 to 14, which leaves a frame one pixel wide on all four
    // sides.
    EXPECT_EQ(boxOf(plain, MoreGlobals::ListColors[17]), QRect(1, 1, 198, 14));
    EXPECT_TRUE(boxOf(plain, mark).isEmpty());

    bar.hasxb = 1;
    const QImage marked = drawn(bar, 200, 16);
    const QRect x = boxOf(marked, mark);
    ASSERT_FALSE(x.isEmpty()) << "no X";
    // The X has to stay inside the 16 columns that answer a press, and clear of the frame.
    EXPECT_GE(x.left(), 3);
    EXPECT_LT(x.right(), 16);
    EXPECT_GT(x.top(), 1);
    EXPECT_LT(x.bottom(), 15);

    // The sheet holds both strips with a margin of 10: 10 + 16 + 4 + 16 + 10 gives the height of
    // 56.
    QImage record(220, 56, QImage::Format_RGB32);
    record.fill(qRgb(0x20, 0x20, 0x20));
    for (int yy = 0; yy < 16; ++yy)
        for (int xx = 0; xx < 200; ++xx) {
            record.setPixel(10 + xx, 10 + yy, plain.pixel(xx, yy));
            record.setPixel(10 + xx, 30 + yy, marked.pixel(xx, yy));
        }
    guitest::saveScreen("ui-menus", "window-bar", record.scaled(record.size() * 3));
}
