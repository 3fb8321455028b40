// The effect unit against the recording stand-in engine: factory states, the
// values it sends to each engine effect, rebuilding its engine effects, the
// delay's tempo choices, levels, tempo and options, and the read-outs of a
// changed parameter.

#include "model/effects/effe.h"

#include "effectstest.h"
#include "model/effects/effchain.h"
#include "tests/support/vorta_standin.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <string>
#include <vector>

namespace {

class EffectUnit : public ::testing::Test {
protected:
    void SetUp() override { freshEffectsModel(); }
    void TearDown() override
    {
        mawra::pla.clear();
        mawra::cfmixerp = nullptr;
        Globals::mainWindow = nullptr;
    }

    VortaStandin engine;
};

} // namespace

TEST_F(EffectUnit, ConstructionGivesTheFactoryStateOfTheTypeOnce)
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

TEST_F(EffectUnit, ResettingKeepsTheOnOffStateUnlessAskedToSwitchOn)
{
    Ref<effe> unit = effm::NewByIndex(0);
    unit->Construct(0);
    unit->Enabled(false);
    unit->fParam(50, 0.5);
    unit->Initialize(1, 0);
    EXPECT_FALSE(unit->Enabled());
    EXPECT_EQ(unit->fParam(50), 0.5);
    unit->Initialize(0, 0);
    EXPECT_TRUE(unit->Enabled());
}

TEST_F(EffectUnit, SettersStoreFirstThenSendToEveryEngineEffectInOrder)
{
    Ref<effe> unit = liveUnit(1, 1);
    VortaEffect* a = unit->xh[0];
    VortaEffect* b = unit->xh[1];
    unit->modified = 0;
    VortaStandin::clear();
    unit->fParam(3, 0.25);
    unit->iParam(0, 2, 7);
    unit->Enabled(false);
    unit->ReverbFreeze(true);
    EXPECT_EQ(VortaStandin::calls(),
              (Log{VortaStandin::line("UpdateEffectfParam", a, 3, 0.25f), VortaStandin::line("UpdateEffectfParam", b, 3, 0.25f),
                   VortaStandin::line("UpdateEffectiParam", a, 0, 2, 7), VortaStandin::line("UpdateEffectiParam", b, 0, 2, 7),
                   VortaStandin::line("UpdateEffectEnabled", a, false), VortaStandin::line("UpdateEffectEnabled", b, false),
                   VortaStandin::line("SetReverbHold", a, true), VortaStandin::line("SetReverbHold", b, true)}));
    EXPECT_EQ(unit->modified, 1);

    // An unchanged value leaves the mark alone but is still sent.
    unit->modified = 0;
    VortaStandin::clear();
    unit->fParam(3, 0.25);
    EXPECT_EQ(unit->modified, 0);
    EXPECT_EQ(VortaStandin::calls().size(), 2u);

    // An index outside the arrays stores and sends nothing.
    VortaStandin::clear();
    EXPECT_THROW(unit->fParam(100, 1), platform::OutOfRangeException);
    EXPECT_THROW(unit->iParam(5, 0, 1), platform::OutOfRangeException);
    EXPECT_THROW(unit->iParam(0, 100, 1), platform::OutOfRangeException);
    EXPECT_TRUE(VortaStandin::calls().empty());

    // A nil second engine effect receives nothing.
    unit->releasehandle(1);
    VortaStandin::clear();
    unit->fParam(4, 0.5);
    EXPECT_EQ(VortaStandin::calls(), Log{VortaStandin::line("UpdateEffectfParam", a, 4, 0.5f)});
}

