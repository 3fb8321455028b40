// The tap panel's tests: the first window built with its tap panel, shown
// offscreen, a manual clock behind the tap times and the skin's first two
// colours known, so that the tap meter's pixels can be read.
#pragma once

#include "base/globals/globalobjects.h"
#include "platform/dictionary.h"
#include "base/globals/globalsettings.h"
#include "base/system/macfullscreen.h"
#include "tests/app/apptest.h"
#include "tests/ui/kit/host/hosttest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/decks/bpmtapmetersc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/main/tapcountersc.h"

#include <QTest>
#include <QWidget>

namespace taptest {

inline const platform::Color meterBack{0x10, 0x10, 0x10};
inline const platform::Color meterBar{0xf0, 0xe0, 0x20};

class Fixture : public hosttest::Fixture {
protected:
    void SetUp() override
    {
        hosttest::Fixture::SetUp();
        // The skin's pictures, the digits of the counter among them.
        skintest::freshSkin();
        Globals::BevelCacheDict = platform::New<platform::Dictionary>();
        imageModul::UpdateSkin();
        MoreGlobals::ListColors[0] = meterBack;
        MoreGlobals::ListColors[1] = meterBar;
        freshSettings();
        savedDecimals = Globals::BPMDetectionDecimal;
        Globals::BPMDetectionDecimal = 1;
        macfullscreenmodule::mawwidth = 1024;
        macfullscreenmodule::mawheight = 160;
        main = platform::New<maw>();
        ASSERT_NO_THROW(freshSettings());
        // The window without its assembly: the menu bar and the tap panel.
        ASSERT_NO_THROW(main->ConstructWindow());
        main->mawMenuBar->Construct();
        main->BuildTapCounter();
        main->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        ASSERT_NO_THROW(main->ShowGrophics());
        // No layout pass runs on a window built only this far, so the canvas
        // is let draw here; the panel stays where it was added.
        main->interf->unlock();
        panel = mawra::tapcounter;
        ASSERT_TRUE(panel);
        top = int(panel->topp);
    }
    void TearDown() override
    {
        Globals::BPMDetectionDecimal = savedDecimals;
        if (main && main->interf)
            main->interf->Destruct(0);
        if (main && main->window)
            main->window->hide();
        mawra::tapcounter = nullptr;
        Globals::mainWindow = nullptr;
        hosttest::Fixture::TearDown();
    }

    QWidget* view() const { return main->interf->canvas(); }
    QImage screen() const { return main->interf->dbpv->pv->image(); }
    // A click on the panel's control at that place of the panel, `at`
    // seconds after the clock's start.
    void clickAt(double at, int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.set(start + at * 1e6);
        QTest::mouseClick(view(), button, {}, QPoint(x, top + y));
    }
    void tapAt(double at) { clickAt(at, 71 + 26, 14); }

    static constexpr double start = 1e9;
    platform::Ref<maw> main;
    platform::Ref<tapcountersc> panel;
    int top = 0;
    std::int64_t savedDecimals = 1;
};

} // namespace taptest
