// The layout pass on the whole main window: the lock until the interface is
// shown, the deferral while a mouse button is held, the rows at the top,
// the library tab strip's height, the second pass with the measured stack,
// the drawing lock released when a pass fails part-way, the side artwork and
// the mixer's cue controls of the completion.
#include "tests/ui/layout/pass/passtest.h"

#include "model/bridge/amo.h"
#include "model/transitions/playbackoptions.h"
#include "platform/exceptions.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/menutextsizes.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/transitions/transviewsc.h"

#include <functional>

using passtest::pauser;
using platform::New;
using platform::Ref;

namespace {

// Requests layout passes through maw::UpdUI on the whole main window and judges them by the counts
// of passes started and completed, the measured height kept in updui_prehei, the drawing lock and
// the controls' positions. The tests install their tabs first, then start() lifts the interface
// lock and runs the first pass; after that they change a tab or a setting and ask again. In
// UpdUI's last argument -1 asks for a measuring pass, 0 gives no height and a positive number is a
// stack height already measured. The side artwork test instead calls that one step with a pass
// filled in by hand.
class LayoutPass : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        buildWindow(1280, 800);
    }
    // A tab of the pauser panel alone, its playlist box last, so that the
    // window's height never changes the tab's boxes.
    static Ref<TabClass> pauserTab()
    {
        // Each call makes a new tab, so a test can change its lists or placement without touching
        // another tab of the same window.
        auto tab = tabShowing({pauser});
        tab->Showplaylistval = true;
        tab->PlacementIndexval = {0, 1, 2};
        return tab;
    }
    // The tests mostly compare differences of these two counters, because start() runs passes
    // itself. A pass that started without completing either gave way to a second one or failed.
    std::int64_t passesStarted() const { return main->UpdUIPassesStarted; }
    std::int64_t passesCompleted() const { return main->UpdUIPassesCompleted; }
};

TEST_F(LayoutPass, TheLockedInterfaceChangesNothing)
{
    useTabs({pauserTab()});
    ASSERT_EQ(main->locksetinterface, 1);
    // 7 is a mark: the request below passes -1, so any other value afterwards would show that the
    // locked call got as far as storing its argument.
    main->updui_prehei = 7;
    maw::UpdUI(true, 0, -1);
    EXPECT_EQ(main->updui_prehei, 7) << "not even the measured height";
    EXPECT_EQ(passesStarted(), 0);
    EXPECT_FALSE(playbackOptions::ppausermouse->s_Visibleget());

    start();
    EXPECT_EQ(main->locksetinterface, 0);
    // Only a lower bound, since the start may need more than one pass.
    EXPECT_GE(passesCompleted(), 1);
    EXPECT_TRUE(playbackOptions::ppausermouse->s_Visibleget());
    EXPECT_FALSE(main->interf->LockDrawing) << "a completed pass draws again";
    EXPECT_EQ(main->lasttabval, Globals::MainTabs[0]);
}

TEST_F(LayoutPass, TheCompletedPassRemembersItsTabAndDropsWhatItsSubTabsShow)
{
    auto first = pauserTab();
    // "Made Up" stands both in the tab's own list and in the first item of its sub-tab panel. The
    // pass takes it out of the tab's list itself, so the change outlasts the pass.
    first->Shown = {QStringLiteral("Sub-Tabs A"), pauser, QStringLiteral("Made Up")};
    first->devtabs[0]->item[0]->Shown = {QStringLiteral("Made Up")};
    auto second = pauserTab();
    useTabs({first, second});
    start();
    EXPECT_EQ(main->lasttabval, first);
    EXPECT_EQ(first->Shown, (QList<QString>{"Sub-Tabs A", pauser})) << "the sub-tab shows it already";
    // Choosing the tab is followed by a pass, and it is after that pass that lasttabval is
    // expected to name the new tab.
    Globals::SetCurrentTab(1);
    maw::UpdUI(true, 0, 0);
    EXPECT_EQ(main->lasttabval, second);
}

