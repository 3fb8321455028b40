// The window base with a manual clock and synthetic activation events: the
// close guard, the bring-back guard, the interface shift modes, and keys and
// wheel handed to the first host canvas; the screen placement operations on
// injected screens and pointer; the canvas placed from the stored
// interface position.
#include "../host/inputtest.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "platform/gui/cursor.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

#include <QApplication>
#include <QWheelEvent>

#include <deque>

using namespace inputtest;
using platform::New;
using platform::Ref;

namespace {

// Stands in for the window manager: one window is active at a time; a
// request made while a switch is delivered (a bring-back) waits its turn.
struct Manager {
    // `active` is the window last switched to and `switches` counts the changes delivered.
    // `pending` holds requests in the order they came, and `running` is true while activate is
    // working through them.
    windowm* active = nullptr;
    int switches = 0;
    std::deque<windowm*> pending;
    bool running = false;
    void activate(windowm* window);
};

class Window : public windowm {
public:
    explicit Window(Manager* m = nullptr) : manager(m) {}
    // Counts the request and passes it to the manager if there is one. Without a manager nothing
    // is activated, so a test can count bring-backs alone.
    void bringBack() override
    {
        ++bringBacks;
        if (manager)
            manager->activate(this);
    }
    // Returning false lets the close go on. The count shows whether closing got far enough to ask.
    bool cancelClose(bool) override
    {
        ++cancelCloses;
        return false;
    }
    Manager* manager;
    int bringBacks = 0;
    int cancelCloses = 0;
};

void send(QWidget* w, QEvent::Type type)
{
    // sendEvent delivers before it returns, so the effects can be checked on the next line and the
    // event may live on the stack.
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}

void Manager::activate(windowm* window)
{
    pending.push_back(window);
    // A bring-back made from inside an event arrives here while the outer call is still looping.
    // It is only queued, and the outer loop takes it up after the current switch, which keeps the
    // calls from nesting.
    if (running)
        return;
    running = true;
    // A runaway exchange of bring-backs ends at 20 switches instead of hanging.
    while (!pending.empty() && switches < 20) {
        windowm* next = pending.front();
        pending.pop_front();
        // Asking for the window that is already active sends no events and does not count as a
        // switch.
        if (next == active)
            continue;
        ++switches;
        windowm* previous = active;
        active = next;
        if (previous)
            send(previous, QEvent::WindowDeactivate);
        send(next, QEvent::WindowActivate);
    }
    running = false;
}

class WindowBase : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Both sources read the members when they are called, so a test may change `screens` or
        // `pointer` halfway through. They capture the fixture, so TearDown has to clear them
        // before it is destroyed.
        windowmod::SetScreenSource([this] { return screens; });
        platform::cursor::SetPositionSource([this] { return pointer; });
        savedStored = prefmo::interfaceltwh;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
    }
    void TearDown() override
    {
        windowmod::SetScreenSource({});
        platform::cursor::SetPositionSource({});
        // These are static and would carry over into later tests; some tests here set them and do
        // not reset them.
        windowmod::useSecondaryScreen = false;
        windowm::quittingv = false;
        prefmo::interfaceltwh = savedStored;
        Globals::Prefs = nullptr;
        Fixture::TearDown();
    }
    std::vector<windowmod::Screen> screens{{0, 0, 1440, 900, 0, 0, 1440, 900}};
    QPoint pointer;
    std::array<std::int64_t, 4> savedStored{};
};

} // namespace

TEST_F(WindowBase, CloseGuardRefusesUnlessQuitting)
{
    Window w;
    w.resize(200, 100);
    w.show();
    // With 1 the close is refused before cancelClose is asked, and the refusal stamps
    // deactivateticks with the current tick. Quitting overrides this guard. The value 2, tried at
    // the end, does not block a close.
    w.preventclose = 1;
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.cancelCloses, 0);
    EXPECT_EQ(w.deactivateticks, platform::Ticks());
    windowm::quittingv = true;
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.cancelCloses, 1);
    windowm::quittingv = false;
    w.show();
    w.preventclose = 2;
    EXPECT_TRUE(w.close());
}

