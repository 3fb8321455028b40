// The overlay window over a main window whose canvas sits 40 pixels below
// the window's top: it takes the main window's frame, composes the picture
// through its alpha picture (fit or exceed), lets a click through to the
// canvas at the same point of the screen, follows and leads the main
// window's frame, and hides while a window without a page is in front.
#include "../../ui/settings/pointertest.h"

#include "base/globals/globalsettings.h"
#include "base/settings/uimouse.h"
#include "plainpicture.h"
#include "tests/support/guiapp.h"
#include "tools/overlay/overlaymod.h"
#include "tools/overlay/overlaywin.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"

#include "platform/gui/dragitem.h"

#include <QLayout>
#include <QPainter>

using platform::Color;
using platform::Ref;

namespace {

// The main window's canvas, also writing down the keys and drops it gets.
class RecordingCanvas : public pointertest::MainCanvas {
public:
    bool Event_KeyDown(const QString& key) override
    {
        keys.append(key);
        return true;
    }
    void Event_DropsObj(const Ref<platform::DragItem>& item, std::int64_t) override { drops.push_back(item); }
    QStringList keys;
    std::vector<Ref<platform::DragItem>> drops;
};

class OverlayWindow : public pointertest::Fixture {
protected:
    void SetUp() override
    {
        pointertest::Fixture::SetUp();
        prefmo::uimousev = {0, 0, 0, 0, 0, 0, 0};
        overlayMod::ov.clear();
        makeMain(360, 200);
        // The same window with a canvas that also records keys and drops.
        recording = platform::New<RecordingCanvas>();
        recording->canvas()->resize(360, 200);
        recording->Construct();
        recording->unlock();
        recording->HandleMouseManually = true;
        // The layout hands back the old canvas's item, which is ours to delete.
        delete main->window->layout()->replaceWidget(canvas->canvas(), recording->canvas());
        canvas->canvas()->hide();
        canvas->Destruct(0);
        canvas = recording;
        main->interf = recording;
        recording->canvas()->show();
    }
    void TearDown() override
    {
        overlayMod::nowin();
        overlayMod::ov.clear();
        pointertest::Fixture::TearDown();
    }
    // Shows the only overlay: a picture with its alpha picture.
    overlaywin* show(const Ref<Pocture>& picture, const Ref<Pocture>& alpha, std::int64_t scale = 0)
    {
        auto overlay = platform::New<overLayCont>();
        overlay->p = picture;
        overlay->ap = alpha;
        overlay->scale = scale;
        overlayMod::ov = {overlay};
        overlayMod::ind(0);
        overlayMod::upd();
        overlaywin* window = overlayMod::window();
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }
    static QRgb pixel(const Ref<Pocture>& picture, int x, int y) { return picture->pv->image().pixel(x, y); }

    Ref<RecordingCanvas> recording;
};

} // namespace

// Red at half alpha over the canvas: midway between the two, and a click on
// the overlay reaches the canvas at the same point of the screen.
TEST_F(OverlayWindow, ARedPictureAtHalfAlphaLiesOverTheCanvasAndLetsClicksThrough)
{
    QWidget* mainWindow = main->window.get();
    const QImage under = mainWindow->grab().toImage();
    overlaywin* window = show(plainPicture(40, 30, Color{255, 0, 0, 0}), plainPicture(20, 10, Color{128, 128, 128, 0}));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->geometry(), mainWindow->geometry());
    EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));

    // The screen as the window system composes it: the overlay over the main
    // window at their places.
    QImage screen = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&screen);
        painter.drawImage(window->geometry().topLeft() - mainWindow->geometry().topLeft(), window->grab().toImage());
    }
    guitest::saveScreen(QStringLiteral("tools-wording"), QStringLiteral("overlay"), screen);
    const QPoint mid(180, 120);
    const QColor below = QColor(under.pixel(mid));
    const QColor seen = QColor(screen.pixel(mid));
    EXPECT_NEAR(seen.red(), (below.red() + 255) / 2, 3);
    EXPECT_NEAR(seen.green(), below.green() / 2, 3);
    EXPECT_NEAR(seen.blue(), below.blue() / 2, 3);

    canvas->downs.clear();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(100, 90));
    ASSERT_EQ(canvas->downs.size(), 1u);
    EXPECT_EQ(canvas->downs[0], (std::vector<std::int64_t>{100, 90 - canvasTop}));
    EXPECT_GT(Globals::lastmousedowntime, 0);

    // Without a working window in front nothing is passed on.
    mainWindow->hide();
    canvas->downs.clear();
    EXPECT_FALSE(window->Event_mousedown(100, 90, false));
    EXPECT_TRUE(canvas->downs.empty());
}

