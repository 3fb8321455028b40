// The effect units and their panels, against the recording stand-in engine:
// a constructed unit has its type's factory state and its panel, names,
// copies and main parameters go through the panel's values, a released
// chain keeps only the link of a shown panel, and a changed parameter shows
// in the panel of its chain or else in the mixer.
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "base/values/tabclass.h"
#include "base/globals/globalobjects.h"
#include "ui/kit/labels/labelsc.h"
#include "tests/model/effectstest.h"
#include "tests/support/vorta_standin.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <vector>

namespace {

class EffectPanelLinks : public ::testing::Test {
protected:
    void SetUp() override { freshEffectsModel(); }
    void TearDown() override
    {
        mawra::pla.clear();
        mawra::cfmixerp = nullptr;
        Globals::mainWindow = nullptr;
    }

    // A chain holding n effects of the type, pushed once.
    static Ref<effChain> chainOf(std::int64_t n, std::int64_t type = 1)
    {
        auto chain = New<effChain>(0);
        std::vector<Ref<effe>> effects;
        for (std::int64_t i = 0; i < n; ++i)
            effects.push_back(effm::NewByIndex(type));
        chain->UpdateEffects(effects);
        return chain;
    }

    VortaStandin engine;
};

} // namespace

TEST_F(EffectPanelLinks, ReleasingDetachesTheEffectsAndKeepsAShownPanelsLink)
{
    Ref<effChain> chain = chainOf(2);
    const Ref<effe> shown = chain->Eff[0], hidden = chain->Eff[1];
    shown->Display()->s_Visiblegetp = true;
    const Ref<effedisp> hiddenPanel = hidden->Display();
    chain->releas(0);
    EXPECT_EQ(chain->han[0], nullptr);
    EXPECT_EQ(chain->Count(), 2);
    for (const Ref<effe>& effect : {shown, hidden}) {
        EXPECT_EQ(effect->xh[0], nullptr);
        EXPECT_EQ(effect->Container.Get(), nullptr);
    }
    EXPECT_EQ(shown->Displayp->Effect.Get(), shown);
    EXPECT_EQ(hidden->Displayp, nullptr);
    EXPECT_EQ(hiddenPanel->Effect.Get(), nullptr);

    // Rebuilding brings the chain back.
    chain->reconstruct(1, 0);
    EXPECT_NE(chain->han[0], nullptr);
    EXPECT_NE(shown->xh[0], nullptr);
}

TEST_F(EffectPanelLinks, AChangedParameterShowsInThePanelOfItsChainOrInTheMixer)
{
    defineEffect(QStringLiteral("EQ"), {{"Low Freq"}, {"Low Q"}, {"Low Gain"}});
    auto chain = New<effChain>(0);
    Ref<effe> unit = effm::NewByIndex(1);
    chain->UpdateEffects({unit});
    // The panel shows the chain of its tab entry: target 2, slot 0.
    auto tab = New<TabClass>();
    tab->Constructor(false);
    tab->EffectIndex[1] = 2;
    Globals::ctab = tab;
    const Ref<effChain> before = effm::Container[2][0];
    effm::Container[2][0] = chain;
    auto panel = New<effChainpDisplayClass>();
    panel->_index = 1;
    panel->valuefield = New<labelsc>();
    panel->s_Visiblegetp = true;
    Globals::mainWindow = New<maw>();
    Globals::mainWindow->effChainpSet[1] = panel;
    mawra::cfmixerp = New<sc>();
    mawra::cfmixerp->s_Visiblegetp = true;

    // Nothing is shown before the effects model is initialised.
    unit->fParam(2, 0.125);
    EXPECT_TRUE(panel->valuefield->TextValue.isEmpty());

    effm::initialized = true;
    unit->fParam(2, 0.125);
    EXPECT_EQ(panel->valuefield->TextValue, QStringLiteral("12.5"));
    EXPECT_TRUE(mawra::ViewValueLabel.isEmpty());

    // A hidden panel leaves it to the mixer.
    panel->s_Visiblegetp = false;
    unit->fParam(2, 0.5);
    EXPECT_EQ(mawra::ViewValueLabel, QStringLiteral("Low Gain"));
    EXPECT_EQ(mawra::ViewValueText, QStringLiteral("50"));
    effm::Container[2][0] = before;
    Globals::ctab = nullptr;
}

