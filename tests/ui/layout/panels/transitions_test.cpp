// The transition devices: the editor leads and places the sample and
// effects devices beneath it when the setting and the tab option hand them
// over, the stand-alone devices then place nothing; the sample view's
// chain and prelisten deck follow their settings; the effects editor's
// current unit is placed even while the editor is hidden.
#include "tests/ui/layout/panels/panelstest.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitionnavigatorsc.h"

using panelstest::plainEq;
using platform::Ref;

namespace {

class Transitions : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedNavigator = Globals::istransitionnavigatorval;
        savedChains = {effm::Container[30][9], effm::Container[31][9]};
        hideAll();
    }
    void TearDown() override
    {
        effm::Container[30][9] = savedChains[0];
        effm::Container[31][9] = savedChains[1];
        main->pTransEff->chain = nullptr;
        Globals::istransitionnavigatorval = savedNavigator;
        Fixture::TearDown();
    }
    void hideAll()
    {
        hide({editor(), main->TransitionNavigator, sampleView(), main->pTransEff});
        for (const Ref<deckaltviewsc>& deck : playbackOptions::deckaltview_transitionsampleprelisten)
            hide({deck, deck->bm});
        for (const Ref<effe>& effect : shownUnits())
            effect->Displayp->s_visible(false, false);
        main->interf->effects.clear();
    }
    static Ref<sc> editor() { return mawra::transitionbackground(); }
    static Ref<smpmod::smpPlayViewsc> sampleView() { return smpmod::smpPlayViewp; }
    static void set(const char* key, std::int64_t value) { Globals::Prefs->SetInt(QLatin1String(key), value); }
    std::int64_t placeAs(const char* name, std::int64_t top, std::int64_t variant, bool* result = nullptr)
    {
        const bool placed = main->UpdUIAddDev(QString::fromLatin1(name), top, 0, variant);
        if (result)
            *result = placed;
        return top;
    }

    bool savedNavigator = false;
    std::array<Ref<effChain>, 2> savedChains;
};

TEST_F(Transitions, TheEditorStacksItsWholeWorkAreaAndTheFollowersThenPlaceNothing)
{
    Globals::istransitionnavigatorval = true;
    set("transition sample", 1);
    set("transition sample view chain", 1);
    set("transition sample deck visible", 1);
    Globals::ctab->boolv[0] = true;
    Globals::ctab->boolv[1] = true;
    // The view shows sample 1: its chain is row 31, slot 9. The chain
    // selector 0 names the tab's first effect position; while that shows
    // the deck chains the canvas lays those out instead, so here it shows
    // the main chain.
    Globals::ctab->EffectIndex[0] = 2;
    sampleView()->wave->sind = 1;
    const Ref<effe> chained = unit(plainEq, 25);
    const Ref<effChain> sampleChain = chain({unit(plainEq, 5), chained});
    sampleChain->presetid = 77;
    effm::Container[31][9] = sampleChain;
    // The first unit of the chain is already shown, so the chain starts
    // with the second.
    sampleChain->Eff[0]->Displayp->s_visible(false, true);
    const Ref<effe> current = unit(plainEq, 35);
    main->pTransEff->chain = chain({current});
    main->pTransEff->hei = 160;

    bool result = true;
    const std::int64_t top = placeAs("Transition Editor", 20, 0, &result);
    EXPECT_FALSE(result);

    const Ref<deckaltviewsc> deck = playbackOptions::deckaltview_transitionsampleprelisten[1];
    std::int64_t y = 20;
    for (const Ref<sc>& control : {Ref<sc>(main->TransitionNavigator), editor(), Ref<sc>(sampleView())}) {
        EXPECT_TRUE(panelstest::placedAt(control, panelstest::left, y));
        y += control->hei;
    }
    EXPECT_TRUE(panelstest::placedAt(chained->Displayp, panelstest::left, y));
    y += 25;
    EXPECT_EQ(sampleView()->viewchainid, 77);
    for (const Ref<sc>& control : {Ref<sc>(deck), Ref<sc>(deck->bm)}) {
        EXPECT_TRUE(panelstest::placedAt(control, panelstest::left, y));
        y += control->heiout();
    }
    EXPECT_FALSE(playbackOptions::deckaltview_transitionsampleprelisten[0]->s_Visibleget());
    EXPECT_TRUE(panelstest::placedAt(main->pTransEff, panelstest::left, y));
    EXPECT_TRUE(main->pTransEff->editorform);
    EXPECT_EQ(main->pTransEff->hei, 110) << "the point editor's top, its height and 8";
    y += main->pTransEff->hei;
    EXPECT_TRUE(panelstest::placedAt(current->Displayp, panelstest::left, y));
    EXPECT_EQ(top, y + 35);
    EXPECT_EQ(Globals::ctab->fxmaincureff, current);
    EXPECT_EQ(current->Displayp->transef.Get(), main->pTransEff);

    // The same tab listing the followers on their own, and the editor a
    // second time: nothing moves.
    EXPECT_EQ(placeAs("Transition Sample", 900, 0, &result), 900);
    EXPECT_FALSE(result);
    EXPECT_EQ(placeAs("Transition Effects", 900, 0, &result), 900);
    EXPECT_FALSE(result);
    EXPECT_EQ(placeAs("Transition Editor", 900, 0, &result), 900);
    EXPECT_TRUE(result) << "a second request finds the editor placed";
    EXPECT_EQ(editor()->topp, 20 + main->TransitionNavigator->hei);

    // Without the tab's other controls, the placed work area on the canvas.
    hideTopLevel();
    hideAll();
    // The backgrounds the re-skin pass gives the three panels.
    const std::pair<Ref<sc>, const char*> backgrounds[] = {{main->pTransEff, "transfxgm"},
                                                          {main->TransitionNavigator, "nvtransitionnavigator"},
                                                          {editor(), "nvtransition"}};
    for (const auto& [panel, picture] : backgrounds)
        if (const Ref<giffext> art = imageModul::giffe(QLatin1String(picture)))
            platform::Cast<scContainer>(panel)->BD(art);
    placeAs("Transition Editor", 20, 0);
    grab(QStringLiteral("panels-transition-editor"));
}

