// Shared pieces of the pointer tests: a main window of known size whose
// skin canvas sits below a strip of the window, in front and in queued
// input mode as the program runs it, and the system pointer moved by QTest
// to a place of a canvas.
#pragma once

#include "../kit/menus/menutest.h"

#include "app/appobject.h"
#include "base/settings/uimouse.h"
#include "platform/gui/cursor.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

#include <QVBoxLayout>

#include <vector>

namespace pointertest {

// The canvas of the main window: writes down where moves and presses land.
class MainCanvas : public menutest::MenuHost {
public:
    void Event_DMouseMove(std::int64_t x, std::int64_t y) override { moves.push_back({x, y}); }
    bool Event_DMouseDown(std::int64_t x, std::int64_t y) override
    {
        downs.push_back({x, y});
        return false;
    }
    std::vector<std::vector<std::int64_t>> moves, downs;
};

class Fixture : public menutest::Fixture {
protected:
    // The strip of the window above the canvas.
    static constexpr int canvasTop = 40;

    void SetUp() override
    {
        menutest::Fixture::SetUp();
        savedPointer = prefmo::uimousev;
        savedPicture = prefmo::uimousep;
        app().AppLostFocus = false;
    }
    void TearDown() override
    {
        prefmo::uimousev = savedPointer;
        prefmo::uimousep = savedPicture;
        app().AppLostFocus = false;
        if (main && main->window)
            main->window->hide();
        if (canvas)
            canvas->Destruct(0);
        Globals::mainWindow = nullptr;
        menutest::Fixture::TearDown();
    }

    // The main window in front with its canvas of that size.
    void makeMain(int width, int height)
    {
        main = platform::New<maw>();
        Globals::mainWindow = main;
        // A window already shown: its layout pass works.
        main->locksetinterface = 0;
        main->window = platform::New<windowm>();
        canvas = platform::New<MainCanvas>();
        canvas->canvas()->resize(width, height);
        canvas->Construct();
        canvas->unlock();
        canvas->HandleMouseManually = true;
        canvas->uimouseset = 1;
        main->interf = canvas;
        auto* layout = new QVBoxLayout(main->window.get());
        layout->setContentsMargins(0, canvasTop, 0, 0);
        layout->addWidget(canvas->canvas());
        main->window->resize(width, height + canvasTop);
        main->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        main->window->BringToFront();
        ASSERT_EQ(Globals::fwindow(0), main->window.get());
    }
    // The system pointer moved by QTest to that place of the widget.
    static void pointerAt(QWidget* widget, int x, int y) { QTest::mouseMove(widget, QPoint(x, y)); }
    void pointerAt(int x, int y) { pointerAt(canvas->canvas(), x, y); }

    QImage screen() const { return canvas->dbpv->pv->image(); }

    platform::Ref<maw> main;
    platform::Ref<MainCanvas> canvas;
    std::vector<std::int64_t> savedPointer;
    platform::Ref<Pocture> savedPicture;
};

} // namespace pointertest
