// The editor players: the editor's panels stack in their fixed order, each
// under its own condition; a view in sub mode shows the next editor while
// the vocoder and analyzer follow the editor asked for; the effect panel is
// placed even when shown, and the row of its current effect takes a
// companion only when both units are big equalisers.
#include "tests/ui/layout/panels/panelstest.h"

#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/compvocview.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

using panelstest::plainEq;
using platform::Ref;

namespace {

// Effect types passed to unit(). In the companion cases below these two count as big equalisers
// and plainEq does not.
constexpr std::int64_t eqBig = 8;
constexpr std::int64_t eqBigParam = 13;

// Starts each test with the panels of three editors hidden and a marker unit in the tab's
// current-effect slots. A test switches on what it needs through allOn() or single flags, calls
// place(), then compares positions, shown units and those slots.
class EditorPlayers : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Made before hideEditors(), which writes it into the tab's slots; the other way round
        // they would hold null.
        sentinel = unit(plainEq, 1);
        hideEditors();
    }
    // No panel of any editor shown yet, and the tab's effects unknown.
    void hideEditors()
    {
        for (std::size_t e = 0; e < 3; ++e) {
            const Ref<compLayer>& document = Globals::complayerp[e];
            const Ref<complayerview>& view = playbackOptions::complview[e];
            const Ref<deckaltviewsc>& deck = playbackOptions::deckaltviewcomp[e];
            // This clears visibility without touching the user's list of hidden controls, so
            // place() is still free to show these panels.
            hide({view, view->eff, document->clextp->compvocviewp, document->clextp->companalyzerviewp, deck,
                  deck->bm, playbackOptions::loopViewComp[e], Module2::tempoModifierViewComp[e],
                  document->pmband->view});
            Globals::ctab->compLayerMainCurEff[e] = sentinel;
        }
    }
    void TearDown() override
    {
        // Runs before the base teardown, while the editors and the tab can still be reached, and
        // passes over an editor that does not exist.
        for (std::size_t e = 0; e < 3; ++e)
            if (Globals::complayerp[e]) {
                Globals::complayerp[e]->clextp->bkfilepla_view = nullptr;
                playbackOptions::complview[e]->eff->chain = nullptr;
            }
        // Drops the tab's references to the test's units, the sentinel included.
        Globals::ctab->compLayerMainCurEff = {};
        Fixture::TearDown();
    }
    // Every option of the editor on: its vocoder and analyzer shown, the
    // background file (on the fourth extra deck's view), tempo modifiers,
    // multiband limiter and effects with the units given.
    void allOn(std::size_t e, std::initializer_list<Ref<effe>> effects)
    {
        compLayer& document = *Globals::complayerp[e];
        document.clextp->tempcompvocp->visible = true;
        document.clextp->companalyzerp->visible = true;
        document.clextp->bkfilepla_view_visible = 1;
        document.clextp->bkfilepla_view = playbackOptions::deckaltview[3];
        // hideEditors() does not cover this borrowed deck view or its strip, so they are hidden
        // here; a panel still shown would count as already placed.
        hide({playbackOptions::deckaltview[3], playbackOptions::deckaltview[3]->bm});
        document.showTempoModifiers = 1;
        document.showmbandlim = 1;
        document.showEffv = 1;
        playbackOptions::complview[e]->eff->chain = chain(effects);
    }
    // A unit that is in no chain. A slot still holding it after place() was not written, which a
    // null could not tell apart from a slot that was cleared.
    Ref<effe> sentinel;
};