// "Exceed" stretches the top-left square of the picture over the window,
// "Fit" the whole picture: the blue strip right of that square shows only
// with "Fit". No alpha picture gives an all-black, so opaque, mask.
TEST_F(OverlayWindow, FitStretchesTheWholePictureAndExceedItsSquare)
{
    const Ref<Pocture> picture = plainPicture(80, 60, Color{255, 0, 0, 0});
    picture->Grophics()->ForeColor(Color{0, 0, 255, 0});
    picture->Grophics()->FillRect(60, 0, 20, 60);
    const struct {
        std::int64_t scale;
        QRgb rightEdge;
    } cases[] = {{1, qRgb(255, 0, 0)}, {0, qRgb(0, 0, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        overlaywin* window = show(picture, nullptr, c.scale);
        ASSERT_TRUE(window);
        ASSERT_EQ(window->p->width(), window->width());
        ASSERT_EQ(window->p->height(), window->height());
        EXPECT_EQ(pixel(window->p, 0, 0) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
        EXPECT_EQ(pixel(window->p, window->width() - 2, window->height() / 2) & 0xFFFFFF, c.rightEdge & 0xFFFFFF);
        EXPECT_EQ(pixel(window->mp, 5, 5) & 0xFFFFFF, 0u);
        EXPECT_EQ(pixel(window->mp, window->width() - 1, window->height() - 1) & 0xFFFFFF, 0u);
        overlayMod::nowin();
    }
}

// Resizing the overlay resizes the main window and recomposes at once; a
// main window moved by other means is followed within a timer step.
TEST_F(OverlayWindow, TheOverlayAndTheMainWindowFollowEachOther)
{
    overlaywin* window = show(plainPicture(40, 30, Color{0, 200, 0, 0}), nullptr);
    ASSERT_TRUE(window);
    window->resize(300, 180);
    EXPECT_EQ(main->window->size(), QSize(300, 180));
    EXPECT_EQ(window->p->width(), 300);
    EXPECT_EQ(window->p->height(), 180);

    main->window->move(main->window->pos() + QPoint(30, 20));
    ASSERT_TRUE(guitest::waitUntil([&] { return main->window->geometry() != window->geometry(); }));
    window->tm_Action();
    EXPECT_EQ(window->geometry(), main->window->geometry());
}

// A window without a page in front hides the overlay on the next timer
// step; with the main window in front again it shows.
TEST_F(OverlayWindow, AWindowWithoutAPageInFrontHidesTheOverlay)
{
    overlaywin* window = show(plainPicture(40, 30, Color{0, 0, 200, 0}), nullptr);
    ASSERT_TRUE(window);
    windowm other;
    other.resize(100, 80);
    other.show();
    other.BringToFront();
    window->tm_Action();
    EXPECT_FALSE(window->isVisible());
    main->window->BringToFront();
    window->tm_Action();
    EXPECT_TRUE(window->isVisible());
}

// The index is brought back to the last overlay; -1 leaves an open window
// as it is; closing creates no window.
TEST_F(OverlayWindow, TheIndexIsKeptWithinTheListAndMinusOneChangesNothing)
{
    for (Color colour : {Color{200, 0, 0, 0}, Color{0, 200, 0, 0}, Color{0, 0, 200, 0}}) {
        auto overlay = platform::New<overLayCont>();
        overlay->p = plainPicture(10, 10, colour);
        overlayMod::ov.append(overlay);
    }
    overlayMod::ind(5);
    overlayMod::upd();
    EXPECT_EQ(overlayMod::ind(), 2);
    ASSERT_TRUE(overlayMod::window());
    EXPECT_EQ(overlayMod::window()->ovt, overlayMod::ov[2]);
    overlayMod::ind(-1);
    overlayMod::upd();
    EXPECT_EQ(overlayMod::overlaywinopen, 1);
    EXPECT_TRUE(overlayMod::window());
    overlayMod::nowin();
    EXPECT_FALSE(overlayMod::window());
    overlayMod::nowin();
    EXPECT_FALSE(overlayMod::window());
    EXPECT_EQ(overlayMod::overlaywinopen, 0);
}

// Keys typed on the overlay reach the main window's page even with another
// window in front; drops reach it only while it is the page in front.
TEST_F(OverlayWindow, KeysGoToTheMainPageAndDropsOnlyWhileItIsInFront)
{
    overlaywin* window = show(plainPicture(40, 30, Color{0, 0, 200, 0}), nullptr);
    ASSERT_TRUE(window);
    windowm other;
    other.resize(100, 80);
    other.show();
    other.BringToFront();
    QTest::keyClick(window, Qt::Key_K);
    EXPECT_EQ(recording->keys, QStringList{QStringLiteral("k")});

    const auto item = platform::New<platform::DragItem>();
    window->pgset();
    window->Event_DropObject(item, 0);
    EXPECT_TRUE(recording->drops.empty()) << "another window is in front";
    main->window->BringToFront();
    window->pgset();
    window->Event_DropObject(item, 0);
    ASSERT_EQ(recording->drops.size(), 1u);
    EXPECT_EQ(recording->drops[0], item);
}

// A press beyond the page's window, edges excluded, brings another window
// to the front and is not passed on; with no other window, or on the very
// right edge, it goes to the page.
TEST_F(OverlayWindow, APressOutsideThePagesWindowBringsAnotherWindowForward)
{
    overlaywin* window = show(plainPicture(40, 30, Color{0, 0, 200, 0}), nullptr);
    ASSERT_TRUE(window);
    const int right = window->width();
    const struct {
        const char* what;
        bool otherWindow;
        int x;
        bool passed;
    } cases[] = {
        {"outside, another window", true, right + 30, false},
        {"outside, no other window", false, right + 30, true},
        {"on the right edge", true, right, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        windowm other;
        other.resize(100, 80);
        if (c.otherWindow)
            other.show();
        main->window->BringToFront();
        canvas->downs.clear();
        EXPECT_EQ(window->Event_mousedown(c.x, 50, false), c.passed);
        EXPECT_EQ(canvas->downs.size(), c.passed ? 1u : 0u);
        if (c.otherWindow && !c.passed) {
            EXPECT_EQ(platform::WindowStack::Front(), &other);
        }
        window->Event_MouseUp(c.x, 50);
    }
}
