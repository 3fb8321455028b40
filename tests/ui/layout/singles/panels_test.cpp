// Placement of the one-panel devices and pairs, the spectrum panels, the
// deck and main effect chains, the artwork browser with its height grip and
// the task list, on the constructed main window.
#include "tests/ui/layout/singles/singlestest.h"

#include "tests/support/guiapp.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/transitions/transitionnavigatorsc.h"

#include <QMouseEvent>

#include <functional>

using platform::Ref;

namespace {

// Places devices by name on the constructed window and checks where each panel lands, whether it
// is shown and how far the running top moves on. A test sets the globals and the tab's values that
// the placement reads, calls newPass() to hide the canvas's panels and clear the used list, then
// calls place() and compares. Hiding by the user lives in a shared dictionary that newPass()
// leaves alone, so it lasts until a test or the teardown drops it. Panels, chains and zoom are
// shared state too, so the order of these steps matters.
class Panels : public singlestest::Fixture {};

// One device and the way to reach its panels. The panels are fetched through functions because
// they exist only once the fixture has built its window, while the table itself is built once and
// kept. An empty second function marks a device with a single panel.
struct OnePanel {
    const char* name;
    std::function<Ref<sc>(const maw&)> first;
    std::function<Ref<sc>(const maw&)> second;
};

// The names serve twice: as the device name given to the placement and as the text expected in the
// panel's helpWheret. Only "Loop" is a pair here, so the second-column checks rest on that row
// alone.
const std::vector<OnePanel>& onePanels()
{
    static const std::vector<OnePanel> cases = {
        {"Loop", [](const maw&) { return Ref<sc>(playbackOptions::deckloopview[0]); },
         [](const maw&) { return Ref<sc>(playbackOptions::deckloopview[1]); }},
        {"Main Adjust", [](const maw&) { return mawra::mainadjustp; }, nullptr},
        {"BPM Tap Counter", [](const maw&) { return Ref<sc>(mawra::tapcounter); }, nullptr},
        {"Clicks List Shuffle", [](const maw&) { return mawra::manualshufflep; }, nullptr},
        {"Playlist Navi", [](const maw& w) { return Ref<sc>(w.TransitionNavigator); }, nullptr},
        {"Offset Play", [](const maw& w) { return Ref<sc>(w.OffsetPlayBackground); }, nullptr},
        {"Dual Adjust 1", [](const maw& w) { return Ref<sc>(w.DualAdjustBackground(0)); }, nullptr},
        {"Dual Adjust 2", [](const maw& w) { return Ref<sc>(w.DualAdjustBackground(1)); }, nullptr},
        {"Current Song", [](const maw&) { return Ref<sc>(mawra::playingsonginfo); }, nullptr},
        {"Playback Ctrl", [](const maw&) { return mawra::maincontrolsp; }, nullptr},
    };
    return cases;
}

} // namespace

TEST_F(Panels, OnePanelDevicesStandAtTheRunningTopOnceAndNotWhenHidden)
{
    // The fixture builds the window at zoom 1, and the zoom is raised only afterwards. At 1.5 the
    // second column is 512 * 1.5 = 768 to the right of the first, which a zoom of 1 could not tell
    // from an unscaled offset. The teardown puts the old zoom back.
    ProGrophics::guizoom2 = 1.5;
    for (const OnePanel& c : onePanels()) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const Ref<sc> first = c.first(*main);
        const Ref<sc> second = c.second ? c.second(*main) : nullptr;
        ASSERT_TRUE(first);
        // A null second panel is accepted only where the row names none. Otherwise a missing panel
        // would silently skip the pair's checks below.
        ASSERT_TRUE(!c.second || second);
        newPass();
        const singlestest::Placed placed = place(name, 100);
        EXPECT_FALSE(placed.result);
        EXPECT_TRUE(first->s_Visibleget());
        EXPECT_EQ(first->lef, 8);
        EXPECT_EQ(first->topp, 100);
        EXPECT_EQ(first->helpWheret, name);
        EXPECT_EQ(placed.top, 100 + first->heiout());
        if (second) {
            EXPECT_TRUE(second->s_Visibleget());
            EXPECT_EQ(second->lef, 8 + 768) << "the second column starts 512 zoomed units on";
            EXPECT_EQ(second->topp, 100);
        }

        // Already visible in this pass: left where it is.
        const singlestest::Placed again = place(name, 400);
        EXPECT_FALSE(again.result);
        EXPECT_EQ(again.top, 400);
        EXPECT_EQ(first->topp, 100);

        // Hidden by the user (the second of a pair is enough): nothing moves.
        newPass();
        // For a pair only the second panel is marked, yet both must stay hidden. The mark is set
        // after newPass(), which has already made both invisible, so the checks below show that
        // the placement did not bring them back.
        hideByUser(second ? second : first);
        const singlestest::Placed hidden = place(name, 300);
        EXPECT_FALSE(hidden.result);
        EXPECT_EQ(hidden.top, 300);
        EXPECT_FALSE(first->s_Visibleget());
        if (second) {
            EXPECT_FALSE(second->s_Visibleget());
        }
        // newPass() does not clear the user's hiding, so the dictionary is dropped here before the
        // next device. hideByUser() makes a new one when it is needed.
        prefmo::showhidedevicesabovecursordict = nullptr;
    }
}