// A window that the platform deactivates while it is being hidden, as a
// window manager does, and that brings itself back as the base does.
class SelfHidingWindow : public windowm {
protected:
    void hideEvent(QHideEvent* event) override
    {
        // The base handles the hiding first, then the deactivation arrives while hide() is still
        // running.
        windowm::hideEvent(event);
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(this, &deactivate);
    }
};

TEST_F(WindowBase, AWindowHiddenRightAfterItsActivationStaysHiddenAndShowsAgain)
{
    SelfHidingWindow w;
    w.resize(200, 100);
    w.show();
    send(&w, QEvent::WindowActivate);
    // 5 ticks is inside the limit of 20 below which a deactivation brings a window back, so
    // staying hidden here is not due to elapsed time.
    clock.advanceTicks(5);
    w.hide();
    EXPECT_FALSE(w.isVisible()) << "brought back while being hidden";
    EXPECT_TRUE(w.isHidden());
    w.show();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowBase, DeactivationRightAfterActivationBringsTheWindowBack)
{
    // The limit is exclusive: 19 ticks after the activation the window is brought back, at 20 it
    // is not.
    for (const auto& [after, back] : {std::pair{19, 1}, std::pair{20, 0}}) {
        Window w;
        send(&w, QEvent::WindowActivate);
        EXPECT_EQ(w.deactivateticks, platform::Ticks());
        clock.advanceTicks(after);
        send(&w, QEvent::WindowDeactivate);
        EXPECT_EQ(w.bringBacks, back) << after;
        // The deactivation clears the stamp in both cases, whether or not the window was brought
        // back.
        EXPECT_EQ(w.deactivateticks, 0);
        // Disarmed: a second deactivation soon after does nothing.
        send(&w, QEvent::WindowDeactivate);
        EXPECT_EQ(w.bringBacks, back) << after;
    }
    Window off;
    // With this flag set a deactivation is ignored altogether: no bring-back, and the stamp of the
    // activation stays.
    off.deactivatedeactivated = 1;
    send(&off, QEvent::WindowActivate);
    send(&off, QEvent::WindowDeactivate);
    EXPECT_EQ(off.bringBacks, 0);
    EXPECT_NE(off.deactivateticks, 0);
}

TEST_F(WindowBase, TwoWindowsActivatedInQuickSuccessionSettle)
{
    Manager manager;
    Window a(&manager);
    Window b(&manager);
    manager.activate(&a);
    clock.advanceTicks(1);
    // Window a loses its activation after one tick and asks for it back, which takes it from b
    // just as quickly. If both kept answering, they would swap places without end.
    manager.activate(&b);
    EXPECT_LE(a.bringBacks, 1);
    EXPECT_LE(b.bringBacks, 1);
    // Fewer than 20 switches and an empty queue show that the exchange settled by itself and was
    // not cut off by the manager's cap.
    EXPECT_LT(manager.switches, 20);
    EXPECT_TRUE(manager.pending.empty());
}

TEST_F(WindowBase, VerticalShiftModes)
{
    Window w;
    makeCanvas(300, 400, false);
    canvas->canvas()->setParent(&w);
    // The window finds its canvas among its child widgets, so giving the canvas this parent is
    // enough.
    ASSERT_EQ(w.pg(), Ref<pgui>(canvas));
    std::vector<std::int64_t> modes;
    for (int i = 0; i < 4; ++i) {
        // With -1 as the second argument each call moves to the next mode, going round from 2 to
        // 0. The four calls starting at 0 give 1, 2, 0, 1.
        w.Smsc_y_set(2, -1, 1000);
        modes.push_back(w.smsc_yi);
    }
    EXPECT_EQ(modes, (std::vector<std::int64_t>{1, 2, 0, 1}));
    // Middle: one canvas height down; bottom: the bottom edge shows.
    w.smsc_yi = 0;
    // With 0 the mode is chosen directly. The canvas is 400 high, so mode 1 shifts by 400 and mode
    // 2 by 1000 - 400 = 600. Choosing mode 2 again while it is on goes back to 0.
    w.Smsc_y_set(1, 0, 1000);
    EXPECT_EQ(w.smsc_y, 400);
    w.Smsc_y_set(2, 0, 1000);
    EXPECT_EQ(w.smsc_y, 600);
    w.Smsc_y_set(2, 0, 1000);
    EXPECT_EQ(w.smsc_y, 0);
    // Qt deletes child widgets with their parent, so the fixture's canvas is detached before the
    // local window goes out of scope.
    canvas->canvas()->setParent(nullptr);
}

