// Presses, keys and the wheel driven by QTest on an offscreen canvas: which
// control takes them, at which local position, and where the focus goes.
#include "inputtest.h"

#include "base/globals/globalobjects.h"
#include "platform/gui/window.h"
#include "input/keys/keybmod.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

#include <QWheelEvent>

#include <functional>

using namespace inputtest;
using platform::New;
using platform::Ref;

namespace {

class Routing : public Fixture {
protected:
    void TearDown() override
    {
        Globals::mainWindow = nullptr;
        Fixture::TearDown();
    }
};

} // namespace

TEST_F(Routing, PressReachesTheControlUnderThePointerAndMovesTheFocus)
{
    makeCanvas(300, 200);
    QWidget* view = canvas->canvas();
    canvas->smsc_x = 200;
    // A container at content (150, 0) holding a child at (40, 10).
    auto box = New<Box>("box");
    box->wid = 120;
    box->hei = 100;
    auto child = probe("child");
    box->adder(0, child, 40, 10, false);
    // Two overlapping controls, and a disabled one over an enabled one.
    auto first = probe("first");
    auto second = probe("second");
    auto disabled = probe("disabled");
    auto enabled = probe("enabled");
    disabled->s_disabledget = true;
    canvas->adder(0, box, 150, 0, false, false);
    canvas->adder(0, first, 300, 100, false, false);
    canvas->adder(0, second, 320, 110, false, false);
    canvas->adder(0, disabled, 400, 20, false, false);
    canvas->adder(0, enabled, 400, 20, false, false);

    // Native (10, 20) is content (210, 20): local (20, 10) in the child.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(log, QStringList({"child:down:20,10", "child:up:20,10"}));
    EXPECT_EQ(canvas->focusedcontrol(), Ref<sc>(child));
    EXPECT_TRUE(child->HasFocus);

    struct Case {
        QPoint native;
        QString taker;
    };
    const Case cases[] = {
        {{130, 115}, "first:down:30,15"},   // both hold it: the lower index
        {{140, 140}, "second:down:20,30"},  // the far bottom-right edge still hits
        {{210, 30}, "enabled:down:10,10"},  // the disabled one lets it through
    };
    for (const Case& c : cases) {
        log.clear();
        QTest::mouseClick(view, Qt::LeftButton, {}, c.native);
        ASSERT_FALSE(log.isEmpty()) << c.taker.toStdString();
        EXPECT_EQ(log.front(), c.taker);
    }
    EXPECT_EQ(canvas->focusedcontrol(), Ref<sc>(enabled));

    // The 16-pixel corner is the window frame's: no control, false.
    auto corner = probe("corner", 40, 40);
    canvas->adder(0, corner, 200 + 260, 160, false, false);
    log.clear();
    EXPECT_FALSE(canvas->Event_DMouseDown(200 + 290, 190));
    EXPECT_TRUE(log.isEmpty());
    // Exactly 16 pixels from the right edge the press goes on.
    EXPECT_TRUE(canvas->Event_DMouseDown(200 + 284, 190));
    EXPECT_EQ(log, QStringList({"corner:down:24,30"}));
}

TEST_F(Routing, PressesOnNothingOtherGroupsAndBeforeConstruction)
{
    makeCanvas(300, 200, false);
    auto paged = probe("paged");
    canvas->adder(3, paged, 10, 10, false, false);
    canvas->Currentgroup(2);
    EXPECT_FALSE(canvas->Event_DMouseDown(20, 20));
    canvas->Currentgroup(3);
    EXPECT_TRUE(canvas->Event_DMouseDown(20, 20));
    paged->takes = false;
    EXPECT_FALSE(canvas->Event_DMouseDown(20, 20));
    canvas->Constructed = false;
    EXPECT_FALSE(canvas->Event_DMouseDown(20, 20));
    EXPECT_EQ(log, QStringList({"paged:down:10,10", "paged:down:10,10"}));
}