TEST_F(Panels, TheTwoAdjustPadsStackOneAboveTheOther)
{
    const singlestest::Placed one = place(QStringLiteral("Dual Adjust 1"), 50);
    // The top left by the first pad is handed on as the start of the second, as in a running walk.
    // Both calls belong to one pass, so the pads must not share a latch that would stop the
    // second.
    const singlestest::Placed two = place(QStringLiteral("Dual Adjust 2"), one.top);
    EXPECT_EQ(main->DualAdjustBackground(0)->topp, 50);
    EXPECT_EQ(main->DualAdjustBackground(1)->topp, one.top);
    EXPECT_EQ(two.top, one.top + main->DualAdjustBackground(1)->heiout());
}

TEST_F(Panels, TheMasterAdjustPanelFollowsTheTabEvenWhenNotPlaced)
{
    auto adjust = platform::Cast<mainadjust>(mawra::mainadjustp);
    // front() on an empty vector is undefined, so both pages must have controls before the loop
    // looks at their first ones.
    ASSERT_FALSE(adjust->tempocontrols.empty());
    ASSERT_FALSE(adjust->compcontrols.empty());
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        newPass();
        if (hidden)
            hideByUser(adjust);
        // The page changes together with the hiding. In the second round the panel stays
        // invisible, yet the first control of the other page must become visible, so the page
        // switch cannot depend on the panel being placed.
        Globals::ctab->mainadjust_editindex = hidden ? 0 : 1;
        place(QStringLiteral("Main Adjust"), 10);
        EXPECT_EQ(adjust->s_Visibleget(), !hidden);
        EXPECT_EQ(adjust->tempocontrols.front()->s_Visibleget(), !hidden) << "the tempo page shows for page 1";
        EXPECT_EQ(adjust->compcontrols.front()->s_Visibleget(), hidden);
    }
}

TEST_F(Panels, SpectrumPlacesBothPanelsOnceAndNothingWhenTheFirstIsHidden)
{
    ProGrophics::guizoom2 = 1.5;
    const Ref<scContainer> left = main->SpectrumBackground[0];
    const Ref<scContainer> right = main->SpectrumBackground[1];
    const singlestest::Placed placed = place(QStringLiteral("Spectrum"), 40);
    EXPECT_FALSE(placed.result);
    EXPECT_TRUE(left->s_Visibleget());
    EXPECT_TRUE(right->s_Visibleget());
    EXPECT_EQ(QPoint(int(left->lef), int(left->topp)), QPoint(8, 40));
    EXPECT_EQ(QPoint(int(right->lef), int(right->topp)), QPoint(8 + 768, 40));
    // The two panels stand side by side, so the top grows by one height only: the left panel's,
    // not the sum of both.
    EXPECT_EQ(placed.top, 40 + left->hei);

    // Asked again in the same pass (through a sub-tab, in mode 2): true,
    // and nothing moves.
    std::int64_t top = 300;
    // The placement is called directly because place() always passes mode 0. The top goes in by
    // reference, and 300 differs from the 40 used before so that any movement would show.
    EXPECT_TRUE(main->UpdUIAddDev(QStringLiteral("Spectrum"), top, 2, 0));
    EXPECT_EQ(top, 300);
    EXPECT_EQ(left->topp, 40);

    // The first panel hidden by the user: neither is placed.
    newPass();
    hideByUser(left);
    const singlestest::Placed hidden = place(QStringLiteral("Spectrum"), 40);
    EXPECT_FALSE(hidden.result);
    EXPECT_EQ(hidden.top, 40);
    EXPECT_FALSE(left->s_Visibleget());
    EXPECT_FALSE(right->s_Visibleget());
}