TEST_F(Transitions, WhoPlacesTheSampleViewFollowsTheSetting)
{
    struct SampleCase {
        std::int64_t handedOver;
        const char* device;
        bool shown;
    };
    const SampleCase cases[] = {
        {0, "Transition Sample", true},
        {0, "Transition Editor", false},
        {1, "Transition Sample", false},
    };
    set("transition sample view chain", 0);
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.device << " with the setting " << c.handedOver);
        hideAll();
        set("transition sample", c.handedOver);
        sampleView()->viewchainid = 5;
        placeAs(c.device, 60, 0);
        EXPECT_EQ(sampleView()->s_Visibleget(), c.shown);
        if (c.shown) {
            EXPECT_EQ(sampleView()->topp, 60);
            EXPECT_EQ(sampleView()->viewchainid, -1) << "no chain shown";
        }
    }
}

TEST_F(Transitions, AHiddenEditorStillLetsItsFollowersBePlaced)
{
    set("transition sample", 1);
    Globals::ctab->boolv[0] = true;
    hideByUser(editor());
    const std::int64_t top = placeAs("Transition Editor", 0, 0);
    EXPECT_FALSE(editor()->s_Visibleget());
    EXPECT_TRUE(panelstest::placedAt(sampleView(), panelstest::left, 0));
    EXPECT_TRUE(panelstest::placedAt(main->pTransEff, panelstest::left, sampleView()->hei));
    EXPECT_EQ(top, sampleView()->hei + main->pTransEff->hei);
}

TEST_F(Transitions, TheEffectsEditorsCurrentUnitAndTheTabsEffect)
{
    const Ref<effe> earlier = unit(plainEq, 10);
    const Ref<effe> current = unit(plainEq, 35);
    main->pTransEff->hei = 160;

    // Already placed: nothing more, the tab keeps its effect.
    Globals::ctab->fxmaincureff = earlier;
    main->pTransEff->chain = chain({current});
    main->pTransEff->s_visible(false, true);
    EXPECT_EQ(placeAs("Transition Effects", 0, 0), 0);
    EXPECT_EQ(Globals::ctab->fxmaincureff, earlier);
    EXPECT_TRUE(shownUnits().empty());

    // Hidden by the user: the unit is still placed where the editor would be.
    hideAll();
    // The editor takes no control id of its own yet; it gets one, so that
    // the user hides it alone.
    main->pTransEff->scid = prefmo::newscid();
    hideByUser(main->pTransEff);
    EXPECT_EQ(placeAs("Transition Effects", 0, 0), 35);
    EXPECT_FALSE(main->pTransEff->s_Visibleget());
    EXPECT_TRUE(panelstest::placedAt(current->Displayp, panelstest::left, 0));
    EXPECT_EQ(Globals::ctab->fxmaincureff, current);

    // No current unit: the tab forgets its effect and no unit is placed.
    prefmo::showhidedevicesabovecursordict->Clear();
    hideAll();
    main->pTransEff->chain = chain({});
    Globals::ctab->boolv[1] = false;
    main->pTransEff->isEditor(true);
    EXPECT_EQ(placeAs("Transition Effects", 0, 0), 26) << "the plain form's height";
    EXPECT_FALSE(Globals::ctab->fxmaincureff);
    EXPECT_TRUE(shownUnits().empty());
    EXPECT_FALSE(main->pTransEff->editorform) << "the plain form, as the tab says";

    // Handed over to the editor: a request of the pass itself places nothing,
    // one of the editor does.
    hideAll();
    Globals::ctab->boolv[0] = true;
    EXPECT_EQ(placeAs("Transition Effects", 0, 0), 0);
    EXPECT_FALSE(main->pTransEff->s_Visibleget());
    EXPECT_EQ(placeAs("Transition Effects", 0, 100), 26);
}

} // namespace