TEST_F(EffectPanelLinks, ConstructionGivesTheFactoryStateOfTheTypeOnce)
{
    defineEffect(QStringLiteral("Vo Rezezu"), {{"a", 0, 0.25}, {"b", 0, 0.75}});
    struct Case {
        std::int64_t type;
        std::vector<std::pair<int, double>> floats;
        std::vector<std::pair<std::pair<int, int>, std::int64_t>> ints;
        std::int64_t iparamCount, iParamDimCount;
    };
    const Case cases[] = {
        {0, {{1, 0.35}, {8, 0.25}, {9, 0.1}}, {{{0, 0}, 4}}, 20, 1},
        {1, {{0, 0.1}, {6, 0.8}, {8, 0.5}}, {}, 20, 1},
        {5, {{2, 0.9}, {8, 0.71}}, {{{0, 0}, 1}}, 20, 1},
        {17, {{0, 0.25}, {1, 0.75}}, {{{0, 1}, 1}}, 2, 1},
        {19, {{0, 1}, {1, 0.21}, {19, 0.164}}, {}, 20, 1},
        {6, {}, {}, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Ref<effe> unit = effm::NewByIndex(c.type);
        unit->Construct(7);
        EXPECT_TRUE(unit->constructed);
        EXPECT_TRUE(unit->Enabled());
        EXPECT_EQ(unit->isdeck, 7);
        EXPECT_EQ(unit->iparamCount, c.iparamCount);
        EXPECT_EQ(unit->iParamDimCount, c.iParamDimCount);
        for (const auto& [index, value] : c.floats)
            EXPECT_DOUBLE_EQ(unit->fParam(index), value) << "float " << index;
        for (const auto& [at, value] : c.ints)
            EXPECT_EQ(unit->IParam(at.first, at.second), value);
        EXPECT_NE(unit->Displayp, nullptr);
        EXPECT_EQ(bool(unit->prev), c.type == 17);
        // A second construction changes nothing.
        unit->fParam(1, 0.5);
        unit->Construct(3);
        EXPECT_EQ(unit->isdeck, 7);
        EXPECT_EQ(unit->fParam(1), 0.5);
    }
    // The eight-band reverb: two rows of 50 columns, rows 0 and 1 of
    // columns 16 to 23 set to 3 and 0.
    Ref<effe> eight = effm::NewByIndex(15);
    eight->Construct(0);
    EXPECT_EQ(eight->iparamCount, 50);
    EXPECT_EQ(eight->iParamDimCount, 2);
    EXPECT_EQ(eight->IParam(0, 16), 3);
    EXPECT_EQ(eight->IParam(0, 23), 3);
    EXPECT_EQ(eight->IParam(0, 44), 1);
    EXPECT_EQ(eight->IParam(1, 16), 0);

    // Without the parameter definitions initialising fails.
    effm::effparamdefinep = nullptr;
    EXPECT_THROW(effm::NewByIndex(1)->Construct(0), platform::MissingObjectException);
}

TEST_F(EffectPanelLinks, NamesCopiesAndMainParameters)
{
    Ref<effe> unit = effm::NewByIndex(5);
    unit->nameNumber({});
    EXPECT_EQ(unit->name, QStringLiteral("Reverb 1"));
    Ref<effe> delay = effm::NewByIndex(0);
    delay->nameNumber({effm::NewByIndex(0), effm::NewByIndex(5), effm::NewByIndex(0)});
    EXPECT_EQ(delay->name, QStringLiteral("Delay 3"));

    // A copy of a unit with two integer rows copies rows 0 and 1 to column 49.
    defineEffect(QStringLiteral("ZA Rovore"), {{"x", 0, 0.5}});
    Ref<effe> eight = effm::NewByIndex(15);
    eight->Construct(0);
    eight->iParam(1, 49, 9);
    eight->iParamVal[2][0] = 5;
    eight->pPoints[1] = pointSetWith(4, 1, 2, {{0, 0.5}});
    const Ref<effe> copy = eight->Duplicate();
    EXPECT_EQ(copy->IParam(1, 49), 9);
    EXPECT_EQ(copy->IParam(0, 16), 3);
    EXPECT_EQ(copy->IParam(2, 0), 0);
    EXPECT_EQ(copy->fParam(0), 0.5);
    EXPECT_TRUE(copy->Enabled());
    EXPECT_EQ(copy->pPoints[0], nullptr);
    ASSERT_NE(copy->pPoints[1], nullptr);
    EXPECT_NE(copy->pPoints[1], eight->pPoints[1]);
    EXPECT_EQ(copy->pPoints[1]->params[4]->Count(false), 1);
    EXPECT_FALSE(copy->constructed);
    EXPECT_EQ(copy->xh[0], nullptr);
    EXPECT_EQ(copy->Displayp, nullptr);
    EXPECT_TRUE(copy->name.isEmpty());
    EXPECT_NE(copy->dispid, eight->dispid);
    EXPECT_EQ(copy->modified, 1);

    // Main parameter k is the first parameter of UI order k + 1; 0 without one.
    defineEffect(QStringLiteral("Phaser"), {{"rate", 0}, {"depth", 2}, {"mix", 1}});
    effm::efNamesSet();
    Ref<effe> phaser = effm::NewByIndex(4);
    phaser->Construct(0);
    EXPECT_EQ(phaser->mainind(0), 2);
    EXPECT_EQ(phaser->mainind(1), 1);
    EXPECT_EQ(phaser->mainind(3), 0);
    phaser->mainvalue(1, 0.4);
    EXPECT_EQ(phaser->fParam(1), 0.4);
    EXPECT_EQ(phaser->mainvalue(1), 0.4);
    // With a panel, main parameter 0 at index 0 goes through the dry/wet knob.
    Ref<effe> eq = effm::NewByIndex(1);
    eq->Construct(0);
    eq->mainvalue(0, 1.5);
    EXPECT_EQ(eq->fParam(0), 1);
    eq->midiknobvalue(3, 0.3);
    EXPECT_EQ(eq->midiknobvalue(3), 0.3);
}