TEST_F(WindowBase, KeysAndWheelGoToTheFirstHostCanvas)
{
    Window w;
    w.resize(300, 200);
    makeCanvas(300, 200, false);
    auto other = New<Canvas>();
    other->Construct();
    // The order matters: the canvas that gets the window as its parent first is the one keys and
    // wheel turns go to.
    canvas->canvas()->setParent(&w);
    other->canvas()->setParent(&w);
    auto focused = probe("focused");
    auto wheel = probe("wheel", 300, 200);
    wheel->AccepMouseWheel = true;
    canvas->adder(0, focused, 0, 0, false, false);
    canvas->adder(0, wheel, 0, 0, false, false);
    focused->SetFocusUp();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Puts the keyboard focus on the window itself, so the key can reach the focused control only
    // by being handed on.
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_X);
    EXPECT_EQ(log, QStringList({"focused:key:x"}));
    // A key the focused canvas does not take is not handed to it again.
    log.clear();
    canvas->Removefocus();
    canvas->canvas()->setFocus();
    QTest::keyClick(canvas->canvas(), Qt::Key_Y);
    // One entry means the key went up to the window once and did not come back down to the canvas.
    EXPECT_EQ(log, QStringList({"window:keydownp:y"}));

    auto turn = [&w] {
        // A turn of -120 is one notch, which the control sees as a vertical step of 1 at the same
        // point, 10,10.
        QWheelEvent e(QPointF(10, 10), w.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    };
    log.clear();
    turn();
    EXPECT_EQ(log, QStringList({"wheel:wheel:10,10,0,1"}));
    // The first canvas had a wheel of its own just now: it is passed over.
    log.clear();
    canvas->mousewheel_handled = platform::Ticks();
    // The canvas is still passed over 120 ticks after its own wheel event. One tick later it gets
    // the turn again.
    clock.advanceTicks(120);
    turn();
    EXPECT_TRUE(log.isEmpty());
    clock.advanceTicks(1);
    turn();
    EXPECT_EQ(log, QStringList({"wheel:wheel:10,10,0,1"}));
    other->Destruct(0);
    canvas->canvas()->setParent(nullptr);
}

TEST_F(WindowBase, PlacementOnTheCurrentScreen)
{
    struct Case {
        bool second;
        QPoint to;
        QPoint expected;
    };
    screens.push_back({1440, 0, 1440, 900, 1440, 0, 1440, 900});
    // The window is 400 by 300 and each screen 1440 by 900, so the right and lower limits are 1440
    // - 400 = 1040 and 900 - 300 = 600. On the left 20 is kept free, at the top 0. The second
    // screen shifts the x values by 1440.
    const Case cases[] = {
        {false, {1200, 700}, {1040, 600}},
        {false, {5, -10}, {20, 0}},
        {true, {1440 + 1200, 700}, {1440 + 1040, 600}},
        {true, {1440 + 5, -10}, {1440 + 20, 0}},
    };
    QWidget w;
    for (const Case& c : cases) {
        windowmod::useSecondaryScreen = c.second;
        w.resize(400, 300);
        windowmod::PositionWindow(w, c.to.x(), c.to.y());
        EXPECT_EQ(w.pos(), c.expected) << c.to.x();
    }
    windowmod::useSecondaryScreen = false;
    pointer = {100, 50};
    windowmod::SetWindowCloseToCursor(w);
    // The top edge lands 10 above the pointer, and the left edge at its limit of 20. The pointer
    // near the lower right corner gives the same limits as the table.
    EXPECT_EQ(w.pos(), QPoint(20, 40));
    pointer = {1400, 880};
    windowmod::SetWindowCloseToCursor(w);
    EXPECT_EQ(w.pos(), QPoint(1040, 600));

    for (bool second : {false, true}) {
        windowmod::useSecondaryScreen = second;
        const int origin = second ? 1440 : 0;
        w.resize(2000, 1000);
        w.move(origin + 30, 10);
        windowmod::windBounds(w, 0, 50);
        // An oversized window is cut to the screen's width and to a height of 800, which with a
        // top of 50 leaves 50 free below. A window that is too small grows to 100 by 100.
        EXPECT_EQ(w.geometry(), QRect(origin, 50, 1440, 800));
        w.resize(50, 60);
        windowmod::windBounds(w, 0, 50);
        EXPECT_EQ(w.size(), QSize(100, 100));
    }
}