TEST_F(EditorPlayers, EveryPanelStacksInItsOrder)
{
    const Ref<effe> big = unit(eqBig, 40);
    const Ref<effe> param = unit(eqBigParam, 45);
    allOn(0, {big, param});
    compLayer& document = *Globals::complayerp[0];
    const Ref<complayerview> view = playbackOptions::complview[0];
    const Ref<deckaltviewsc> deck = playbackOptions::deckaltviewcomp[0];
    const Ref<deckaltviewsc> background = document.clextp->bkfilepla_view;
    // Differs from the 110 expected below, so the check proves that placing the panel sets its
    // height.
    view->eff->hei = 120;

    // Starts as true so that the check for false cannot pass on the initial value.
    bool result = true;
    const std::int64_t top = place(QStringLiteral("Editor A"), 10, &result);
    EXPECT_FALSE(result);

    std::int64_t y = 10;
    // Top to bottom order of the column. The loop view is missing because it stands beside the
    // deck's strip, in the second column at left + 512, and adds no height.
    const Ref<sc> column[] = {view,       document.clextp->compvocviewp, document.clextp->companalyzerviewp,
                              background, background->bm,                deck,
                              deck->bm,   Module2::tempoModifierViewComp[0], document.pmband->view};
    for (const Ref<sc>& control : column) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(panelstest::placedAt(control, panelstest::left, y));
        if (control == deck->bm) {
            EXPECT_TRUE(panelstest::placedAt(playbackOptions::loopViewComp[0], panelstest::left + 512, y));
        }
        y += control->heiout();
    }
    EXPECT_TRUE(panelstest::placedAt(view->eff, panelstest::left, y));
    EXPECT_TRUE(view->eff->editorform) << "the composition shows its point editor";
    EXPECT_EQ(view->eff->hei, 110) << "the point editor's top, its height and 8";
    y += view->eff->hei;
    EXPECT_EQ(shownUnits(), (std::vector<Ref<effe>>{big, param}));
    EXPECT_TRUE(panelstest::placedAt(big->Displayp, panelstest::left, y));
    EXPECT_TRUE(panelstest::placedAt(param->Displayp, panelstest::left + 512, y));
    // The row is as high as its taller unit: of 40 and 45, the 45 counts.
    EXPECT_EQ(top, y + 45);
    EXPECT_EQ(Globals::ctab->compLayerMainCurEff[0], big);
    EXPECT_EQ(big->Displayp->transef.Get(), view->eff);
    EXPECT_EQ(param->Displayp->transef.Get(), view->eff);
}

struct CompanionCase {
    std::int64_t current;
    std::int64_t next;
    // True when the next unit of the chain shares the row; otherwise a placeholder takes the
    // second place.
    bool companion;
};

TEST_F(EditorPlayers, TheCurrentEffectTakesACompanionOnlyBesideAnotherBigEqualiser)
{
    // Both orders of two big equalisers, then one big equaliser in each position beside a plain
    // one.
    const CompanionCase cases[] = {
        {eqBig, eqBigParam, true},
        {eqBigParam, eqBig, true},
        {eqBig, plainEq, false},
        {plainEq, eqBig, false},
    };
    const Ref<complayerview> view = playbackOptions::complview[1];
    Globals::complayerp[1]->showEffv = 1;
    for (const CompanionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " then " << c.next);
        const Ref<effe> current = unit(c.current, 30);
        const Ref<effe> next = unit(c.next, 30);
        // The first unit of the chain becomes the current effect, as the check of the tab's slot
        // confirms. Both units are new in each case, so no link to the effect panel is left over
        // from the case before.
        view->eff->chain = chain({current, next});
        hide({view, view->eff});
        // The canvas keeps the units of earlier calls, so the list is emptied for shownUnits() to
        // give this case's row alone.
        main->interf->effects.clear();
        place(QStringLiteral("Editor B"), 0);
        const Ref<effe> beside = c.companion ? next : effm::pNothingEffect[0];
        EXPECT_EQ(shownUnits(), (std::vector<Ref<effe>>{current, beside}));
        // The unit is tied to the effect panel when it is shown in the row; being in the chain is
        // not enough.
        EXPECT_EQ(next->Displayp->transef.Get() == view->eff, c.companion);
        EXPECT_EQ(Globals::ctab->compLayerMainCurEff[1], current);
    }

    // No current effect: no row, and the tab forgets the effect.
    view->eff->chain = chain({});
    hide({view, view->eff});
    main->interf->effects.clear();
    place(QStringLiteral("Editor B"), 0);
    EXPECT_TRUE(shownUnits().empty());
    // The slot held the last case's unit until now, so null means that place() cleared it.
    EXPECT_FALSE(Globals::ctab->compLayerMainCurEff[1]);
}

TEST_F(EditorPlayers, ASubModeViewShowsTheNextEditorButTheVocoderOfTheOneAskedFor)
{
    struct SubCase {
        const char* name;
        std::size_t asked;
        std::size_t shown;
    };
    // Editor B in sub mode shows editor C, index 2. Editor C is the last one and has no next, so
    // it shows itself.
    const SubCase cases[] = {{"Editor B", 1, 2}, {"Editor C", 2, 2}};
    for (const SubCase& c : cases) {
        SCOPED_TRACE(c.name);
        hideEditors();
        const Ref<effe> effect = unit(plainEq, 30);
        allOn(c.shown, {effect});
        // Must follow allOn(), which switches this vocoder on. For Editor B it goes off at index 2
        // and on at index 1, so a vocoder taken from the wrong editor would be noticed.
        Globals::complayerp[c.shown]->clextp->tempcompvocp->visible = c.asked == c.shown;
        Globals::complayerp[c.asked]->clextp->tempcompvocp->visible = true;
        playbackOptions::complview[c.asked]->submode = 1;

        place(QString::fromLatin1(c.name), 0);

        EXPECT_TRUE(playbackOptions::complview[c.shown]->s_Visibleget());
        EXPECT_TRUE(playbackOptions::deckaltviewcomp[c.shown]->s_Visibleget());
        EXPECT_TRUE(Module2::tempoModifierViewComp[c.shown]->s_Visibleget());
        EXPECT_TRUE(Globals::complayerp[c.asked]->clextp->compvocviewp->s_Visibleget());
        EXPECT_EQ(Globals::ctab->compLayerMainCurEff[c.shown], effect);
        if (c.asked != c.shown) {
            EXPECT_FALSE(playbackOptions::complview[c.asked]->s_Visibleget());
            EXPECT_FALSE(playbackOptions::deckaltviewcomp[c.asked]->s_Visibleget());
            EXPECT_FALSE(Globals::complayerp[c.shown]->clextp->compvocviewp->s_Visibleget());
            // For Editor B the current effect is written to slot 2, and slot 1 keeps the marker.
            EXPECT_EQ(Globals::ctab->compLayerMainCurEff[c.asked], sentinel);
        }
        // The views are shared by all cases, so sub mode is switched off again before the next
        // one.
        playbackOptions::complview[c.asked]->submode = 0;
        main->interf->effects.clear();
    }
}

