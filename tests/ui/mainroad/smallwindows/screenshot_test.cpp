// The screenshot window in the started program: opened by the main menu's
// "Screenshot" command (a key bound to it, as a named menu action) and by
// the key action "Take Screenshot"; a drag marks a part, Return puts
// exactly that part of the interface on the clipboard; a contextual click
// on a panel snaps the mark to it; Space twice undims. Grab screenshot.png
// under build/screens/ui-picturewindow/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/values/keyshortcutcontainer.h"
#include "input/keys/keybmod.h"
#include "platform/dictionary.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/keystate.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/main/canvas/screenshot.h"
#include "ui/main/canvas/screenshotwin.h"
#include "ui/kit/windows/fwindow.h"

using platform::Ref;

namespace {

// Each test swaps the program's shortcut table for one that holds just two bindings, one for each
// way of opening the window. openedBy brings the main window to the front, presses a key and waits
// until the screenshot counter has risen and a current window exists. The tests then send mouse
// events to the window's canvas and keys to the window itself, and compare the mark, the drawn
// picture and the clipboard with Module1::lastScreenshot. The shortcut table and the key state are
// shared by the whole program, so TearDown resets both.
const QString screenshotGrabs = QStringLiteral("ui-picturewindow");
// Key codes as the shortcut table stores them. The tests press Qt::Key_S for 1 and Qt::Key_T for
// 17, so a code changed here needs its openedBy calls changed too.
constexpr std::int64_t screenshotMenuKey = 1;
constexpr std::int64_t screenshotActionKey = 17;

class ScreenshotInTheProgram : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        roadtest::StartedProgram::SetUp();
        savedGroups = keybmod::ksdi_user;
        // bind writes into group 0, so the table must have this one dictionary before the two
        // calls below.
        keybmod::ksdi_user = {platform::New<platform::Dictionary>()};
        bind(QStringLiteral("__View Menu: Screenshot"), screenshotMenuKey);
        bind(QStringLiteral("Take Screenshot"), screenshotActionKey);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early, possibly with the window still open.
        if (const Ref<screenshotwin> open = screenshotwin::current())
            open->close();
        platform::KeyState::Clear();
        keybmod::ksdi_user = savedGroups;
    }
    static void bind(const QString& name, std::int64_t code)
    {
        auto shortcut = platform::New<KeyShortcutContainer>(code, false, false, false, false);
        keybmod::ksdi_user[0]->SetValue(platform::Variant(name), platform::Variant(shortcut));
    }
    static void toFront()
    {
        main()->window->raise();
        main()->window->activateWindow();
        // The wait is for the program's own idea of the front window, which decides whether a new
        // screenshot starts with a mark.
        guitest::waitUntil([] { return Globals::fwindow(0) == main()->window.get(); }, 2000);
        main()->interf->canvas()->setFocus();
    }
    // A key pressed and released on the main window; the scheduler's
    // passes poll it.
    static void press(Qt::Key key)
    {
        // The key is held for 120 ms so that a polling pass finds it down; a release at once could
        // fall between two passes. The wait after the release lets a pass see it up again.
        QTest::keyPress(view(), key);
        QTest::qWait(120);
        QTest::keyRelease(view(), key);
        QTest::qWait(150);
    }
    // The screenshot window opened by the key.
    static Ref<screenshotwin> openedBy(Qt::Key key)
    {
        toFront();
        // Read before the press: a current window alone could be one that was open already, while
        // a higher count shows that this press took a picture.
        const std::int64_t before = Module1::screenshots;
        press(key);
        // ASSERT_TRUE needs a void function, so a failure is only recorded here and the result may
        // be null. That is why the callers assert on it.
        EXPECT_TRUE(guitest::waitUntil([&] { return Module1::screenshots > before && screenshotwin::current(); }, 3000));
        const Ref<screenshotwin> window = screenshotwin::current();
        if (window)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    static QWidget* shotView(const Ref<screenshotwin>& window) { return window->view->canvas(); }
    decltype(keybmod::ksdi_user) savedGroups;
};