TEST_F(LayoutPass, AHeldMouseDefersThePassToTheReleaseOnceWithTheLastRequest)
{
    useTabs({pauserTab()});
    start();
    struct Case {
        const char* what;
        bool held;
        std::int64_t fromDrag;
        bool dragItem;
        bool runs;
    };
    // A held button alone defers the pass; a request made by the drag, or one made while an item
    // is dragged, runs at once in spite of the button.
    for (const Case& c : {Case{"no button held", false, 0, false, true}, Case{"a button held", true, 0, false, false},
                          Case{"the drag itself", true, 1, false, true},
                          Case{"while an item is dragged", true, 0, true, true}}) {
        SCOPED_TRACE(c.what);
        main->interf->mousedownvp = c.held;
        main->interf->CurrentDragItem = c.dragItem ? New<InternalDragItem>() : nullptr;
        main->interf->refreshUIOnMouseUp = 0;
        // Locked beforehand, so that the check below shows both ways out releasing it: a pass that
        // completes and a request that is only deferred.
        main->interf->LockDrawing = true;
        const std::int64_t before = passesStarted();
        // The height 5 is positive, so a pass that runs does not measure and counts as exactly
        // one. It is stored even when the pass is deferred, unlike under the interface lock.
        maw::UpdUI(true, c.fromDrag, 5);
        EXPECT_EQ(passesStarted() - before, c.runs ? 1 : 0);
        EXPECT_EQ(main->updui_prehei, 5);
        EXPECT_EQ(main->interf->refreshUIOnMouseUp, c.runs ? 0 : 1);
        EXPECT_FALSE(main->interf->LockDrawing);
        main->interf->CurrentDragItem = nullptr;
    }

    // Two requests while held: one pass at the release, not measuring, with
    // the last request's reloadLists.
    main->interf->mousedownvp = true;
    // The pending request is kept as one number: 0 for none, 1 for a pass with reloadLists and 2
    // for one without. The second request overwrites the first, so true followed by false leaves
    // 2.
    const std::int64_t before = passesStarted();
    maw::UpdUI(true, 0, -1);
    maw::UpdUI(false, 0, -1);
    EXPECT_EQ(main->interf->refreshUIOnMouseUp, 2);
    EXPECT_EQ(passesStarted(), before);
    // Both requests asked for measuring with -1, but the release passes 0. Had it kept the -1, two
    // passes would have started and updui_prehei would hold the stack's height.
    main->interf->DmouseUpReturn();
    EXPECT_EQ(passesStarted() - before, 1);
    EXPECT_EQ(main->updui_prehei, 0);
    EXPECT_EQ(main->interf->refreshUIOnMouseUp, 0);
}

