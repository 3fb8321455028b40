// The main window's life between its creation and its first showing: Ready
// loads the tab strips from the tab it makes current and stops at its first
// failure; the layout pass stays locked until the window shows its graphics.
#include "tests/ui/mainwindow/objecttest.h"

#include "ui/main/layout/panelhiding.h"
#include "model/effects/effgrid.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "tests/support/guiapp.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/library/tabs/maintabpanelsc.h"

#include <gtest/gtest.h>

using platform::Ref;

namespace {

class MainWindowLife : public objecttest::Fixture {
protected:
    void SetUp() override
    {
        objecttest::Fixture::SetUp();
        savedInitialized = effm::initialized;
        // The flag is global and may be true from an earlier test. Starting from false lets a test
        // see whether Ready got as far as the step that sets it.
        effm::initialized = false;
    }
    void TearDown() override
    {
        effm::initialized = savedInitialized;
        prefmo::showhidedevicesabovecursordict = nullptr;
        // The canvas is taken down while the window still exists, before the base fixture's own
        // clean-up. The check covers a test that has already let go of either.
        if (main && main->interf)
            main->interf->Destruct(0);
        objecttest::Fixture::TearDown();
    }
    // Builds a tab with the given numbers of sub-tabs: the first list is filled through
    // devTab0Append, the second directly in devtabs[1].
    static Ref<TabClass> tabWithSubTabs(const QString& name, int first, int second)
    {
        auto tab = platform::New<TabClass>();
        tab->Constructor(true);
        tab->Name = name;
        for (int i = 0; i < first; ++i)
            tab->devTab0Append(platform::New<TabClass>());
        for (int i = 0; i < second; ++i)
            tab->devtabs[1]->item.append(platform::New<TabClass>());
        return tab;
    }

    bool savedInitialized = false;
};

TEST_F(MainWindowLife, ReadyLoadsTheTabStripsFromTheTabItMakesCurrent)
{
    const Ref<TabClass> before = Globals::MainTabs[0];
    const Ref<TabClass> second = tabWithSubTabs(QStringLiteral("Second"), 3, 2);
    // The first argument names the strip, the second the sub-tab chosen in it. Lists of 3 and 2
    // with choices 2 and 1 differ, so a strip loaded from the wrong list shows up.
    second->CurrentDeviceTab(0, 2);
    second->CurrentDeviceTab(1, 1);
    Globals::MainTabs.append(second);
    // The current tab and the current index disagree on purpose: Ready must go by index 1 and
    // replace ctab before it loads the sub-tab strips.
    Globals::ctab = before;
    Globals::Currenttabval = 1;
    // Moves the tick count on, so that the stamp Ready leaves differs from the time at which the
    // window was made.
    clock.advanceTicks(500);

    main->Ready();
    EXPECT_EQ(main->MainTabPanel->TabName, (QList<QString>{"Main", "Second"}));
    EXPECT_EQ(main->MainTabPanel->listn, 1);
    EXPECT_EQ(Globals::ctab, second) << "the tab of the current index is made current";
    EXPECT_EQ(main->devicetabpanel(0)->TabName.size(), 3) << "from the new current tab, not the one before";
    EXPECT_EQ(main->devicetabpanel(0)->listn, 2);
    EXPECT_EQ(main->devicetabpanel(1)->TabName.size(), 2);
    EXPECT_EQ(main->devicetabpanel(1)->listn, 1);
    EXPECT_EQ(main->lastCheckAutoSavePlaylists, platform::Ticks());
    EXPECT_EQ(main->window->focusWidget(), main->interf->canvas());
    EXPECT_TRUE(effm::initialized);
}

TEST_F(MainWindowLife, AFailureInReadyEndsItAtThatStep)
{
    // With the second strip gone, Ready fills strip 0 and fails at strip 1. It undoes nothing on
    // the way out, so a caller that catches the exception has a half-loaded window.
    main->devicetabpanel[1] = nullptr;
    EXPECT_THROW(main->Ready(), platform::MissingObjectException);
    EXPECT_EQ(main->devicetabpanel(0)->loads, 1) << "the steps before stay done";
    EXPECT_FALSE(effm::initialized) << "the steps after are not done";
    EXPECT_FALSE(main->window->isVisible());
    EXPECT_EQ(main->mactimer->Mode(), platform::TimerMode::Off);
}

TEST_F(MainWindowLife, TheLayoutPassIsLockedUntilTheWindowShowsItsGraphics)
{
    macfullscreenmodule::mawwidth = 1100;
    macfullscreenmodule::mawheight = 700;
    main->ConstructWindow();
    const Ref<pgui> canvas = main->interf;
    auto probe = platform::New<scContainer>();
    probe->sc::Constructor();
    probe->wid = 200;
    probe->hei = 80;
    canvas->adder(0, probe, 20, 300, false, false);
    probe->s_visible(false, true);
    prefmo::showhidedevicesabovecursordict = platform::New<platform::Dictionary>();
    // The dictionary is keyed by scid, so the entry is written after the probe has joined the
    // canvas; a control that is on no canvas has the id 0.
    prefmo::showhidedevicesabovecursordict->SetValue(platform::Variant(probe->scid), platform::Variant(true));

    EXPECT_EQ(main->locksetinterface, 1);
    maw::UpdUI(false, 0, 0);
    EXPECT_TRUE(probe->s_Visibleget()) << "the locked layout pass changes nothing";

    main->window->move(0, 0);
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
    // Counted after the window is exposed, so that layouts asked for by showing it are not taken
    // for the one ShowGrophics asks for.
    const std::int64_t layouts = maw::UpdUICount;
    main->ShowGrophics();
    EXPECT_EQ(main->locksetinterface, 0);
    // The check is for more and not for exactly one, so ShowGrophics may ask more than once.
    EXPECT_GT(maw::UpdUICount, layouts) << "the first layout pass is asked for";
    EXPECT_EQ(main->mactimer->Period(), 39);
    EXPECT_EQ(main->mactimer->Mode(), platform::TimerMode::Off);

    // The window is not built past its own controls, so the pass lays out
    // nothing and the canvas's drawing stays with the pass (the laid-out
    // window's pictures are the layout tests').
    EXPECT_TRUE(probe->s_Visibleget()) << "no pass ran on the unbuilt window";
}

} // namespace