TEST_F(EffectUnit, RebuildingRecreatesOnlyWhatIsMissingOrMadeForAnotherChannelCount)
{
    Ref<effe> unit = liveUnit(0);
    VortaEffect* first = unit->xh[0];
    VortaStandin::clear();
    unit->Reconstruct(1, 0);
    EXPECT_TRUE(VortaStandin::calls().empty());
    EXPECT_EQ(unit->xh[0], first);

    // The whole state goes to the new engine effect.
    amo::sysmonomix = true;
    unit->fParam(9, 0.625);
    VortaStandin::clear();
    unit->Reconstruct(1, 0);
    const Log log = VortaStandin::calls();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], VortaStandin::line("DestroyEffect", first));
    EXPECT_EQ(log[1], VortaStandin::line("CreateEffect", 44100, 0, true));
    VortaEffect* second = unit->xh[0];
    EXPECT_TRUE(unit->crechan[0]);
    const auto has = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
    EXPECT_TRUE(has(VortaStandin::line("UpdateEffectfParam", second, 9, 0.625f)));
    EXPECT_TRUE(has(VortaStandin::line("UpdateEffectiParam", second, 0, 19, 0)));
    EXPECT_FALSE(has(VortaStandin::line("UpdateEffectiParam", second, 0, 20, 0)));
    EXPECT_TRUE(has(VortaStandin::line("UpdateEffectEnabled", second, true)));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("UpdateEffectfParam"); }), 100);
    EXPECT_FALSE(has(VortaStandin::line("SetReverbHold", second, false)));
    // Both point sets are dropped by the engine.
    EXPECT_TRUE(has(VortaStandin::line("eff_setPointCount", second, 0, 0)));
    EXPECT_TRUE(has(VortaStandin::line("eff_setPointCount", second, 1, 0)));

    // Mode 0 always recreates.
    VortaStandin::clear();
    unit->Reconstruct(0, 0);
    EXPECT_EQ(VortaStandin::calls()[0], VortaStandin::line("DestroyEffect", second));

    // Freeing all leaves every place empty; a second time does nothing.
    unit->releasehandle(-1);
    EXPECT_EQ(unit->xh[0], nullptr);
    VortaStandin::clear();
    unit->releasehandle(-1);
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(EffectUnit, AnEngineEffectTheEngineCouldNotMakeIsLeftOut)
{
    Ref<effe> unit = New<effe>(1, 0);
    unit->Construct(0);
    VortaStandin::failEmpty("CreateEffect", 1);
    unit->Reconstruct(1, 0);
    EXPECT_EQ(unit->xh[0], nullptr);
    VortaStandin::clear();
    unit->fParam(1, 0.5);
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(EffectUnit, LevelsTempoAndOptions)
{
    Ref<effe> unit = liveUnit(11, 1);
    VortaStandin::clear();
    VortaStandin::result("GetEffectLevel", 0.25);
    EXPECT_EQ(unit->GetLevel(1), 0.25);
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("GetEffectLevel", unit->xh[0], 1),
                                          VortaStandin::line("GetEffectLevel", unit->xh[1], 1)}));
    VortaStandin::result("GetEffectLevel", -0.5);
    EXPECT_EQ(unit->GetLevel(0), 0);

    // Only the first engine effect gets the option.
    VortaStandin::clear();
    VortaStandin::result("eff_setOption", 0);
    EXPECT_EQ(unit->eff_setOption(0, 3, 1.5, 2.5), 0);
    EXPECT_EQ(VortaStandin::calls(), Log{VortaStandin::line("eff_setOption", unit->xh[0], 0, 3)});

    // The first engine effect that has a tempo answers.
    unit->releasehandle(0);
    VortaStandin::result("effect_GetBPM", 120);
    EXPECT_EQ(unit->GetBPM(), 120);

    // A unit that is off asks nothing.
    unit->Enabled(false);
    VortaStandin::clear();
    EXPECT_EQ(unit->GetLevel(0), 0);
    EXPECT_EQ(unit->GetBPM(), 0);
    EXPECT_TRUE(VortaStandin::calls().empty());

    Ref<effe> silent = New<effe>(0, 0);
    EXPECT_EQ(silent->eff_setOption(0, 1, 0, 0), 0);
}

TEST_F(EffectUnit, TheDelayFollowsTheTempoOfItsDeck)
{
    struct Case {
        double bpm;
        std::int64_t choice;
        std::int64_t ms;
    };
    const Case cases[] = {{120, 0, 125}, {120, 1, 250}, {120, 2, 375}, {120, 3, 500}, {120, 4, 750},
                          {120, 5, 1000}, {120, 9, 500}, {128, 3, 468}, {50, 2, 899}, {50, 5, 2000}, {0, 1, 2000}};
    // A deck whose output tempo is set directly.
    struct TempoDeck : ppla {
        double OutputTempo() override { return tempo; }
        double tempo = 1;
    };
    auto deck = New<TempoDeck>();
    mawra::pla = {nullptr, nullptr, deck};
    Ref<effe> delay = effm::NewByIndex(0);
    delay->Construct(2);
    for (const Case& c : cases) {
        deck->deckbpmv = c.bpm;
        delay->DelayBPM(c.choice);
        EXPECT_EQ(delay->IParam(0, 0), c.ms) << c.bpm << " BPM, choice " << c.choice;
    }
    // The deck's output tempo counts.
    deck->deckbpmv = 120;
    deck->tempo = 2;
    delay->DelayBPM(3);
    EXPECT_EQ(delay->IParam(0, 0), 250);
    // A unit whose place names no deck player keeps its delay.
    Ref<effe> other = effm::NewByIndex(0);
    other->Construct(5);
    other->DelayBPM(0);
    EXPECT_EQ(other->IParam(0, 0), 4);
}

TEST_F(EffectUnit, NamesCopiesAndMainParameters)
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

TEST_F(EffectUnit, AChangedParameterShowsInThePanelOfItsChainOrInTheMixer)
{
    defineEffect(QStringLiteral("EQ"), {{"Low Freq"}, {"Low Q"}, {"Low Gain"}});
    auto chain = New<effChain>(0);
    Ref<effe> unit = effm::NewByIndex(1);
    chain->UpdateEffects({unit});
    auto panel = New<effChainpDisplayClass>();
    panel->chain = chain;
    panel->s_Visiblegetp = true;
    Globals::mainWindow = New<maw>();
    Globals::mainWindow->effChainpSet[1] = panel;
    mawra::cfmixerp = New<sc>();
    mawra::cfmixerp->s_Visiblegetp = true;

    // Nothing is shown before the effects model is initialised.
    unit->fParam(2, 0.125);
    EXPECT_TRUE(panel->valueField.isEmpty());

    effm::initialized = true;
    unit->fParam(2, 0.125);
    EXPECT_EQ(panel->valueField, QStringLiteral("12.5"));
    EXPECT_TRUE(mawra::ViewValueLabel.isEmpty());

    // A hidden panel leaves it to the mixer.
    panel->s_Visiblegetp = false;
    unit->fParam(2, 0.5);
    EXPECT_EQ(mawra::ViewValueLabel, QStringLiteral("Low Gain"));
    EXPECT_EQ(mawra::ViewValueText, QStringLiteral("50"));
}
