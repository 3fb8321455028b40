// The canvas tests' fixture: a main window whose host canvas (the window's
// own canvas class, 1600 x 700, offscreen and shown) routes presses, moves,
// drags and drops through the window's handlers; a current tab; a zoom of 1.
#pragma once

#include "tests/ui/kit/host/hosttest.h"

#include "base/globals/globalobjects.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/main/mawcanvas.h"
#include "ui/registry/mawra.h"

#include <QMouseEvent>
#include <QTest>

namespace canvastest {

inline const QString label = QStringLiteral("ui-main-window");

class Fixture : public hosttest::Fixture {
protected:
    void SetUp() override
    {
        hosttest::Fixture::SetUp();
        savedTab = Globals::ctab;
        savedWindow = Globals::mainWindow;
        Globals::ctab = platform::New<TabClass>();
        Globals::ctab->deviceheightval = {120};
        window = platform::New<maw>();
        Globals::mainWindow = window;
        canvas = platform::New<mawcanvas>(window);
        window->interf = canvas;
        canvas->canvas()->resize(1600, 700);
        canvas->Construct();
        canvas->unlock();
        canvas->canvas()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
    }
    void TearDown() override
    {
        canvas->Destruct(0);
        window->interf = nullptr;
        canvas = nullptr;
        window = nullptr;
        Globals::mainWindow = savedWindow;
        Globals::ctab = savedTab;
        ArtworkModule::artworkbrowserdevp = nullptr;
        mawra::browserdragindex = -1;
        for (auto& row : mawra::BrowserDragValue)
            row = {-1, 0, 0, 0};
        hosttest::Fixture::TearDown();
    }
    QWidget* view() const { return canvas->canvas(); }
    void press(int x, int y) { QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(x, y)); }
    void release(int x, int y) { QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(x, y)); }
    // A pointer move, with the left button held or not.
    void moveTo(int x, int y, bool held)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), view()->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }
    // The artwork browser panel on the canvas: its bottom edge at y 300.
    platform::Ref<artworkbrowserdev> artworkPanel()
    {
        auto panel = platform::New<artworkbrowserdev>();
        panel->bounder(10, 200, 400, 100);
        ArtworkModule::artworkbrowserdevp = panel;
        canvas->adder(0, panel, 10, 200, false, false);
        panel->s_visible(false, true);
        return panel;
    }

    platform::Ref<maw> window;
    platform::Ref<mawcanvas> canvas;
    platform::Ref<TabClass> savedTab;
    platform::Ref<maw> savedWindow;
};

} // namespace canvastest
