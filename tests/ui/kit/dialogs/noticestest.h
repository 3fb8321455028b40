// Shared pieces of the notice window tests: a fixture on the generated skin
// with a manual clock, one injected 1440 x 900 screen and the drawn windows
// installed; helpers that find the visible program window in front, wait
// for real timer firings, and save grabs to build/screens/ui-dialogs/.
#pragma once

#include "../widgets/widgetstest.h"

#include "base/dialogs/scriptedwindows.h"
#include "platform/gui/window.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

#include <QPointer>

namespace noticestest {

using widgetstest::is;

class Fixture : public widgetstest::Fixture {
protected:
    void SetUp() override
    {
        widgetstest::Fixture::SetUp();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });
        previous = SetWindows(&drawn);
    }
    void TearDown() override
    {
        // Whatever a failed test left open goes before the next one.
        for (platform::Window* window : platform::WindowStack::FrontToBack())
            window->close();
        SetWindows(previous);
        windowmod::SetScreenSource(nullptr);
        widgetstest::Fixture::TearDown();
        QTest::qWait(1); // windows let go with deleteLater are gone
    }

public:
    // The visible program window in front, or nothing.
    static windowm* front()
    {
        for (platform::Window* window : platform::WindowStack::FrontToBack())
            if (window->isVisible())
                return dynamic_cast<windowm*>(window);
        return nullptr;
    }
    // Lets the real event-loop timers fire for that long.
    static void runTimers(int milliseconds) { QTest::qWait(milliseconds); }
    // The window as shown: its canvas drawn now, or the widget grabbed.
    static QImage shown(windowm& window)
    {
        if (const platform::Ref<pgui> canvas = window.pg()) {
            canvas->DrawAll(nullptr, false, 0);
            return canvas->dbpv->pv->image();
        }
        return window.grab().toImage();
    }
    static void save(const QString& name, windowm& window)
    {
        EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-dialogs"), name, shown(window)));
    }
    static QWidget* canvasOf(windowm& window) { return window.pg()->canvas(); }

    ScriptedWindows scripted;
    DrawnWindows drawn{&scripted};
    DialogWindows* previous = nullptr;
};

} // namespace noticestest