TEST_F(Routing, KeysGoToTheWindowTabConstantInputAndTheFocusedControl)
{
    makeCanvas(300, 200);
    QWidget* view = canvas->canvas();
    view->setFocus();
    canvas->accepttabs = true;
    auto a = probe("A");
    auto b = probe("B");
    auto c = New<Probe>("C", false);
    auto d = probe("D");
    b->s_disabledget = true;
    int left = 0;
    for (const auto& p : {a, b, Ref<Probe>(c), d}) {
        canvas->adder(0, p, left, 0, false, false);
        left += 50;
    }
    a->SetFocusUp();
    ASSERT_EQ(canvas->focusedcontrol(), Ref<sc>(a));
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(canvas->focusedcontrol(), Ref<sc>(d));
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(canvas->focusedcontrol(), Ref<sc>(a));
    // The Tab then reaches the newly focused control as a key.
    EXPECT_EQ(log, QStringList({"D:key:\t", "A:key:\t"}));

    // Return in a dialog marks the main window's key poller; Esc too goes
    // to the window; a letter first to the constant input, then the focus.
    log.clear();
    keybmod::delayuntilnextmawkeydown = 0;
    clock.set(1e9 + 5e6);
    auto all = probe("all");
    canvas->ConstantKeyInput = all;
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(keybmod::delayuntilnextmawkeydown, platform::Ticks());
    EXPECT_NE(keybmod::delayuntilnextmawkeydown, 0);
    QTest::keyClick(view, Qt::Key_Escape);
    QTest::keyClick(view, Qt::Key_K);
    EXPECT_EQ(log, QStringList({"window:return", "all:key:\r", "A:key:\r", "window:esc", "all:key:\x1b", "A:key:\x1b",
                                "all:key:k", "A:key:k"}));

    // A disabled focused control: false, after the constant input heard it.
    log.clear();
    a->s_disabledget = true;
    EXPECT_FALSE(canvas->Event_KeyDown("k"));
    EXPECT_EQ(log, QStringList({"all:key:k"}));
    // No focus: the window hears it, false.
    log.clear();
    canvas->ConstantKeyInput = nullptr;
    canvas->Removefocus();
    EXPECT_FALSE(canvas->Event_KeyDown("k"));
    EXPECT_EQ(log, QStringList({"window:keydownp:k"}));
    // Before construction nothing hears anything.
    log.clear();
    canvas->Constructed = false;
    EXPECT_FALSE(canvas->Event_KeyDown("\r"));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Routing, ReturnOnTheMainWindowLeavesTheKeyPollerAlone)
{
    makeCanvas(200, 100, false);
    auto main = New<maw>();
    main->window = New<windowm>();
    main->window->resize(100, 100);
    main->window->show();
    Globals::mainWindow = main;
    keybmod::delayuntilnextmawkeydown = 0;
    canvas->Event_KeyDown("\r");
    EXPECT_EQ(keybmod::delayuntilnextmawkeydown, 0);
    EXPECT_EQ(log, QStringList({"window:return", "window:keydownp:\r"}));
    main->window->hide();
}