TEST_F(ScreenshotInTheProgram, TheMenuCommandShowsTheInterfaceAndReturnCopiesTheMarkedPart)
{
    const Ref<screenshotwin> window = openedBy(Qt::Key_S);
    ASSERT_TRUE(window) << "the main menu's Screenshot command opened no window";
    const QImage interface = Module1::lastScreenshot;
    ASSERT_FALSE(interface.isNull());
    EXPECT_EQ(interface.size(), QSize(int(main()->interf->width()), int(main()->interf->height())))
        << "the canvas's size, not the screen's";
    EXPECT_FALSE(window->view->rect) << "the main window was in front: no mark";

    // A drag to 30 left of and 10 above the press point.
    const QPoint press(300, 200);
    QTest::mousePress(shotView(window), Qt::LeftButton, {}, press);
    QTest::mouseMove(shotView(window), press + QPoint(-15, -5));
    QTest::mouseMove(shotView(window), press + QPoint(-30, -10));
    QTest::mouseRelease(shotView(window), Qt::LeftButton, {}, press + QPoint(-30, -10));
    ASSERT_TRUE(window->view->rect);
    // Each list holds a start and a length. The start stays at the press point and the length is
    // the distance without its sign: the drag ends at (270, 190), which gives 300 with 30 and 200
    // with 10.
    EXPECT_EQ(window->view->rect->x, (QList<std::int64_t>{300, 30}));
    EXPECT_EQ(window->view->rect->y, (QList<std::int64_t>{200, 10}));

    // Space twice: dimmed, then not.
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(window->view->hidev, 1);
    const QImage dimmed = window->view->dbpv->pv->image();
    EXPECT_NE(dimmed.pixel(10, 10), interface.pixel(10, 10)) << "outside the mark dimmed";
    guitest::saveScreen(screenshotGrabs, QStringLiteral("screenshot"), window->grab().toImage());
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(window->view->hidev, 0);
    EXPECT_EQ(window->view->dbpv->pv->image().pixel(10, 10), interface.pixel(10, 10)) << "undimmed";

    // Text is put there first, so a picture found after Return can only come from this window.
    platform::clipboard::SetText(QStringLiteral("before"));
    QTest::keyClick(window.get(), Qt::Key_Return);
    // QImage calls two images of different formats unequal, so both sides are brought to RGB32
    // before they are compared.
    const QImage copied = platform::clipboard::Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(30, 10));
    EXPECT_EQ(copied, interface.copy(300, 200, 30, 10).convertToFormat(QImage::Format_RGB32))
        << "exactly that part of the interface";
    EXPECT_FALSE(window->isVisible()) << "Return closes the window";
    EXPECT_FALSE(screenshotwin::current());
}

TEST_F(ScreenshotInTheProgram, TheKeyActionOpensItAndAContextualClickSnapsToAPanel)
{
    const Ref<screenshotwin> window = openedBy(Qt::Key_T);
    ASSERT_TRUE(window) << "the key action Take Screenshot opened no window";
    Ref<sc> panel;
    // The first visible container more than 40 wide and 40 high is taken. Entries may be null, so
    // that is tested before the cast.
    for (const Ref<sc>& control : main()->interf->Controls)
        if (control && dynamic_cast<scContainer*>(control.get()) && control->s_Visibleget() && control->wid > 40
            && control->hei > 40) {
            panel = control;
            break;
        }
    ASSERT_TRUE(panel) << "no visible panel on the interface";
    // The panel's centre on the interface is also its place in the shot view, as the picture has
    // the canvas's size: left 100 and width 200 give x 200.
    const QPoint inside(int(panel->lef + panel->wid / 2), int(panel->topp + panel->hei / 2));
    QTest::mousePress(shotView(window), Qt::RightButton, {}, inside);
    // The pointer moves on with the button down, yet the mark must stay the panel's box and not
    // become a dragged one.
    QTest::mouseMove(shotView(window), inside + QPoint(40, 40));
    QTest::mouseRelease(shotView(window), Qt::RightButton, {}, inside + QPoint(40, 40));
    ASSERT_TRUE(window->view->rect);
    EXPECT_EQ(window->view->rect->x, (QList<std::int64_t>{panel->lef, panel->wid})) << "the panel's left and width";
    EXPECT_EQ(window->view->rect->y, (QList<std::int64_t>{panel->topp, panel->hei})) << "the panel's top and height";

    QTest::keyClick(window.get(), Qt::Key_Return);
    const QImage copied = platform::clipboard::Picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, Module1::lastScreenshot.copy(int(panel->lef), int(panel->topp), int(panel->wid), int(panel->hei))
                          .convertToFormat(QImage::Format_RGB32));

    // Escape closes a new window without touching the clipboard.
    const Ref<screenshotwin> again = openedBy(Qt::Key_S);
    ASSERT_TRUE(again);
    EXPECT_NE(again, window) << "a closed window is made anew";
    QTest::keyClick(again.get(), Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(platform::clipboard::Picture().size(), copied.size()) << "the clipboard keeps the panel";
}

} // namespace
