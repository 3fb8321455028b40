// The fixture of the tab, start and mouse tests: the real main window,
// constructed on the generated skin, on one fixed screen of 1280 x 800, with
// the main tabs, the current tab and the screens restored afterwards.
#pragma once

#include "tests/support/guiapp.h"
#include "tests/ui/mainwindow/assembly1test.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/windowmod.h"
#include "ui/library/sourcesext.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "model/lists/plitlivie.h"

#include <QTest>

namespace tabstest {

using platform::New;
using platform::Ref;

inline const QString label = QStringLiteral("ui-layout");

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1280, 800, 0, 25, 1280, 775}}; });
        savedTabs = Globals::MainTabs;
        savedCurrent = Globals::CurrentTab();
        savedDoubleClick = Globals::DoubleClickTime;
        Globals::DoubleClickTime = 16;
        // The application object's sources state, which the lists read when
        // a pass reloads them.
        savedSources = mawra::sourcesextp;
        mawra::sourcesextp = New<sourcesext>();
    }
    void TearDown() override
    {
        Globals::DoubleClickTime = savedDoubleClick;
        mawra::sourcesextp = savedSources;
        Globals::MainTabs = savedTabs;
        Globals::Currenttabval = savedCurrent;
        windowmod::SetScreenSource({});
        assembly1test::Fixture::TearDown();
    }

    Ref<sourcesext> savedSources;

    // A main tab with one sub-tab "First Tab" in each device-tab panel.
    static Ref<TabClass> tab(const QString& name, const QList<QString>& shown = {})
    {
        auto made = New<TabClass>();
        made->Constructor(false);
        made->Name = name;
        made->Shown = shown;
        return made;
    }
    // A sub-tab showing the devices.
    static Ref<TabClass> subTab(const QString& name, const QList<QString>& shown)
    {
        auto made = New<TabClass>();
        made->Constructor(true);
        made->Name = name;
        made->Shown = shown;
        return made;
    }

    // The constructed window, shown offscreen at (0, 0) in the size.
    void showWindow(int width = 1280, int height = 800)
    {
        construct();
        Globals::mainWindow = main;
        main->window->resize(width, height);
        main->window->move(0, 0);
        main->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        // The canvas takes the window's size, as the window's readiness has
        // it do.
        prefmo::setpguipos(*main->interf, nullptr, 0);
        QTest::qWait(10);
    }

    // Draws the canvas as a layout pass ends, for the placements a test made
    // in place of a pass.
    void drawAsAPassEnds()
    {
        main->interf->LockDrawing = false;
        main->interf->CheckWidthHeight();
        main->interf->DrawAll(nullptr, false, 0);
        QTest::qWait(10);
    }

    // Puts the strip on the canvas, visible, as a layout pass does.
    static void place(const Ref<MainTabPanelsc>& strip, std::int64_t left, std::int64_t top)
    {
        strip->lef = left;
        strip->topp = top;
        strip->s_visible(false, true);
        strip->Draw();
    }

    // A press and release on tab index of the strip, through the canvas,
    // once the canvas has replayed its queue.
    void pressTab(const Ref<MainTabPanelsc>& strip, std::int64_t index)
    {
        ASSERT_LT(index, strip->TabLeft.size()) << "the strip is drawn";
        const QPoint at(int(strip->lef + strip->TabLeft[index] + strip->TabWidth[index] / 2),
                        int(strip->topp + strip->hei / 2));
        QWidget* canvas = main->interf->canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(20);
    }

    QImage shot() const { return main->window->grab().toImage(); }

    QList<Ref<TabClass>> savedTabs;
    std::int64_t savedCurrent = 0;
    std::int64_t savedDoubleClick = 0;
};

} // namespace tabstest
