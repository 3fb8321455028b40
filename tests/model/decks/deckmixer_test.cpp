// Volume, gain, pan, headphones, microphone input, equaliser and filter of a
// deck as its engine players receive them, read from the recording stand-in.
#include "tests/model/decks/deckmixertest.h"

#include "model/bridge/eqmodule.h"

using platform::New;
using platform::Ref;

namespace {

// The tests write a value into the deck's state, call the matching update method and read back
// what reached the engine players. Most of them make a new deck for each case, so no composition,
// flag or level carries over from the case before. Calls are compared as text where the arguments
// are exact, and as numbers with a small tolerance where a curve has been calculated. Decks
// without engine players and decks with NoFXFlag set cover the paths where nothing is sent.
class DeckMixer : public DeckMixerTest {};

} // namespace

TEST_F(DeckMixer, VolumeFollowsTheFaderCurveAndMute)
{
    // The rows fit two straight pieces that meet at 0.6. Without a composition that point gives
    // 0.45, so 0.3 gives half of it, 0.225, and 0.8, midway to full volume, gives (0.45 + 1) / 2 =
    // 0.725. With a composition the point drops to 0.3, and 0.8 gives 0.65. Mute sends 0 whatever
    // the fader says.
    struct Case {
        double volume;
        std::int64_t mute;
        bool composition;
        double sent;
    };
    const Case cases[] = {
        {0.6, 0, false, 0.45}, {0.6, 0, true, 0.3}, {1, 0, false, 1},  {1, 0, true, 1},   {0.8, 0, false, 0.725},
        {0.3, 0, false, 0.225}, {0, 0, false, 0},   {0.8, 0, true, 0.65}, {0.8, 1, false, 0}, {1, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " mute " << c.mute << " composition " << c.composition);
        const Ref<ppla> d = deck();
        // A bare object is enough, as it is the presence of clp that selects the other curve.
        const auto composition = New<platform::Object>();
        if (c.composition)
            d->clp = composition;
        d->pst()->volumeval = c.volume;
        d->pst()->mutevolume = c.mute;
        d->Volume();
        const std::vector<Call> sent = callsOf("SetVolume");
        // Exactly one call per case, so the log has to be empty once the new deck has been made.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].args[1], "0");
        EXPECT_NEAR(sent[0].num(2), c.sent, 1e-6);
    }

    // Unshaped and unmuted.
    const Ref<ppla> d = deck();
    d->pst()->volumeval = 0.6;
    // Mute is on and 0.6 would be shaped to 0.45, yet the plain 0.6 is expected: VolumeNoFade()
    // passes over both. Its call also carries 1 as second argument where Volume() sends 0.
    d->pst()->mutevolume = 1;
    d->VolumeNoFade();
    EXPECT_EQ(VortaStandin::calls({"SetVolume"}), (Log{"SetVolume(" + player(d) + ", 1, 0.6)"}));
}

TEST_F(DeckMixer, GainIsShapedAndScaled)
{
    // With the preference at 2, the lower half doubles the value, 0.25 giving 0.5, and the upper
    // half climbs eight times as fast as the knob: 0.75 gives 1 + 0.25 * 8 = 3. Setting the
    // preference to 1 halves the middle from 1 to 0.5. A composition raises the middle to 3 and
    // the top to 9.
    struct Case {
        double gain;
        bool composition;
        double gainGain;
        double sent;
    };
    const Case cases[] = {
        {0, false, 2, 0},   {0.25, false, 2, 0.5}, {0.5, false, 2, 1}, {0.75, false, 2, 3},
        {1, false, 2, 5},   {0.5, true, 2, 3},     {1, true, 2, 9},    {0.5, false, 1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gain << " composition " << c.composition << " gain gain " << c.gainGain);
        // Set before UpdateGain(), whose result depends on it.
        Globals::Prefs->SetFloat(QStringLiteral("gain gain"), c.gainGain);
        const Ref<ppla> d = deck();
        const auto composition = New<platform::Object>();
        if (c.composition)
            d->clp = composition;
        d->pst()->gainval = c.gain;
        d->UpdateGain(1);
        const std::vector<Call> sent = callsOf("SetGain");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].args[1], "1");
        EXPECT_NEAR(sent[0].num(2), c.sent, 1e-6);
    }
}