TEST_F(Routing, WheelReachesEveryRegisteredControlUnderThePointer)
{
    makeCanvas(400, 300);
    QWidget* view = canvas->canvas();
    auto box = New<Box>("box");
    box->wid = 200;
    box->hei = 200;
    box->AccepMouseWheel = true;
    auto list = probe("list", 100, 100);
    list->AccepMouseWheel = true;
    box->adder(-1, list, 20, 30, false);
    canvas->adder(-1, box, 50, 40, false, false);
    // Adding the container registered the list on the canvas too, after it.
    ASSERT_EQ(canvas->MouseWheelControls, (std::vector<Ref<sc>>{box, list}));
    auto paged = probe("paged", 100, 100);
    paged->AccepMouseWheel = true;
    canvas->adder(3, paged, 50, 40, false, false);
    canvas->Currentgroup(2);

    QWheelEvent wheel(QPointF(100, 100), view->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    ASSERT_EQ(log.size(), 3) << log.join(" ").toStdString();
    // The container passes it on to the list (its own registration), then
    // the canvas gives it to the list.
    EXPECT_EQ(log[0], "box:wheel:50,60,0,1");
    EXPECT_EQ(log[1], "list:wheel:30,30,0,1");
    EXPECT_EQ(log[2], "list:wheel:30,30,0,1");
}

TEST_F(Routing, WheelPositionsAtInterfaceZoom)
{
    makeCanvas(400, 300, false);
    ProGrophics::GUIzoom = 2.0;
    auto control = probe("control", 100, 100);
    control->AccepMouseWheel = true;
    auto box = New<Box>("box");
    box->wid = 100;
    box->hei = 100;
    box->AccepMouseWheel = true;
    canvas->adder(0, control, 100, 50, false, false);
    canvas->adder(0, box, 100, 50, false, false);
    canvas->Event_DmouseWheel(151, 75, 3, 0);
    EXPECT_EQ(log, QStringList({"control:wheel:25,12,0,3", "box:wheel:51,25,0,3"}));
}

TEST_F(Routing, ContainerKeyInputByName)
{
    struct Case {
        QString name;
        QString text;
        QStringList heard;
    };
    const Case cases[] = {
        {"Deck", "deck: play: now", {"box:keyinput:play: now"}},
        {"deck", "DECK", {"box:keyinput:"}},
        {"decks", "deck: play", {}},
    };
    for (const Case& c : cases) {
        log.clear();
        auto box = New<Box>("box");
        box->keyboard_name = c.name;
        box->KeyInput(c.text);
        EXPECT_EQ(log, c.heard) << c.text.toStdString();
    }
}

namespace {

// A probe that also notes the focus it gains and loses.
class FocusProbe : public Probe {
public:
    using Probe::Probe;
    void GotFocus() override { note(s_name + ":got"); }
    void LostFocus() override { note(s_name + ":lost"); }
};

} // namespace

// Whatever moves the focus (a click, the control's own request, window code,
// Tab), the control that had it loses it once and the new one gains it once.
TEST_F(Routing, AFocusMoveRaisesOneLostFocusAndOneGotFocus)
{
    makeCanvas(300, 200);
    QWidget* view = canvas->canvas();
    view->setFocus();
    canvas->accepttabs = true;
    auto a = New<FocusProbe>("A");
    auto b = New<FocusProbe>("B");
    auto box = New<Box>("box");
    box->wid = 60;
    box->hei = 40;
    auto child = New<FocusProbe>("child");
    for (const auto& p : {a, b, child}) {
        p->wid = 40;
        p->hei = 30;
    }
    box->adder(0, child, 10, 5, false);
    canvas->adder(0, a, 0, 0, false, false);
    canvas->adder(0, b, 50, 0, false, false);
    canvas->adder(0, box, 100, 0, false, false);

    struct Case {
        const char* move;
        std::function<void()> act;
        QStringList focusEvents;
    };
    const auto click = [view](int x) {
        return [view, x] {
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(x, 10));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x, 10));
        };
    };
    const Case cases[] = {
        {"click on A", click(10), {"A:got"}},
        {"click on B", click(60), {"B:got", "A:lost"}},
        {"click on a container's child", click(120), {"child:got", "B:lost"}},
        {"click on A again", click(10), {"A:got", "child:lost"}},
        {"B asks for it", [&] { b->SetFocus(); }, {"B:got", "A:lost"}},
        {"window code gives it to A", [&] { canvas->SetFocusedControl(a); }, {"A:got", "B:lost"}},
        {"Tab", [&] { QTest::keyClick(view, Qt::Key_Tab); }, {"B:got", "A:lost"}},
        {"window code takes it away", [&] { canvas->SetFocusedControl(nullptr); }, {"B:lost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        log.clear();
        c.act();
        QStringList focusEvents;
        for (const QString& line : log)
            if (line.endsWith(":got") || line.endsWith(":lost"))
                focusEvents << line;
        EXPECT_EQ(focusEvents, c.focusEvents);
    }
}
