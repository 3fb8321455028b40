// The main window's construction in one call, on an offscreen window with
// the generated skin: what the first two stages build and how they wire it
// (decks, players, panels, sampler pairs, alternative and composition decks
// with their loop and tempo-modifier panels, the composition documents'
// chain), the sampler count, a failing stage leaving the window
// unconstructed with no refresh hook and the failure at the caller, and the
// constructed window's grab.
#include "tests/ui/mainwindow/assembly1test.h"

#include "tests/support/guiapp.h"
#include "ui/composition/view/complayerview.h"

#include "base/globals/skincolors.h"
#include "platform/exceptions.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/lists/songlistsc.h"

#include <QTest>

#include <functional>

using platform::Ref;

namespace {

// The tests prepare some global state, run construct() and then read the arrays and pointers it
// fills in mawra, playbackOptions, Module2, sampmo and Globals. Anything meant to influence the
// construction, such as the sampler count, a missing tab strip or a document already in a slot,
// must be set after SetUp and before construct(). Tests with several cases call TearDown and SetUp
// themselves, so that each case starts from a new window. Panels, players and documents refer to
// each other, so many links are checked from both ends.
class Assembly : public assembly1test::Fixture {};

TEST_F(Assembly, ConstructRunsEveryStageAndEndsConstructed)
{
    EXPECT_FALSE(main->Constructed);
    ASSERT_NO_THROW(construct());
    EXPECT_TRUE(main->Constructed);
    EXPECT_EQ(Globals::mainWindow, main);
    EXPECT_EQ(main->locksetinterface, 1) << "the layout stays locked until the window is shown";
    ASSERT_TRUE(ver75add::tasklist);
}

TEST_F(Assembly, NumbersAndWiresTheDecksAndPlayers)
{
    // Fatal on failure, because the checks below read through references that only a complete
    // construction sets.
    ASSERT_NO_THROW(construct());
    ASSERT_EQ(mawra::pla.size(), 2);
    for (std::int64_t i = 0; i < 2; ++i) {
        const Ref<ppla> deck = mawra::pla[qsizetype(i)];
        EXPECT_EQ(deck->indd, i);
        EXPECT_EQ(deck->ind_, i);
        EXPECT_EQ(deck->mainpla, 1);
        EXPECT_EQ(deck->list, mawra::sublist);
        EXPECT_EQ(deck->cont_tempoModifiers, Module2::tempoModifierView) << "one panel for both main decks";
        EXPECT_EQ(mawra::playerbackground(i)->mind, i);
    }
    ASSERT_TRUE(Module2::tempoModifierView);
    EXPECT_EQ(Module2::tempoModifierView->wid, 1024);
    // The numbering runs on from the two main decks, which have 0 and 1: the editor's player is 2
    // and the preview player 3.
    EXPECT_EQ(mawra::editorplayer->indd, 2);
    EXPECT_EQ(maw::PreviewPlayer->indd, 3);
    EXPECT_EQ(mawra::fadeview->list, mawra::sublist);
    EXPECT_EQ(mawra::fadeview->ContentOKv, 1) << "the view's construction leaves nothing to show";
    EXPECT_EQ(mawra::libraryarea->LibraryTabs->lister, mawra::tlist);
    // The library list only remembers what it is asked to load.
    EXPECT_EQ(mawra::tlist->lockload[0], 1);

    // The canvas, the list headings and the tab strip take drops.
    EXPECT_EQ(main->interf->sleeptest1, 1);
    EXPECT_TRUE(main->interf->finderDragDrop);
    EXPECT_EQ(main->interf->smsc_noinit, 1);
    EXPECT_EQ(main->interf->uimouseset, 1);
    EXPECT_TRUE(main->MainTabPanel->s_AcceptDragAndDrop);
    EXPECT_TRUE(main->MainTabPanel->isUIDevice2);
    EXPECT_FALSE(main->MainTabPanel->isUIDevice_notzoomrelated) << "mode 1 leaves the zoom flag";
    // The element type is spelled out so that each of these different controls is converted to a
    // reference to the common base.
    for (const Ref<sc>& scalable : std::initializer_list<Ref<sc>>{
             mawra::horizontalwave[0], mawra::horizontalwave[1], mawra::transitionbackground(), mawra::fadeview,
             main->OffsetPlay})
        EXPECT_TRUE(scalable->scalablecontrol());

    ASSERT_TRUE(effm::pMainmband);
    ASSERT_TRUE(playbackOptions::droptargview);
    ASSERT_TRUE(playbackOptions::ppausermouse);
    EXPECT_EQ(playbackOptions::ppausermouse->s_name, "Pauser Mouse");
}

TEST_F(Assembly, EachAlternativeDeckHasOneLoopPanelReachableFourWays)
{
    ASSERT_NO_THROW(construct());
    for (std::size_t i = 0; i < 5; ++i) {
        const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[i];
        ASSERT_TRUE(view) << i;
        EXPECT_EQ(view->ind, std::int64_t(i));
        EXPECT_EQ(view->wid, 1024);
        EXPECT_EQ(view->hei, 150);
        const Ref<Loopsc>& loop = playbackOptions::loopViewAlt[i];
        ASSERT_TRUE(loop) << i;
        EXPECT_EQ(loop->wid, 512);
        EXPECT_EQ(loop->hei, 29);
        // The table, the view, the view's player and its lpp must all lead to the same panel
        // object, and the panel's pla must lead back to that player. A second panel in any of
        // these places would fail here.
        EXPECT_EQ(view->cont_loop, loop);
        EXPECT_EQ(view->pla->cont_loop, loop);
        EXPECT_EQ(view->lpp->loopview, loop);
        EXPECT_EQ(loop->pla.Get(), view->pla);
        // Its playlist is shown in its own list.
        EXPECT_EQ(view->list->Current, playbackOptions::deckaltPlistview[i]);
        // Its tempo-modifier panel works on its deck.
        const Ref<tempoModifiersc>& tempo = Module2::tempoModifierViewA[i];
        ASSERT_TRUE(tempo);
        // The player is set during construction here, unlike on the composition decks, whose
        // tempo-modifier panels have none yet.
        EXPECT_EQ(tempo->plap, view->pla);
        EXPECT_EQ(view->pla->cont_tempoModifiers, tempo);
        EXPECT_EQ(tempo->type[0], 1);
        EXPECT_EQ(tempo->wid, 1024);
    }
}

TEST_F(Assembly, SamplerPairsFollowTheSamplerCount)
{
    struct Case {
        std::int64_t count;
    } cases[] = {{0}, {3}, {10}};
    // No samplers, some of them, and as many as the tables have places.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The framework has already run SetUp before the test body, so each case first tears down
        // what is there. The TearDown for the last case is the framework's own.
        TearDown();
        SetUp();
        prefmo::numSamplers = c.count;
        ASSERT_NO_THROW(construct());
        for (std::int64_t i = 0; i < 10; ++i) {
            const Ref<SamplerDisplayClass>& panel = sampmo::disp[std::size_t(i)];
            // With a count of 3, places 0 to 2 are filled and 3 to 9 must be empty in both tables.
            // With 0 every place takes this branch, with 10 none does.
            if (i >= c.count) {
                EXPECT_FALSE(panel) << i;
                EXPECT_FALSE(sampmo::cnt[std::size_t(i)]) << i;
                continue;
            }
            ASSERT_TRUE(panel) << i;
            EXPECT_EQ(panel->ind, i);
            EXPECT_EQ(panel->wid, 1024);
            EXPECT_EQ(panel->hei, 123);
            EXPECT_TRUE(panel->AcceptRepeatMouseDrag);
            EXPECT_TRUE(panel->s_AcceptDragAndDrop);
            EXPECT_EQ(panel->helpWheret, "Sampler");
            // The sampler and its panel must point at each other; below, the panel's cnt must be
            // the very object kept in the table, not a second one.
            EXPECT_EQ(panel->Sampler.Get(), sampmo::Main[std::size_t(i)]);
            EXPECT_EQ(sampmo::Main[std::size_t(i)]->display, panel);
            ASSERT_TRUE(panel->cnt);
            EXPECT_EQ(panel->cnt, sampmo::cnt[std::size_t(i)]);
            EXPECT_EQ(panel->cnt->ind, i);
            EXPECT_EQ(panel->cnt->wid, 1024);
        }
    }
}