TEST_F(Panels, EffectChainDevicesAdvanceByTheHeightTheCanvasGives)
{
    // Chain slots as the canvas's handler reads them: the deck chains are
    // rows TrueIndex(0) and TrueIndex(1) at index 0 or 1, the main chains
    // row 2 at index 0 or 1.
    struct Case {
        const char* name;
        std::int64_t row;
        std::int64_t index;
    };
    const Case cases[] = {
        {"Deck Effects 1", mawra::TrueIndex(0), 0},
        {"Deck Effects 2", mawra::TrueIndex(0), 1},
        {"Main Effects 1", 2, 0},
        {"Main Effects 2", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The containers outlive the test, so the slot's own chain is kept here and put back at
        // the end of the round. The checks in between are EXPECTs, which carry on after a failure
        // and so still reach that step.
        const Ref<effChain> saved = effm::Container[std::size_t(c.row)][std::size_t(c.index)];
        auto chain = platform::New<effChain>(0);
        auto unit = platform::New<effe>(1, 0);
        auto panel = platform::New<effedisp>(QStringLiteral("TestDisplayClass"));
        panel->wid = 1024;
        // This height is what the running top must gain: 200 + 60 = 260.
        panel->hei = 60;
        unit->Displayp = panel;
        chain->Eff = {unit};
        effm::Container[std::size_t(c.row)][std::size_t(c.index)] = chain;

        newPass();
        const singlestest::Placed placed = place(QString::fromLatin1(c.name), 200);
        EXPECT_FALSE(placed.result);
        EXPECT_EQ(placed.top, 260);
        EXPECT_EQ(QPoint(int(panel->lef), int(panel->topp)), QPoint(8, 200));

        // A chain without units places nothing and leaves the top.
        main->interf->RemoveEffects(1);
        // The slot keeps its chain and only the chain's unit list becomes empty. This checks a
        // chain with nothing in it, not a slot without a chain.
        chain->Eff.clear();
        newPass();
        EXPECT_EQ(place(QString::fromLatin1(c.name), 200).top, 200);

        // The clear above took the unit out of its chain, so Disp is called through the test's own
        // reference, before the slot gets the saved chain back.
        unit->Disp(1);
        effm::Container[std::size_t(c.row)][std::size_t(c.index)] = saved;
    }
}

TEST_F(Panels, TheTaskListTakesTheCanvasHeightBelowTheTop)
{
    main->interf->canvas()->resize(1280, 900);
    // The expected heights below are worked out from 900: a top of 700 leaves 200, 900 leaves 0,
    // and 950 would leave -50, which is held at 0.
    ASSERT_EQ(main->interf->height(), 900);
    const Ref<sc> list = ver75add::tasklist;
    struct Case {
        std::int64_t top;
        std::int64_t height;
        std::int64_t topAfter;
    };
    // Below the canvas's bottom the list is empty rather than upside down,
    // and the running top stays where it was.
    for (const Case& c : {Case{700, 200, 900}, Case{900, 0, 900}, Case{950, 0, 950}}) {
        SCOPED_TRACE(c.top);
        newPass();
        // Hiding it changes nothing: the task list is always placed.
        hideByUser(list);
        const singlestest::Placed placed = place(QStringLiteral("Task List"), c.top);
        EXPECT_FALSE(placed.result);
        EXPECT_TRUE(list->s_Visibleget());
        EXPECT_EQ(list->lef, 8);
        EXPECT_EQ(list->topp, c.top);
        EXPECT_EQ(list->hei, c.height);
        EXPECT_EQ(placed.top, c.topAfter);
    }
}

TEST_F(Panels, TheArtworkBrowserFitsItsStoredHeightIntoTheRoomLeft)
{
    const Ref<artworkbrowserdev> browser = ArtworkModule::artworkbrowserdevp;
    ASSERT_TRUE(browser);
    // The browser's room is reckoned from the window's height, whereas the task list test sizes
    // the canvas.
    main->window->resize(1280, 900);
    ASSERT_EQ(main->window->height(), 900);
    struct Case {
        const char* what;
        std::int64_t placement;
        std::int64_t stored;
        std::int64_t top;
        std::int64_t prehei;
        std::int64_t rh;
        std::int64_t height;
    };
    // In the first row the room would be 900 - 100 - 10 = 790, so the 32 comes from the lower
    // limit and not from lack of space. In the unmeasured rows a prehei of 0 lets the stored 3000
    // stand although it exceeds the window.
    const Case cases[] = {
        {"never below 32", 0, 10, 100, 0, 0, 32},
        {"room 900 - 690 - 10 = 200", 0, 300, 690, 0, 0, 200},
        {"top right shrinks alike", 1, 300, 690, 0, 0, 200},
        {"below the devices, unmeasured: up to 5000", 2, 3000, 100, 0, 0, 3000},
        {"below the devices, unmeasured, bottom right", 3, 3000, 100, 0, 0, 3000},
        // The measured stack held the browser at 400: 900 - (700 - 400) - 50.
        {"below the devices, measured", 2, 800, 100, 700, 50, 550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newPass();
        // Each placement changes the browser's height, so it is set afresh for every row. The
        // measured row depends on it: the 400 is taken out of the 700 to leave the 300 of the
        // other devices.
        browser->setheiart(400);
        Globals::ctab->DevicePlacement = c.placement;
        Globals::ctab->deviceheightval[0] = c.stored;
        main->updui_prehei = c.prehei;
        main->updui_rh = c.rh;
        const singlestest::Placed placed = place(QStringLiteral("Artwork Browser"), c.top);
        EXPECT_FALSE(placed.result);
        EXPECT_TRUE(browser->s_Visibleget());
        EXPECT_EQ(browser->topp, c.top);
        EXPECT_EQ(browser->hei, c.height);
        // The placement writes its result back, so a stored 300 fitted to 200 is 200 from then on.
        // That is why each row stores its own value again.
        EXPECT_EQ(Globals::ctab->deviceheightval[0], c.height) << "the fitted height is the tab's";
        EXPECT_EQ(placed.top, c.top + browser->heiout());
    }
}

TEST_F(Panels, DraggingTheArtworkBrowsersGripChangesItsHeightAndMovesTheDevicesBelow)
{
    const Ref<artworkbrowserdev> browser = ArtworkModule::artworkbrowserdevp;
    const Ref<sc> song = mawra::mainadjustp;
    main->window->resize(1280, 900);
    Globals::ctab->Shown = {QStringLiteral("Artwork Browser"), QStringLiteral("Main Adjust")};
    Globals::ctab->DevicePlacement = 0;
    Globals::ctab->deviceheightval[0] = 200;
    const auto layOut = [&] {
        newPass();
        std::int64_t top = 60;
        for (const QString& name : Globals::ctab->Shown)
            main->UpdUIAddDev(name, top, 0, 0);
    };
    layOut();
    ASSERT_EQ(browser->hei, 200);
    ASSERT_EQ(song->topp, 60 + browser->heiout());
    const std::int64_t songTop = song->topp;
    const QImage before = drawnCanvas();
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(guitest::saveScreen(singlestest::label, QStringLiteral("artwork-browser-before-grip-drag"), before));

    // Press on the bottom edge's band, drag 40 down in steps, let go.
    QWidget* view = main->interf->canvas();
    const int x = int(browser->lef) + 100;
    // Two units above the bottom edge: 60 + 200 - 2 = 258, which falls in the band that takes the
    // grip.
    const int y = int(browser->topp + browser->hei) - 2;
    // The canvas passes on at most one drag step per 33 ms, as a hand does.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(x, y));
    for (const int step : {10, 25, 40}) {
        // The test's clock must move on before every step, or the limit on drag steps would
        // swallow the move and the height would lag behind.
        clock.advance(50000);
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y + step), view->mapToGlobal(QPointF(x, y + step)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        // The height follows the distance from the press point and does not add up the steps: 210,
        // 225, 240. Adding them would end at 275.
        EXPECT_EQ(Globals::ctab->deviceheightval[0], 200 + step);
    }
    clock.advance(50000);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x, y + 40));
    EXPECT_EQ(Globals::ctab->deviceheightval[0], 240);

    // The next pass places the taller browser and the song panel below it.
    layOut();
    EXPECT_EQ(browser->hei, 240);
    // The browser grew from 200 to 240, so the panel below must move by exactly that 40.
    EXPECT_EQ(song->topp, songTop + 40);
    const QImage after = drawnCanvas();
    EXPECT_NE(after, before);
    EXPECT_TRUE(guitest::saveScreen(singlestest::label, QStringLiteral("artwork-browser-after-grip-drag"), after));
}
