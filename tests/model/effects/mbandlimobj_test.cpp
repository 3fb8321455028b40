// The multiband dynamics stage on the recording engine stand-in: what it
// sends to its engine limiters when it is set up, switched, soloed and
// bound again, how it reads the bands' gain reduction, and the band chains
// it makes.
#include "effectstest.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/mbandlimobj.h"
#include "platform/exceptions.h"
#include "tests/support/vorta_standin.h"

#include <cmath>

using platform::New;
using platform::Ref;

namespace {

class MultibandStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshEffectsModel();
        // Two engine limiters: any pointer the stand-in hands out will do.
        first = VORTA(eff_getptr)(nullptr, 0);
        second = VORTA(eff_getptr)(nullptr, 1);
        stage = New<mbandlimobj>();
        // Limiter 0 has to be bound before limiter 1, since binding 0 puts the stage back to a
        // single limiter. The log is cleared afterwards, so a test sees only the calls it causes
        // itself.
        stage->setptr(0, first);
        stage->setptr(1, second);
        VortaStandin::clear();
    }
    static std::vector<std::string> sent(const char* prefix) { return VortaStandin::calls({prefix}); }

    VortaStandin engine;
    void* first = nullptr;
    void* second = nullptr;
    Ref<mbandlimobj> stage;
};

} // namespace

TEST_F(MultibandStage, AFreshStageAsksForItsDefaultCrossoversAndStaysOff)
{
    stage->init();
    stage->Createeff();
    // Crossovers as the engine makes Hz of them.
    const double low = stage->paramf(0);
    const double high = stage->paramf(1);
    // With the default 0.2 this is 120 + 216 = 336. For 0.35 the power is about 0.20706, giving
    // 600 + 2112.04, cut to 2712.
    EXPECT_EQ(std::int64_t(120 + 1080 * low), 336);
    EXPECT_EQ(std::int64_t(600 + 10200 * std::pow(high, 1.5)), 2712);
    const std::vector<std::string> floats = sent("mbandlim_paramf");
    ASSERT_EQ(floats.size(), 44u) << "22 parameters to each of the two limiters";
    // Calls alternate between the limiters for each parameter, so parameter p for limiter n stands
    // at 2 * p + n: index 3 is parameter 1 for the second limiter. Values reach the engine as
    // float, hence 0.2f.
    EXPECT_EQ(floats[0], VortaStandin::line("mbandlim_paramf", first, 0, 0.2f));
    EXPECT_EQ(floats[1], VortaStandin::line("mbandlim_paramf", second, 0, 0.2f));
    EXPECT_EQ(floats[3], VortaStandin::line("mbandlim_paramf", second, 1, 0.35f));
    EXPECT_EQ(stage->enabledv, 0);
    // Type 1 at position 0 is the on/off switch. The compared text stops before the value, so
    // sending either on or off would fail.
    for (const std::string& call : sent("mbandlim_parami"))
        for (void* limiter : {first, second})
            EXPECT_FALSE(call.starts_with("mbandlim_parami(" + VortaStandin::arg(limiter) + ", 1, 0, "))
                << "no switch is sent: " << call;
    EXPECT_EQ(stage->lookaheadv, (std::array<std::int64_t, 3>{1, 1, 1}));
    EXPECT_EQ(stage->bypassmicv, 1);
    // Six band chains of three effects, each attached to both limiters.
    for (std::size_t band = 0; band < 3; ++band) {
        EXPECT_EQ(stage->eff[band][0]->Eff[0]->GetName(), QStringLiteral("Chorus/Flanger"));
        EXPECT_EQ(stage->eff[band][1]->Eff[2]->GetName(), QStringLiteral("Delay"));
    }
    // Three bands with two chains each make six, and attaching each to two limiters makes 12
    // calls.
    EXPECT_EQ(sent("mbandlim_setptr").size(), 12u);
}

TEST_F(MultibandStage, TheLevelIsTheLargerLimiterValueWhileOnAndZeroWithoutAskingWhileOff)
{
    VortaStandin::result("mbandlim_getf", 0.7);
    EXPECT_EQ(stage->getLevel(1), 0.0);
    EXPECT_TRUE(sent("mbandlim_getf").empty()) << "off: the engine is not asked";
    stage->enabled(1);
    // Either limiter may hold the larger value.
    VortaStandin::failEmpty("mbandlim_getf", 1);
    // The engine's value is a float, and 0.7f widened to double is not the same number as 0.7.
    EXPECT_DOUBLE_EQ(stage->getLevel(1), double(0.7f));
    VortaStandin::failEmpty("mbandlim_getf", 2);
    EXPECT_DOUBLE_EQ(stage->getLevel(2), double(0.7f));
    // Two readings while on, each asking two limiters; the reading while off adds none.
    EXPECT_EQ(sent("mbandlim_getf").size(), 4u);
}