TEST_F(DeckMixer, PanMonoAutogainAndTheDisplayedFadeGain)
{
    // Two engine players, to show that an update reaches both and not just the first.
    const Ref<ppla> d = deck(QStringLiteral("none"), 0, 2);
    d->pst()->panval = 0;
    d->pst()->mono = 1;
    d->UpdatePan(false);
    const std::string p0 = player(d, 0), p1 = player(d, 1);
    // The order matters to this comparison: the pan goes to both players first, then the mono
    // setting to both.
    EXPECT_EQ(VortaStandin::calls({"SetDeckPan", "BC_setIVal"}),
              (Log{"SetDeckPan(" + p0 + ", false, 0)", "SetDeckPan(" + p1 + ", false, 0)",
                   "BC_setIVal(" + p0 + ", 1, 0, 1)", "BC_setIVal(" + p1 + ", 1, 0, 1)"}));
    d->NoFXFlag = true;
    VortaStandin::clear();
    d->UpdatePan(true);
    EXPECT_TRUE(VortaStandin::calls({"SetDeckPan", "BC_setIVal"}).empty());

    // NoFXFlag is still set from the step above, so this also shows that autogain, unlike pan and
    // mono, is sent regardless of it.
    Globals::IsNormalizeValue = true;
    d->UpdateAutogain();
    EXPECT_EQ(VortaStandin::calls({"player_controls_autogain"}),
              (Log{"player_controls_autogain(" + p0 + ", true)", "player_controls_autogain(" + p1 + ", true)"}));

    VortaStandin::result("GetDisplayLastAmixGain", 0.25);
    EXPECT_EQ(d->GetDisplayLastGain(), 0.25);
    // A deck without engine players reports 0 even though the engine would answer 0.25.
    EXPECT_EQ(deck(QStringLiteral("main"), 0, 0)->GetDisplayLastGain(), 0);
}

TEST_F(DeckMixer, OnlyDecksAAndBGoToTheHeadphones)
{
    runningSystems();
    // Index 0 is not enough to qualify: the connector must be "main" as well, and the next deck
    // shows that "main" with index 2 is refused too. In both cases the setter leaves the state off
    // and sends nothing.
    const Ref<ppla> alt = deck(QStringLiteral("deckalt"), 0);
    alt->IsHeadphones(true);
    EXPECT_FALSE(alt->IsHeadphones());
    const Ref<ppla> prelisten = deck(QStringLiteral("main"), 2);
    prelisten->IsHeadphones(true);
    EXPECT_FALSE(prelisten->IsHeadphones());
    EXPECT_TRUE(VortaStandin::calls({"SoundSystem_SetHeadphoneActive"}).empty());

    const Ref<ppla> b = deck(QStringLiteral("main"), 1);
    b->IsHeadphones(true);
    EXPECT_TRUE(b->IsHeadphones());
    // Switching one deck sends the call to both sound systems, with the deck's index 1 as the
    // number.
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetHeadphoneActive"}),
              (Log{VortaStandin::line("SoundSystem_SetHeadphoneActive", amo::syshap[0], 1, true),
                   VortaStandin::line("SoundSystem_SetHeadphoneActive", amo::syshap[1], 1, true)}));

    // An external mixer takes the routing itself.
    amo::UseExternalMixer = true;
    VortaStandin::clear();
    // The deck still records the change, so IsHeadphones() turns false, but the engine is not
    // told.
    b->IsHeadphones(false);
    EXPECT_FALSE(b->IsHeadphones());
    EXPECT_TRUE(VortaStandin::calls({"SoundSystem_SetHeadphoneActive"}).empty());
}

TEST_F(DeckMixer, TheMicrophoneInputTakesTheLatencyStep)
{
    // The setting is a step and not a time: step 5 stands for 562 milliseconds. Step 12 gives the
    // same 1590 as step 10, so settings beyond 10 do not run past the longest latency.
    struct Case {
        std::int64_t setting;
        std::int64_t milliseconds;
    };
    const Case cases[] = {{0, 50}, {5, 562}, {10, 1590}, {12, 1590}};
    amo::IsMic = true; // running already, so nothing is started
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Globals::Prefs->SetInt(QStringLiteral("mic input latency pla"), c.setting);
        const Ref<ppla> d = deck();
        d->micInputSet(1);
        EXPECT_EQ(d->micInput, 1);
        const std::string p = player(d);
        // The latency goes out before the input is switched on, so the input starts with the right
        // delay.
        EXPECT_EQ(VortaStandin::calls({"BC_setIVal"}),
                  (Log{"BC_setIVal(" + p + ", 7, 0, " + std::to_string(c.milliseconds) + ")",
                       "BC_setIVal(" + p + ", 6, 0, 1)"}));
    }

    // Switching back leaves a microphone started for another purpose on.
    amo::ismicnosound = false;
    const Ref<ppla> d = deck();
    d->micInputSet(0);
    EXPECT_TRUE(amo::IsMic);
    // A deck without a player changes nothing.
    const Ref<ppla> empty = deck(QStringLiteral("main"), 0, 0);
    // With no engine player the request is dropped entirely: micInput stays 0 instead of recording
    // a state that no player has.
    empty->micInputSet(1);
    EXPECT_EQ(empty->micInput, 0);
    EXPECT_TRUE(VortaStandin::calls({"BC_setIVal"}).empty());
}

