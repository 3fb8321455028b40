// The modifier keys and Caps Lock as the program asks for them while it
// works: read from the keys pressed and released on a canvas, at the moment
// of the question.
#include "platform/gui/canvas.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/firedtimer.h"
#include "input/keys/timedhooks.h"
#include "input/keys/carbapp.h"
#include "ui/kit/windows/timertimer.h"

#include <gtest/gtest.h>

TEST(ModifierKeys, HeldNowAndReleasedAtTheNextQuestion)
{
    platform::Canvas canvas;
    canvas.resize(100, 100);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    const carbapp keys;
    struct Case {
        Qt::Key key;
        bool (carbapp::*held)() const;
        const char* name;
    };
    const Case cases[] = {
        {Qt::Key_Control, &carbapp::Command, "Command (Ctrl)"},
        {Qt::Key_Alt, &carbapp::Alt, "Alt"},
        {Qt::Key_Shift, &carbapp::Shift, "Shift"},
        {Qt::Key_Meta, &carbapp::Control, "Control (Meta)"},
    };
    for (const Case& c : cases) {
        QTest::keyPress(&canvas, c.key);
        for (const Case& other : cases)
            EXPECT_EQ((keys.*other.held)(), other.key == c.key) << other.name << " while " << c.name << " is down";
        QTest::keyRelease(&canvas, c.key);
        EXPECT_FALSE((keys.*c.held)()) << c.name << " released";
    }
    EXPECT_FALSE(keys.KeyboardRawKeyModifiersChanged(0x100));
}

TEST(ModifierKeys, CapsLockIsSampledAtTheSlowPass)
{
    platform::Canvas canvas;
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    FiredTimer scheduler;
    scheduler.actionslow = wlogm11::timer;
    EXPECT_FALSE(wlogm11::capskey1s);

    QTest::keyPress(&canvas, Qt::Key_CapsLock);
    scheduler.fire(); // the first firing has no slow pass
    EXPECT_FALSE(wlogm11::capskey1s);
    scheduler.fire();
    EXPECT_TRUE(wlogm11::capskey1s);
    QTest::keyRelease(&canvas, Qt::Key_CapsLock);
    EXPECT_TRUE(wlogm11::capskey1s) << "until the next slow pass";
    scheduler.fire();
    EXPECT_FALSE(wlogm11::capskey1s);
}