TEST_F(MultibandStage, SettingsGoToEveryBoundLimiterWithTheirTypeAndPosition)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        int type, position, value;
    };
    // The last three columns are type, position and value. Solo puts the band in the position,
    // whereas look-ahead of band 2 is type 9 at position 0, so its band is expressed by the type.
    const Case cases[] = {
        {"look-ahead of the high band", [this] { stage->lookahead(2, 2); }, 9, 0, 2},
        {"solo of the mid band", [this] { stage->solo(1, 1); }, 0, 1, 1},
        {"expander mode", [this] { stage->dynamicsmode(1); }, 2, 0, 1},
        {"autogain", [this] { stage->autogain(1); }, 6, 0, 1},
        {"the switch", [this] { stage->enabled(1); }, 1, 0, 1},
    };
    for (const Case& c : cases) {
        VortaStandin::clear();
        c.set();
        EXPECT_EQ(sent("mbandlim_parami"),
                  (std::vector<std::string>{VortaStandin::line("mbandlim_parami", first, c.type, c.position, c.value),
                                            VortaStandin::line("mbandlim_parami", second, c.type, c.position, c.value)}))
            << c.what;
    }
    // Binding limiter 0 alone leaves one limiter in use.
    void* const fresh = VORTA(eff_getptr)(nullptr, 2);
    // The second limiter was bound in SetUp, but rebinding limiter 0 takes it out of use until
    // limiter 1 is bound again. The next setting therefore goes out once, not twice.
    stage->setptr(0, fresh);
    VortaStandin::clear();
    stage->reducebelow(1);
    EXPECT_EQ(sent("mbandlim_parami"), std::vector<std::string>{VortaStandin::line("mbandlim_parami", fresh, 5, 0, 1)});
}

TEST_F(MultibandStage, SoloAndUnsoloClearTheShownEffectsAndBadIndicesSendNothing)
{
    stage->showfxv = {1, 1, 1};
    stage->solo(0, 1);
    EXPECT_EQ(stage->showfxv, (std::array<std::int64_t, 3>{0, 0, 0}));
    stage->showfxv = {0, 1, 0};
    stage->solo(2, 1);
    // Bands 0 and 2 were soloed, yet unsolo(1) leaves no band soloed: its argument does not pick
    // one band to release.
    stage->unsolo(1);
    EXPECT_EQ(stage->solov, (std::array<std::int64_t, 3>{0, 0, 0}));
    EXPECT_EQ(stage->showfxv, (std::array<std::int64_t, 3>{0, 0, 0}));

    VortaStandin::clear();
    // The stage has 31 float parameters, 0 to 30, so 31 is the first bad index.
    EXPECT_THROW(stage->paramf(31, 0.5), platform::OutOfRangeException);
    stage->showfxv = {1, 0, 0};
    // The shown-effects flags are cleared before the band is checked, so a rejected solo still
    // changes the stage while sending nothing to the engine.
    EXPECT_THROW(stage->solo(3, 1), platform::OutOfRangeException);
    EXPECT_EQ(stage->showfxv, (std::array<std::int64_t, 3>{0, 0, 0})) << "the flags were cleared first";
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(MultibandStage, UpdateSendsTheWholeStateAndRebuildsTheBandChains)
{
    stage->init();
    stage->Createeff();
    // Parameter 25 lies outside the 22 that a fresh stage sends, so finding it below shows that
    // update covers the full range.
    stage->paramf(25, 0.4);
    stage->enabled(1);
    stage->showfxv = {0, 1, 0};
    VortaStandin::clear();
    stage->update();
    EXPECT_EQ(sent("mbandlim_paramf").size(), 62u) << "all 31 floats to both limiters";
    // Parameter 25 for the first limiter stands at 2 * 25 = 50, as the two limiters take turns.
    EXPECT_EQ(sent("mbandlim_paramf")[50], VortaStandin::line("mbandlim_paramf", first, 25, 0.4f));
    // Eleven integer settings to each of the two limiters.
    EXPECT_EQ(sent("mbandlim_parami").size(), 22u);
    EXPECT_EQ(sent("mbandlim_setptr").size(), 12u) << "every band chain attached again";
    // Update also drops the shown-effects flags, so a caller that wants them must set them again
    // afterwards.
    EXPECT_EQ(stage->showfxv, (std::array<std::int64_t, 3>{0, 0, 0}));
}