TEST_F(LayoutPass, TheRowsAtTheTopSetWhereTheDevicesStart)
{
    useTabs({pauserTab()});
    start();
    // Read after start(), when the strip has its height; the expected headers are built from it
    // and from the menu row, so they do not depend on the font.
    const std::int64_t strip = main->MainTabPanel->hei;
    const std::int64_t menu = prefmo::menubartextsize_rowheight();
    ASSERT_GT(strip, 0);
    struct Case {
        const char* what;
        int tabs;
        std::int64_t hideTabSelect;
        bool menuInWindow;
        bool fullscreen;
        bool systemMode31;
        std::int64_t header;
    };
    // This platform has no system menu bar: the menu bar is drawn in the
    // window whatever "hideosb" says, so full screen never makes room for a
    // system one, unless the system mode itself has it slide in.
    const Case cases[] = {
        {"one tab: no tab strip", 1, 0, false, false, false, menu + 6},
        {"two tabs: the strip and 2 below it", 2, 0, false, false, false, menu + 6 + strip + 2},
        {"the strip hidden by the setting", 2, 1, false, false, false, menu + 6},
        {"the menu bar asked in the window", 2, 0, true, false, false, menu + 6 + strip + 2},
        {"full screen", 2, 0, false, true, false, menu + 6 + strip + 2},
        {"full screen with the menu bar asked in the window", 1, 0, true, true, false, menu + 6},
        {"the system mode's menu bar sliding in: 20 more", 1, 0, false, true, true, 20 + menu + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<Ref<TabClass>> tabs{pauserTab()};
        if (c.tabs == 2)
            tabs.append(pauserTab());
        // Every input is set again for each row, because the preference and the globals keep the
        // values of the row before.
        useTabs(tabs);
        Globals::Prefs->SetInt(QStringLiteral("hide tab select"), c.hideTabSelect);
        Globals::hideOSB = c.menuInWindow;
        Globals::IsFullscreen = c.fullscreen;
        // The pair 3 and 1 is the system mode that lets the menu bar slide in; it adds 20 to the
        // header even with a single tab.
        main->window->uimode = c.systemMode31 ? std::array<std::int64_t, 2>{3, 1} : std::array<std::int64_t, 2>{0, 0};
        maw::UpdUI(false, 0, 0);
        EXPECT_EQ(main->updui_rh, c.header);
        EXPECT_TRUE(main->mawMenuBar->s_Visibleget());
        EXPECT_EQ(main->mawMenuBar->lef, 0);
        EXPECT_EQ(main->mawMenuBar->wid, 1280);
        EXPECT_EQ(main->mawMenuBar->hei, menu);
        const bool stripShown = c.tabs == 2 && c.hideTabSelect == 0;
        EXPECT_EQ(main->MainTabPanel->s_Visibleget(), stripShown);
        if (stripShown) {
            // The header ends 2 below the strip, so going back by 2 and the strip's height gives
            // its top, which is menu + 6.
            EXPECT_EQ(main->MainTabPanel->topp, c.header - strip - 2);
            EXPECT_EQ(main->MainTabPanel->wid, 1280);
        }
        // The tab is not collapsible, so no handle may appear between the header and the devices.
        EXPECT_EQ(main->CollapseDevice[0]->s_Visibleget(), false);
    }
}

TEST_F(LayoutPass, TheLibraryTabStripTakesItsTextSizePlusEleven)
{
    useTabs({pauserTab()});
    start();
    // Two sizes tell an added 11 from a fixed or a scaled height: 14 gives 25, whereas twice the
    // text size would give 28.
    for (const auto& [size, height] : {std::pair{11, 22}, std::pair{14, 25}}) {
        Globals::Prefs->SetInt(QStringLiteral("libtabssize"), size);
        maw::UpdUI(false, 0, 0);
        EXPECT_EQ(mawra::libraryarea->LibraryTabs->hei, height);
    }
}

TEST_F(LayoutPass, AMeasuringPassRunsASecondOneWithTheStackHeight)
{
    useTabs({pauserTab()});
    start();
    const std::int64_t stack = playbackOptions::ppausermouse->heiout();
    struct Case {
        const char* what;
        QList<QString> shown;
        std::int64_t placement;
        int tabs;
        // The argument given to UpdUI, while lastMeasured is what updui_prehei holds after the
        // last pass; they differ where a first pass measured and handed its result to a second.
        std::int64_t measured;
        std::int64_t passes;
        std::int64_t lastMeasured;
    };
    // In the first row -1 makes the first pass measure the stack and start another with that
    // height, so two start and one completes. With the devices at the bottom the same happens even
    // for 0, since their top cannot be known before the stack's height. A positive height ends the
    // chain, which is why the last row stays at one pass.
    const Case cases[] = {
        {"a resize measures and runs again", {pauser}, 0, 1, -1, 2, stack},
        // The stack starts below the drawn menu bar, never at 0: an empty one
        // is measured as 1.
        {"an empty stack below the menu bar is measured as 1", {}, 0, 1, -1, 2, 1},
        {"devices at the top, nothing to measure", {pauser}, 0, 1, 0, 1, 0},
        {"devices at the bottom are measured first", {pauser}, 2, 1, 0, 2, stack},
        {"a second pass never starts a third", {pauser}, 3, 1, stack, 1, stack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<Ref<TabClass>> tabs;
        for (int i = 0; i < c.tabs; ++i) {
            tabs.append(pauserTab());
            tabs.last()->Shown = c.shown;
            // The placement alone decides whether a request with 0 measures first, so it is set on
            // the tab before the tab is installed.
            tabs.last()->DevicePlacement = c.placement;
        }
        useTabs(tabs);
        const std::int64_t started = passesStarted();
        const std::int64_t completed = passesCompleted();
        maw::UpdUI(false, 0, c.measured);
        EXPECT_EQ(passesStarted() - started, c.passes);
        // A measuring pass leaves the completion to the one it starts; a count of 2 would mean
        // that the closing steps ran twice.
        EXPECT_EQ(passesCompleted() - completed, 1) << "one of them completes";
        EXPECT_EQ(main->updui_prehei, c.lastMeasured);
    }
}

TEST_F(LayoutPass, AStackBelowTheTabStripIsMeasuredAndDevicesAtTheBottomEndAboveTheEdge)
{
    useTabs({pauserTab()});
    start();
    const std::int64_t stack = playbackOptions::ppausermouse->heiout();

    // An empty stack below the tab strip: the second pass gets 1.
    auto empty = pauserTab();
    empty->Shown.clear();
    // The empty tab comes first and is the current one; the second tab is there only so that the
    // tab strip is shown above the stack.
    useTabs({empty, pauserTab()});
    const std::int64_t started = passesStarted();
    maw::UpdUI(false, 0, -1);
    EXPECT_EQ(passesStarted() - started, 2);
    // The height must not be stored as 0, which would read as not measured; 1 keeps the second
    // pass from measuring again.
    EXPECT_EQ(main->updui_prehei, 1);

    // Devices at the bottom end one pixel above the canvas's bottom.
    auto bottom = pauserTab();
    bottom->DevicePlacement = 2;
    useTabs({bottom});
    maw::UpdUI(false, 0, 0);
    // With a canvas of 700 and a stack of 50 the panel would start at 649 and end at 699.
    EXPECT_EQ(playbackOptions::ppausermouse->topp, main->interf->height() - stack - 1);
}

TEST_F(LayoutPass, AFailingPassLetsTheCanvasDrawAgainAndReachesTheCaller)
{
    useTabs({pauserTab()});
    start();
    // These copies keep the objects alive while the globals are null, and the mending functions
    // put the same ones back. The functions capture them by reference, so the copies must outlive
    // the table.
    const Ref<transViewsc> transition = mawra::fadeview;
    const Ref<SamplerDisplayClass> sampler = sampmo::disp[1];
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mend;
        bool throws;
        bool locked;
    };
    const Case cases[] = {
        {"a missing transition view", [] { mawra::fadeview = nullptr; }, [&] { mawra::fadeview = transition; }, true,
         false},
        {"a missing sampler panel", [] { sampmo::disp[1] = nullptr; }, [&] { sampmo::disp[1] = sampler; }, true, false},
        {"no current tab: drawing stays locked", [] { Globals::Currenttabval = 4; }, [] { Globals::Currenttabval = 0; },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t completed = passesCompleted();
        // Each row breaks one thing for a single pass and mends it before the checks, so the next
        // row starts from a whole window.
        c.breakIt();
        if (c.throws)
            EXPECT_THROW(maw::UpdUI(false, 0, 0), platform::MissingObjectException);
        else
            EXPECT_NO_THROW(maw::UpdUI(false, 0, 0));
        c.mend();
        // A pass that throws gives the lock back on its way out, while one that finds no current
        // tab returns normally and leaves the canvas locked.
        EXPECT_EQ(main->interf->LockDrawing, c.locked);
        EXPECT_EQ(passesCompleted(), completed);
    }
    // The last row left drawing locked; a pass that completes releases it, so a lock left over
    // does not stop later passes.
    maw::UpdUI(false, 0, 0);
    EXPECT_FALSE(main->interf->LockDrawing);
}

TEST_F(LayoutPass, AZoomNotAppliedYetCountsAsNone)
{
    auto tab = pauserTab();
    // Collapsible, so that a handle stands above the panel and the zoom shows in its height: 18
    // times 1 is 18, while a zoom of 0 would put the panel on top of its handle.
    tab->Collapsible = true;
    useTabs({tab});
    ProGrophics::guizoom2 = 0;
    start();
    EXPECT_EQ(ProGrophics::guizoom2, 1);
    EXPECT_EQ(playbackOptions::ppausermouse->topp, main->CollapseDevice[0]->topp + 18);
}

TEST_F(LayoutPass, TheSideArtworkStandsBesideTheStackWhenThereIsRoom)
{
    useTabs({pauserTab()});
    start();
    Globals::ctab->ShowArtworkAtSides = true;
    struct Case {
        const char* what;
        std::int64_t tabl;
        double deviceTop;
        std::int64_t top;
        std::int64_t space;
        bool shown;
    };
    // The first row meets every condition and each of the others spoils one of them, so a single
    // failed condition is enough to hide both pictures.
    const Case cases[] = {
        {"room on both sides", 200, 30, 430, 600, true},
        {"too little space beside", 200, 30, 430, 99, false},
        {"the column too near the left", 79, 30, 430, 600, false},
        {"the stack ends too high", 200, 0, 79, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Ref<DeckArt>& view : {main->DeckArtDrop(0), main->DeckArtDrop(1)}) {
            // A size of 98 cannot be mistaken for the computed 194, and both views start visible,
            // so a hidden view is the doing of the step itself.
            view->wid = view->hei = 98;
            view->s_visible(false, true);
        }
        main->tabl = c.tabl;
        mawLayoutPass pass;
        pass.deviceTop = c.deviceTop;
        pass.top = c.top;
        pass.space = c.space;
        // The step reads the column's left edge from main->tabl and everything else about the
        // stack from the pass, so no full pass is needed here.
        main->UpdUISideArtwork(pass);
        EXPECT_EQ(main->DeckArtDrop(0)->s_Visibleget(), c.shown);
        EXPECT_EQ(main->DeckArtDrop(1)->s_Visibleget(), c.shown);
        if (c.shown) {
            // The smallest of 200, the stack's 400 and half the space, less 6.
            EXPECT_EQ(main->DeckArtDrop(0)->wid, 194);
            EXPECT_EQ(main->DeckArtDrop(1)->hei, 194);
            EXPECT_EQ(main->DeckArtDrop(0)->lef, 3);
            // The column runs from 200 to 1224, and the right picture stands 3 beyond it at 1227,
            // just as the left one stands 3 from the window's edge.
            EXPECT_EQ(main->DeckArtDrop(1)->lef, 1024 + 203);
            // Centred on the stack: half of 400 less half of 194 is 103, added to the stack's top
            // of 30.
            EXPECT_EQ(main->DeckArtDrop(0)->topp, 103 + 30);
            EXPECT_EQ(main->DeckArtDrop(1)->topp, 103 + 30);
        } else {
            EXPECT_EQ(main->DeckArtDrop(0)->wid, 98) << "sizes untouched";
        }
    }
}

TEST_F(LayoutPass, AutomaticMixingWithoutHeadphonesHidesTheCueControls)
{
    useTabs({pauserTab()});
    start();
    const bool savedCue = amo::CueSystemAvailable;
    const std::int64_t savedDisab = prefmo::autoheaddisab;
    struct Case {
        const char* what;
        std::int64_t mixMode;
        std::int64_t keepShown;
        bool headphones;
        bool shown;
    };
    // The controls are hidden only when mixing is automatic, the setting does not keep them and
    // there are no headphones. Each later row lifts one of these conditions and has them shown.
    for (const Case& c : {Case{"automatic, no headphones", 2, 0, false, false},
                          Case{"automatic, kept by the setting", 2, 1, false, true},
                          Case{"automatic with headphones", 2, 0, true, true},
                          Case{"manual mixing", 0, 0, false, true}}) {
        SCOPED_TRACE(c.what);
        Globals::MixModeValue = c.mixMode;
        prefmo::autoheaddisab = c.keepShown;
        amo::CueSystemAvailable = c.headphones;
        maw::UpdUI(false, 0, 0);
        const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
        EXPECT_EQ(mixer->mixercuebutton[0]->s_Visibleget(), c.shown);
        EXPECT_EQ(mixer->mixercuebutton[1]->s_Visibleget(), c.shown);
        // The crossfader's slider follows the same rule as the two cue buttons, so all three
        // change together.
        EXPECT_EQ(mixer->crossfaderslider->s_Visibleget(), c.shown);
    }
    // Both values are global and are put back before the next pass, so the sampler check below
    // does not run under the last row's settings.
    amo::CueSystemAvailable = savedCue;
    prefmo::autoheaddisab = savedDisab;

    // No sampler panel shows: the one last seen stays.
    const Ref<SamplerClass> seen = sampmo::Main[2];
    // Set by hand to a sampler whose panel is not showing: a pass that reset the field when it
    // finds no visible panel would leave null here.
    sampmo::lastVisible = seen;
    maw::UpdUI(false, 0, 0);
    EXPECT_EQ(sampmo::lastVisible, seen);
    sampmo::lastVisible = nullptr;
}

} // namespace
