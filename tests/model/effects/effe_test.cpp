// The effect unit against the recording stand-in engine: the values it sends
// to each engine effect, rebuilding its engine effects, the delay's tempo
// choices, levels, tempo and options.

#include "model/effects/effe.h"

#include "effectstest.h"
#include "model/effects/effchain.h"
#include "tests/support/vorta_standin.h"
#include "model/decks/mawradecks.h"

#include <string>
#include <vector>

namespace {

class EffectUnit : public ::testing::Test {
protected:
    void SetUp() override { freshEffectsModel(); }
    void TearDown() override
    {
        mawra::pla.clear();
    }

    VortaStandin engine;
};

} // namespace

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