TEST_F(Assembly, BuildsTheTransitionSampleAndCompositionPanels)
{
    // Put into slot 3 beforehand. Construction makes documents for slots 0 to 2 only, so the same
    // object must still be there afterwards.
    const Ref<compLayer> untouched = platform::New<compLayer>();
    Globals::complayerp[3] = untouched;
    ASSERT_NO_THROW(construct());

    for (std::int64_t i = 0; i < 2; ++i) {
        const Ref<deckaltviewsc>& view = playbackOptions::deckaltview_transitionsampleprelisten[std::size_t(i)];
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->nooptionsnoheadphonesbuttons);
        EXPECT_EQ(view->deckalt_label, "deckalt transitionsampleprelisten");
        EXPECT_EQ(view->bm->trv, mawra::fadeview);
        EXPECT_EQ(view->bm->trvsind, i);
        // Prelisten view 0 shows the playlist of alternative deck 3, view 1
        // that of deck 4.
        EXPECT_EQ(view->list->Current, playbackOptions::deckaltPlistview[std::size_t(i + 3)]);
    }

    // Editors A to C, one document each, chained A -> B -> C.
    const char* letters[] = {"Comp A", "Comp B", "Comp C"};
    for (std::size_t i = 0; i < 3; ++i) {
        const Ref<complayerview>& editor = playbackOptions::complview[i];
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->s_name, letters[i]);
        const Ref<compLayer>& document = Globals::complayerp[i];
        ASSERT_TRUE(document);
        // The editor holds a plain pointer to its document, while the deck's clp below is compared
        // as a reference.
        EXPECT_EQ(editor->clp, document.get());
        EXPECT_EQ(document->clextp->plav->clp.Get(), document) << "the editor's main player knows its document";
        const Ref<deckaltviewsc>& deck = playbackOptions::deckaltviewcomp[i];
        ASSERT_TRUE(deck);
        EXPECT_EQ(deck->clp, document);
        EXPECT_EQ(editor->plaview, deck);
        EXPECT_EQ(deck->mmode, 1);
        EXPECT_EQ(deck->deckalt_label, "deckalt") << "no label given";
        const Ref<Loopsc>& loop = playbackOptions::loopViewComp[i];
        ASSERT_TRUE(loop);
        EXPECT_EQ(deck->cont_loop, loop);
        EXPECT_EQ(deck->pla->cont_loop, loop);
        EXPECT_EQ(deck->lpp->loopview, loop);
        EXPECT_EQ(loop->pla.Get(), deck->pla);
        const Ref<tempoModifiersc>& tempo = Module2::tempoModifierViewComp[i];
        ASSERT_TRUE(tempo);
        EXPECT_EQ(deck->tempoModifierView, tempo);
        EXPECT_EQ(deck->pla->cont_tempoModifiers, tempo);
        EXPECT_FALSE(tempo->plap) << "a composition deck hands its player over later";
        EXPECT_EQ(tempo->type[0], 1);
    }
    // Only the first three places of this table are used; the last two stay empty.
    EXPECT_FALSE(playbackOptions::deckaltviewcomp[3]);
    EXPECT_FALSE(playbackOptions::deckaltviewcomp[4]);
    EXPECT_EQ(Globals::complayerp[3], untouched);
    const Ref<compLayer> a = Globals::complayerp[0], b = Globals::complayerp[1], c = Globals::complayerp[2];
    // subclp leads down the chain and mainclp back up. Both ends are open: C has nothing below it
    // and A nothing above it.
    EXPECT_EQ(a->subclp, b);
    EXPECT_EQ(b->subclp, c);
    EXPECT_FALSE(c->subclp);
    EXPECT_FALSE(a->mainclp.Get());
    EXPECT_EQ(b->mainclp.Get(), a);
    EXPECT_EQ(c->mainclp.Get(), b);

    // The transition-sample view and the transition view know each other.
    ASSERT_TRUE(smpmod::smpPlayViewp);
    ASSERT_TRUE(smpmod::smpPlayViewp->wave);
    EXPECT_EQ(smpmod::smpPlayViewp->wave->trv.Get(), mawra::fadeview);
    EXPECT_EQ(mawra::fadeview->smpPlay, smpmod::smpPlayViewp);
}