TEST_F(WindowBase, CanvasPlacedFromTheStoredInterfacePosition)
{
    makeCanvas(300, 200, false);
    QWidget window;
    canvas->canvas()->setParent(&window);
    struct Case {
        QSize window;
        std::array<std::int64_t, 4> stored;
        QRect expected;
    };
    // A stored left and top of -1 centre the canvas: (1280 - 800) / 2 = 240 and (1000 - 600) / 2 =
    // 200. The odd width 1281 rounds down to 240 as well. In a window smaller than the canvas the
    // offset stops at 0, and four zeros make the canvas fill the window.
    const Case cases[] = {
        {{1280, 1000}, {-1, -1, 800, 600}, {240, 200, 800, 600}},
        {{1281, 1000}, {-1, -1, 800, 600}, {240, 200, 800, 600}},
        {{700, 500}, {-1, -1, 800, 600}, {0, 0, 800, 600}},
        {{900, 700}, {0, 0, 0, 0}, {0, 0, 900, 700}},
    };
    for (const Case& c : cases) {
        window.resize(c.window);
        prefmo::interfaceltwh = c.stored;
        prefmo::setpguipos(*canvas, nullptr, 0);
        EXPECT_EQ(canvas->canvas()->geometry(), c.expected) << c.window.width();
        EXPECT_EQ(canvas->positioned, c.stored[2] > 0 ? 1 : 0);
    }
    QWidget companion(&window);
    // The stored height is shared out: the canvas takes the 30 passed in, and the companion starts
    // below it at 20 + 30 = 50 with the remaining 270.
    prefmo::interfaceltwh = {10, 20, 400, 300};
    prefmo::setpguipos(*canvas, &companion, 30);
    EXPECT_EQ(canvas->canvas()->geometry(), QRect(10, 20, 400, 30));
    EXPECT_EQ(companion.geometry(), QRect(10, 50, 400, 270));
    // Positioning switched off: the canvas fills the window.
    Globals::Prefs->SetInt("interface positioning", 0);
    window.resize(640, 480);
    prefmo::setpguipos(*canvas, nullptr, 0);
    EXPECT_EQ(canvas->canvas()->geometry(), QRect(0, 0, 640, 480));
    canvas->canvas()->setParent(nullptr);
}

TEST_F(WindowBase, StoredLeftAndTopAloneKeepTheCanvasSize)
{
    // Only left and top stored: the canvas is placed there and keeps its
    // own size instead of collapsing to nothing.
    makeCanvas(300, 200, false);
    QWidget window;
    window.resize(900, 700);
    canvas->canvas()->setParent(&window);
    prefmo::interfaceltwh = {100, 50, 0, 0};
    prefmo::setpguipos(*canvas, nullptr, 0);
    EXPECT_EQ(canvas->canvas()->geometry(), QRect(100, 50, 300, 200));
    EXPECT_EQ(canvas->positioned, 1);
    canvas->canvas()->setParent(nullptr);

    // The first drawing on a window of the program's sizes it the same way.
    Window w;
    w.resize(300, 200);
    canvas->canvas()->setParent(&w);
    canvas->Smsc_initgen();
    EXPECT_EQ(canvas->smsc_inited, 1);
    EXPECT_EQ(canvas->canvas()->size(), QSize(300, 200));
    // Here the stored left and top move the window itself, and the canvas keeps the size that both
    // already had.
    EXPECT_EQ(w.geometry(), QRect(100, 50, 300, 200));
    canvas->canvas()->setParent(nullptr);
}