TEST_F(DeckMixer, EqualiserBandsAndShapes)
{
    const Ref<ppla> d = deck();
    const Ref<pplastate> state = d->pst();
    // Four different values, so that a swapped band would show up in the calls.
    state->lowval = 0.1;
    state->midval = 0.2;
    state->midhival = 0.3;
    state->hival = 0.4;
    d->UpdateEq(true);
    const std::string p = player(d);
    // The shortened name also matches SettripleqPreferences, so this comparison shows too that
    // setting the gains does not resend the band shapes.
    EXPECT_EQ(VortaStandin::calls({"Settripleq"}),
              (Log{"SettripleqGain(" + p + ", 0, false, true, 0.1)", "SettripleqGain(" + p + ", 1, false, true, 0.2)",
                   "SettripleqGain(" + p + ", 2, false, true, 0.3)",
                   "SettripleqGain(" + p + ", 3, false, true, 0.4)"}));

    // A single band's setter sends all four, gliding.
    VortaStandin::clear();
    // The fourth argument is false here but true after UpdateEq(true), although both methods are
    // given true.
    d->UpdateHigh(true);
    const std::vector<Call> gains = callsOf("SettripleqGain");
    ASSERT_EQ(gains.size(), 4u);
    for (const Call& gain : gains)
        EXPECT_EQ(gain.args[3], "false");

    // Each pair holds the values of two filters for the first band. Frequencies are passed on as
    // they are, while Q and mix are percentages divided by 100: 70.7 becomes 0.707 and 25 becomes
    // 0.25. The call lists frequency, Q and mix of the first filter, then those of the second.
    EQModule::FilterFreqF[0] = {200, 90};
    EQModule::FilterQF[0] = {70.7, 50};
    EQModule::FilterMixF[0] = {100, 25};
    VortaStandin::clear();
    d->UpdateEQPreferences();
    const std::vector<Call> shapes = callsOf("SettripleqPreferences");
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0].args, (std::vector<std::string>{p, "0", "200", "0.707", "1", "90", "0.5", "0.25"}));

    d->NoFXFlag = true;
    VortaStandin::clear();
    // The whole log is checked, so neither the equaliser nor the filter may send anything at all
    // while the flag is set.
    d->UpdateEq(true);
    d->UpdateFilter();
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(DeckMixer, FilterTypePositionAndResonance)
{
    // Type 0 turns on the low-pass, type 1 the high-pass, and type 2 neither. The resonance rows
    // fit a square curve from 0.5 to 24: 0.5 gives 0.5 + 23.5 * 0.25 = 6.375, where a straight
    // line would give 12.25.
    struct Case {
        std::int64_t type;
        double position, resonance;
        const char *lowOn, *highOn;
        double q;
    };
    const Case cases[] = {
        {0, 1, 0, "true", "false", 0.5},
        {1, 0.5, 1, "false", "true", 24},
        {2, 0.3, 0.5, "false", "false", 6.375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Ref<ppla> d = deck();
        d->pst()->filtertypeval = c.type;
        d->pst()->filterfval = c.position;
        d->pst()->filterqval = c.resonance;
        d->UpdateFilter();
        const std::vector<std::string> calls = VortaStandin::calls({"Set"});
        // Both filters are sent even when off, low-pass first; the count must hold before the two
        // lines are picked out by position.
        ASSERT_EQ(calls.size(), 2u);
        const Call low = parseCall(calls[0]), high = parseCall(calls[1]);
        EXPECT_EQ(low.name, "SetLowpassParameters");
        EXPECT_EQ(high.name, "SetHighpassParameters");
        EXPECT_EQ(low.args[1], c.lowOn);
        EXPECT_EQ(high.args[1], c.highOn);
        // The filter that is off gets the same position and Q as the one that is on.
        for (const Call& filter : {low, high}) {
            EXPECT_NEAR(filter.num(2), c.position, 1e-6);
            EXPECT_NEAR(filter.num(3), c.q, 1e-6);
        }
    }
}
