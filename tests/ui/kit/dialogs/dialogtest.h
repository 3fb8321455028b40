// Shared pieces of the dialog tests: a fixture on the generated skin with a
// manual clock, one injected 1440 x 900 screen and pointer, and the drawn
// windows installed over scripted ones (which collect the posted actions);
// helpers that find the dialog in front, act on it once a modal run shows
// it, and press keys and buttons on its canvas.
#pragma once

#include "../widgets/widgetstest.h"

#include "base/dialogs/scriptedwindows.h"
#include "platform/gui/cursor.h"
#include "platform/gui/window.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

#include <QTimer>

#include <functional>

namespace dialogtest {

using hosttest::at;
using widgetstest::is;

class Fixture : public widgetstest::Fixture {
protected:
    void SetUp() override
    {
        widgetstest::Fixture::SetUp();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });
        platform::cursor::SetPositionSource([this] { return pointer; });
        previous = SetWindows(&drawn);
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            windowm* window = front();
            if (!window || !pending)
                return;
            poll.stop();
            std::exchange(pending, nullptr)(*window);
        });
        // A test whose action failed before it answered would wait forever.
        watchdog.setSingleShot(true);
        watchdog.setInterval(5000);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a dialog was left open";
            for (platform::Window* window : platform::WindowStack::FrontToBack())
                window->hide();
        });
    }
    void TearDown() override
    {
        poll.stop();
        watchdog.stop();
        pending = nullptr;
        SetWindows(previous);
        platform::cursor::SetPositionSource(nullptr);
        windowmod::SetScreenSource(nullptr);
        widgetstest::Fixture::TearDown();
        QTest::qWait(1); // windows let go with deleteLater are gone
    }

public:
    // The visible drawn window in front, or nothing.
    static windowm* front()
    {
        for (platform::Window* window : platform::WindowStack::FrontToBack())
            if (window->isVisible())
                if (auto* drawn = dynamic_cast<windowm*>(window); drawn && drawn->pg())
                    return drawn;
        return nullptr;
    }
    // Runs the action on the front window once one shows (inside a modal
    // run, or after the call that shows it).
    void whenShown(std::function<void(windowm&)> action)
    {
        pending = std::move(action);
        poll.start();
        watchdog.start();
    }
    static QWidget* canvasOf(windowm& window) { return window.pg()->canvas(); }
    // A key typed on the window's canvas.
    static void key(windowm& window, Qt::Key qtKey, char typed = 0)
    {
        if (typed)
            QTest::keyClick(canvasOf(window), typed);
        else
            QTest::keyClick(canvasOf(window), qtKey);
    }
    // A press and release at the canvas point, then time for the next
    // press not to count as a double click.
    void clickAt(windowm& window, int x, int y)
    {
        QTest::mousePress(canvasOf(window), Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(canvasOf(window), Qt::LeftButton, {}, QPoint(x, y));
        clock.advanceTicks(60);
    }
    // The named control on the window's canvas, or nothing.
    static platform::Ref<sc> control(windowm& window, const QString& name)
    {
        for (const platform::Ref<sc>& c : window.pg()->Controls)
            if (c && c->s_name == name)
                return c;
        return nullptr;
    }
    void clickControl(windowm& window, const QString& name)
    {
        const platform::Ref<sc> c = control(window, name);
        ASSERT_TRUE(c) << name.toStdString();
        clickAt(window, int(c->lef + c->wid / 2), int(c->topp + c->hei / 2));
    }
    // The canvas as drawn now.
    static QImage drawnCanvas(windowm& window)
    {
        window.pg()->DrawAll(nullptr, false, 0);
        return window.pg()->dbpv->pv->image();
    }
    static void save(const QString& name, windowm& window)
    {
        EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-dialogs"), name, drawnCanvas(window)));
    }

    ScriptedWindows scripted;
    DrawnWindows drawn{&scripted};
    DialogWindows* previous = nullptr;
    QPoint pointer{700, 450};
    QTimer poll;
    QTimer watchdog;
    std::function<void(windowm&)> pending;
};

// A control's place on its canvas.
inline QRect rectOf(const platform::Ref<sc>& c) { return QRect(int(c->lef), int(c->topp), int(c->wid), int(c->hei)); }

} // namespace dialogtest