TEST_F(EditorPlayers, AHiddenPlayerKeepsOutItsDeckAndEffectsButNotTheLimiter)
{
    // Everything is on and the chain has a unit, so whatever stays away below does so because of
    // the hidden player, not for lack of content.
    allOn(0, {unit(plainEq, 30)});
    compLayer& document = *Globals::complayerp[0];
    const Ref<complayerview> view = playbackOptions::complview[0];
    document.hidetheplayer = 1;
    view->uihidden[0] = 1;

    const std::int64_t top = place(QStringLiteral("Editor A"), 0);

    EXPECT_FALSE(view->s_Visibleget()) << "the user hid the view";
    EXPECT_TRUE(document.clextp->compvocviewp->s_Visibleget()) << "the later steps still run";
    EXPECT_FALSE(playbackOptions::deckaltviewcomp[0]->s_Visibleget());
    EXPECT_FALSE(playbackOptions::loopViewComp[0]->s_Visibleget());
    EXPECT_FALSE(Module2::tempoModifierViewComp[0]->s_Visibleget());
    EXPECT_FALSE(view->eff->s_Visibleget());
    EXPECT_TRUE(shownUnits().empty());
    EXPECT_EQ(Globals::ctab->compLayerMainCurEff[0], sentinel) << "not written without a player";
    EXPECT_TRUE(document.pmband->view->s_Visibleget());
    // The limiter ends the column here: no effect panel or effect row adds height under it.
    EXPECT_EQ(top, document.pmband->view->topp + document.pmband->view->heiout());
}

TEST_F(EditorPlayers, AnEffectPanelTheUserHidStaysButItsEffectRowComes)
{
    const Ref<effe> effect = unit(plainEq, 30);
    Globals::complayerp[2]->showEffv = 1;
    Globals::complayerp[2]->ShowEffPointEdit = 0;
    const Ref<complayerview> view = playbackOptions::complview[2];
    view->eff->chain = chain({effect});
    // A top that placing from 0 would not give, so finding 3 again shows that the panel was not
    // moved.
    view->eff->topp = 3;
    view->eff->hei = 77;
    hideByUser(view->eff);

    const std::int64_t top = place(QStringLiteral("Editor C"), 0);

    EXPECT_FALSE(view->eff->s_Visibleget());
    EXPECT_EQ(view->eff->topp, 3);
    // The effect is 30 high and the placeholder beside it 20, so the row takes 30 and starts that
    // far above the returned top.
    const std::int64_t rowTop = top - 30;
    EXPECT_TRUE(panelstest::placedAt(effect->Displayp, panelstest::left, rowTop));
    EXPECT_EQ(rowTop, view->heiout() + playbackOptions::deckaltviewcomp[2]->heiout() +
                          playbackOptions::deckaltviewcomp[2]->bm->heiout())
        << "the hidden panel adds no height";
    EXPECT_EQ(Globals::ctab->compLayerMainCurEff[2], effect);

    // A panel already shown is placed again, in the plain form.
    prefmo::showhidedevicesabovecursordict->Clear();
    // Marks the panel as shown and, with the next line, puts it in the editor form, so the last
    // check proves that place() changes the form back.
    view->eff->s_visible(false, true);
    view->eff->isEditor(true);
    // The deck and its strip stay shown from the first call and are not placed again. The effect
    // panel therefore follows directly under the view, at 500 plus the view's height.
    hide({view});
    place(QStringLiteral("Editor C"), 500);
    EXPECT_TRUE(panelstest::placedAt(view->eff, panelstest::left, 500 + view->heiout()));
    EXPECT_FALSE(view->eff->editorform);
}

} // namespace
