// The fixture of the layout pass tests: the main window built whole on the
// generated skin (the assembly fixture), shown offscreen at a chosen size on
// injected screens, with the tabs, the device catalogue and every global
// the pass reads kept and restored. Grabs go to build/screens/ui-layout/.
#pragma once

#include "tests/ui/mainwindow/assembly1test.h"

#include "tests/support/guiapp.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/main/layout/panelhiding.h"
#include "base/settings/prefs.h"
#include "model/transitions/mixsettings.h"
#include "platform/dictionary.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "base/values/devicecatalogue.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"
#include "ui/main/layout/layoutpass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>

#include <vector>

namespace passtest {

inline const QString label = QStringLiteral("ui-layout");
// The device name of the auto-pause mouse panel.
inline const QString pauser = QStringLiteral("Pauser Mouse");

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        savedTabs = Globals::MainTabs;
        savedIndex = Globals::Currenttabval;
        savedHideOSB = Globals::hideOSB;
        savedFullscreen = Globals::IsFullscreen;
        savedHidden = prefmo::showhidedevicesabovecursordict;
        savedAvlist = tabmodule::avlist;
        savedAvlistall = tabmodule::avlistall;
        savedMixMode = Globals::MixModeValue;
        savedWaveheight = Globals::waveheight;
        Globals::hideOSB = false;
        Globals::IsFullscreen = false;
        prefmo::showhidedevicesabovecursordict = platform::New<platform::Dictionary>();
        Globals::waveheight = 60;
        onScreen(1280, 800);
    }
    void TearDown() override
    {
        if (main && main->interf)
            main->interf->mousedownvp = false;
        assembly1test::Fixture::TearDown();
        Globals::MainTabs = savedTabs;
        Globals::Currenttabval = savedIndex;
        Globals::hideOSB = savedHideOSB;
        Globals::IsFullscreen = savedFullscreen;
        prefmo::showhidedevicesabovecursordict = savedHidden;
        tabmodule::avlist = savedAvlist;
        tabmodule::avlistall = savedAvlistall;
        Globals::MixModeValue = savedMixMode;
        Globals::waveheight = savedWaveheight;
        windowmod::SetScreenSource({});
    }

    // One screen of that size, the menu bar's 25 pixels off its top.
    static void onScreen(int width, int height)
    {
        windowmod::SetScreenSource([width, height] {
            return std::vector<windowmod::Screen>{{0, 0, width, height, 0, 25, width, height - 25}};
        });
    }

    // A tab with the devices listed, nothing else shown.
    static platform::Ref<TabClass> tabShowing(const QList<QString>& devices)
    {
        auto tab = platform::New<TabClass>();
        tab->Constructor(false);
        tab->Name = QStringLiteral("Test");
        tab->Shown = devices;
        return tab;
    }
    // The tabs become the main tabs, the first one current.
    static void useTabs(const QList<platform::Ref<TabClass>>& tabs)
    {
        Globals::MainTabs = tabs;
        Globals::SetCurrentTab(0);
    }

    // The whole window built, at that size, shown offscreen; not started.
    void buildWindow(int width, int height)
    {
        construct();
        Globals::mainWindow = main;
        main->window->resize(width, height);
        main->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        main->interf->canvas()->resize(width, height);
    }
    // The factory tabs, fitted to the screen, the one named current.
    void factoryTabs(const QString& current)
    {
        app().CreateDefaultTabs();
        for (qsizetype i = 0; i < Globals::MainTabs.size(); ++i)
            if (Globals::MainTabs[i]->Name == current)
                Globals::SetCurrentTab(i);
    }
    // The last start-up step: the interface is shown and laid out.
    void start() { main->ShowGrophics(); }

    // The canvas as drawn.
    QImage canvasImage() const { return main->interf->dbpv->pv->image(); }

    QList<platform::Ref<TabClass>> savedTabs;
    std::int64_t savedIndex = 0;
    bool savedHideOSB = false;
    bool savedFullscreen = false;
    platform::Ref<platform::Dictionary> savedHidden;
    QList<QString> savedAvlist;
    QList<QString> savedAvlistall;
    std::int64_t savedMixMode = 0;
    std::int64_t savedWaveheight = 0;
};

} // namespace passtest