// A stage that fails leaves the window unconstructed, removes the refresh
// hook and hands the same failure to the caller; what was built stays.
TEST_F(Assembly, AFailingStageLeavesTheWindowUnconstructedWithoutARefreshHook)
{
    // breakIt spoils one thing after SetUp and just before construct(). outOfRange tells which
    // exception must arrive and whether the checks on the sampler tables apply.
    struct Case {
        const char* what;
        std::function<void(maw&)> breakIt;
        bool outOfRange;
    } cases[] = {
        {"a sampler count past the ten tables", [](maw&) { prefmo::numSamplers = 11; }, true},
        {"no tab strip", [](maw& window) { window.MainTabPanel = nullptr; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        int refreshes = 0;
        // Counts the calls made during the failing construction as well as the one made on purpose
        // afterwards. The sum must be 0, so the hook has to be gone by then.
        Globals::setInterfaceRefreshHook([&](Globals::InterfaceRefresh) { ++refreshes; });
        c.breakIt(*main);
        if (c.outOfRange)
            EXPECT_THROW(construct(), platform::OutOfRangeException);
        else
            EXPECT_THROW(construct(), platform::MissingObjectException);
        EXPECT_FALSE(main->Constructed);
        Globals::refreshInterface(Globals::InterfaceRefresh::MixMode);
        EXPECT_EQ(refreshes, 0) << "no refresh reaches a half-built window";
        EXPECT_TRUE(mawra::sublist) << "what was built before the failure stays";
        if (c.outOfRange) {
            EXPECT_TRUE(sampmo::disp[9]) << "the passes before the failing one are done";
            EXPECT_FALSE(playbackOptions::deckaltview[0]) << "nothing after the failure is built";
        }
    }
}

TEST_F(Assembly, TheConstructedWindowShowsTheSkinBackgroundWhereNoPanelIs)
{
    ASSERT_NO_THROW(construct());
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
    // The canvas is unlocked and drawn by an explicit call, so the picture read next does not
    // depend on when a paint event arrives.
    main->interf->unlock();
    main->interf->DrawAll(nullptr, false, 0);
    const QImage image = main->interf->dbpv->pv->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(guitest::saveScreen(assembly1test::label, QStringLiteral("constructed-window"), image));
    // Below the lowest control on the canvas every pixel is the skin's
    // window colour: nothing is left undrawn.
    std::int64_t bottom = 0;
    // Takes the largest lower edge among the visible controls: one at 500 with a height of 150
    // gives 650, and the scan then starts at row 651.
    for (const Ref<sc>& control : main->interf->Controls)
        if (control->s_Visibleget())
            bottom = std::max(bottom, control->topp + control->hei);
    // Without rows below the panels the scan would compare nothing and the count of 0 would prove
    // nothing.
    ASSERT_LT(bottom, image.height() - 20) << "room below the panels to check";
    const platform::Color colour = MoreGlobals::ListColors[17];
    const QRgb expected = qRgb(colour.red, colour.green, colour.blue);
    // Differing pixels are counted, so a failure gives one message with the total and not one for
    // each pixel. The mask 0xffffff leaves alpha out of the comparison.
    int wrong = 0;
    for (int y = int(bottom) + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            wrong += (image.pixel(x, y) & 0xffffff) != (expected & 0xffffff);
    EXPECT_EQ(wrong, 0);
}

} // namespace
