// What the engine bridge sends to running sound systems, against the
// recording stand-in engine: levels and numbered settings, the master
// dynamics, equaliser and band split, the microphone, the samplers' routing
// and the transition sample and its preview.

#include "tests/model/bridgetest.h"

#include "app/appobject.h"
#include "base/system/keyboardstate.h"
#include "app/system/sleeptest.h"
#include "model/bridge/eqmodule.h"
#include "model/decks/ppla.h"
#include "platform/exceptions.h"
#include "platform/memoryblock.h"
#include "tests/support/vorta_standin.h"

#include <algorithm>
#include <cstring>

using platform::New;
using platform::Ref;

namespace {

class BridgeSends : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        // The log is static and outlives a fixture, so it is emptied after the base set-up. Lines
        // left by an earlier test would otherwise break the checks that expect an empty log.
        VortaStandin::clear();
    }

    // Systems the stand-in made: a main one, and a headphone one when asked.
    static void running(bool headphones)
    {
        amo::syshap[0] = VORTA(SoundSystem_Create)(0, -1, 2, 0, headphones ? -1 : 0, false, false, 0, -1, 1, false,
                                                   nullptr);
        // The headphone system comes second because it takes the main one as its last argument.
        // Without headphones the slot becomes null, so a system from an earlier running(true) gets
        // no further calls.
        amo::syshap[1] = headphones ? VORTA(SoundSystem_Create)(1, -1, 2, -1, 0, false, false, 0, 44100, 0, false,
                                                                amo::syshap[0])
                                    : nullptr;
        amo::CueSystemAvailable = headphones;
        // Creating a system goes through the engine too. Emptying the log here leaves a test with
        // just the calls it makes itself.
        VortaStandin::clear();
    }
    static SC* main() { return amo::syshap[0]; }
    static SC* cue() { return amo::syshap[1]; }

    VortaStandin engine;
};

TEST_F(BridgeSends, LevelsGoToEveryRunningSystemAndAreKeptWithout)
{
    AudioModule::Crossfader(1, 0.25, false);
    EXPECT_EQ(AudioModule::crossfaderval[1], 0.25) << "kept while no system runs";
    EXPECT_EQ(AudioModule::SC_getInt(1, 1, 0), 0);
    EXPECT_TRUE(VortaStandin::calls().empty());

    running(true);
    // Levels are sent at twice their stored value: 0.5 goes out as 1.0 and 0.25 as 0.5. With
    // masterlevelamp at -1 the same 0.5 goes out as 0.0.
    AudioModule::SystemLevel(0.5);
    AudioModule::SystemLevel(0.25);
    prefmo::masterlevelamp = -1;
    AudioModule::SystemLevel(0.5);
    AudioModule::HeadphoneLevel(0.25);
    // Talkover reaches the main system alone. With false the level 0.5 is sent as 1.0, with true
    // as 0.5.
    AudioModule::IsTalkover(0.5, false);
    AudioModule::IsTalkover(0.5, true);
    AudioModule::Crossfader(0, 0.75, true);
    EXPECT_EQ(VortaStandin::calls(),
              (Log{
                  VortaStandin::line("SoundSystem_SetMasterLevel", main(), 1.0f),
                  VortaStandin::line("SoundSystem_SetMasterLevel", cue(), 1.0f),
                  VortaStandin::line("SoundSystem_SetMasterLevel", main(), 0.5f),
                  VortaStandin::line("SoundSystem_SetMasterLevel", cue(), 0.5f),
                  VortaStandin::line("SoundSystem_SetMasterLevel", main(), 0.0f),
                  VortaStandin::line("SoundSystem_SetMasterLevel", cue(), 0.0f),
                  VortaStandin::line("SoundSystem_SetHeadphoneLevel", main(), false, 0.5f),
                  VortaStandin::line("SoundSystem_SetHeadphoneLevel", cue(), false, 0.5f),
                  VortaStandin::line("SoundSystem_SetTalkover", main(), 1.0f),
                  VortaStandin::line("SoundSystem_SetTalkover", main(), 0.5f),
                  VortaStandin::line("SoundSystem_SetCrossfaderLevel", main(), 0, true, 0.75f),
                  VortaStandin::line("SoundSystem_SetCrossfaderLevel", cue(), 0, true, 0.75f),
              }));
    // The getter returns the level as it was set, not the 0.0 that was last sent under the changed
    // masterlevelamp.
    EXPECT_EQ(AudioModule::SystemLevel(), 0.5);

    // Numbered settings: -1 serves both running systems; the calibration of
    // the time-pitch unit runs once.
    amo::syshap[1] = nullptr;
    VortaStandin::clear();
    // With slot 1 null, -1 must skip it and reach the main system alone, with one line in the log.
    AudioModule::SC_setInt(-1, 14, 1, 0);
    AudioModule::cp_global_austretch_init();
    AudioModule::cp_global_austretch_init();
    // A null recording has a duration of 0 and must not reach the engine; the complete log
    // compared next would show the extra call.
    EXPECT_EQ(AudioModule::cp_convs_recDuration(nullptr), 0);
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("SC_setInt", main(), 14, 1, 0),
                                          VortaStandin::line("global_austretch_init", 44100, 2)}));
}

TEST_F(BridgeSends, TheMasterCompressorAndThePlayersReadAhead)
{
    EXPECT_EQ(amo::GetCompressorValue(), 0) << "no system";
    amo::UpdateSystemComp();
    EXPECT_TRUE(VortaStandin::calls().empty());

    running(true);
    // These are knob positions. SystemCompValueReal turns each into the engine's value, for
    // example 0.83 into 1.2467 at index 0, while 0.88 at index 1 passes unchanged.
    amo::SystemCompValue = {0.83, 0.88, 0.14, 0.11, 0.137};
    amo::SystemCompEnabled = true;
    amo::UpdateSystemComp();
    const double sent[] = {1.2467, 0.88, 0.1398, 0.529, 3.1715};
    Log expected;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(amo::SystemCompValueReal(i), sent[i], 1e-9) << i;
        // The conversion works in double but the engine receives float, so the expected value is
        // narrowed the same way before it becomes text.
        expected.push_back(VortaStandin::line("SoundSystem_SetCompressorProperty", main(), i, true, float(sent[i])));
    }
    EXPECT_EQ(VortaStandin::calls(), expected) << "the main system only";
    // Index 1 is held between 0.01 and 0.99: the end positions 0 and 1 are pulled in, and 0.5
    // stays as it is.
    for (const auto& [position, ratio] : {std::pair{1.0, 0.99}, {0.0, 0.01}, {0.5, 0.5}}) {
        amo::SystemCompValue[1] = position;
        EXPECT_EQ(amo::SystemCompValueReal(1), ratio) << position;
    }
    // Five properties have indexes 0 to 4, so 5 is one past the end and yields 0 instead of an
    // error.
    EXPECT_EQ(amo::SystemCompValueReal(5), 0);
    EXPECT_EQ(amo::limiterMulti(), 0);

    // The preference is held between 0.1 and 120. The second length is three tenths of the first
    // but at most 0.3: 0.1 gives 0.03, 0.5 gives 0.15, and 120 would give 36 and is cut to 0.3.
    for (const auto& [setting, length] : {std::pair{0.0, 0.1f}, {200.0, 120.0f}, {0.5, 0.5f}}) {
        Globals::Prefs->SetFloat(QStringLiteral("player buffering"), setting);
        VortaStandin::clear();
        amo::playerBuffering();
        EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("BC_buffering", 0, length),
                                              VortaStandin::line("BC_buffering", 1, std::min(length * 0.3f, 0.3f))}))
            << setting;
    }
}

TEST_F(BridgeSends, TheEqualiserPreferencesGainsAndCrossovers)
{
    amo::cp_setEQPrefs(1);
    const Log calls = VortaStandin::calls({"SetEQPrefs"});
    ASSERT_EQ(calls.size(), 4u);
    // Argument 1 sends the same neutral numbers to all four bands, with 0 in the place where the
    // restored settings below send 1.
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(calls[std::size_t(band)], VortaStandin::line("SetEQPrefs", band, 0, 200.0f, 0.1f, 1.0f, 200.0f, 0.1f, 1.0f));
    EXPECT_EQ(amo::seteqprefs_counter, 1) << "a neutral batch counts too";

    EQModule::restore();
    VortaStandin::clear();
    amo::cp_setEQPrefs(0);
    // Only the first and last of the batch are compared, which pins the band order as well as the
    // values at both ends.
    EXPECT_EQ(VortaStandin::calls({"SetEQPrefs"}).front(),
              VortaStandin::line("SetEQPrefs", 0, 1, 200.0f, 0.46f, 1.0f, 63.0f, 1.0f, 0.52f));
    EXPECT_EQ(VortaStandin::calls({"SetEQPrefs"}).back(),
              VortaStandin::line("SetEQPrefs", 3, 1, 17150.0f, 0.04f, 1.0f, 14000.0f, 0.34f, 1.0f));

    // Each row holds three preferences and what is sent. The lowest is at least 100, each next one
    // at least 50 above the one before, and none passes 10000. So 50, 60, 70 becomes 100, 150,
    // 200, and 9990, 0, 0 becomes 9990, 10000, 10000, because 10040 is cut.
    struct Crossover {
        int low, mid, high;
        float sent[3];
    } crossovers[] = {{200, 220, 5000, {200, 250, 5000}}, {50, 60, 70, {100, 150, 200}}, {9990, 0, 0, {9990, 10000, 10000}}};
    for (const Crossover& c : crossovers) {
        Globals::Prefs->SetInt(QStringLiteral("triple wave low freq"), c.low);
        Globals::Prefs->SetInt(QStringLiteral("triple wave mid freq"), c.mid);
        Globals::Prefs->SetInt(QStringLiteral("triple wave high freq"), c.high);
        VortaStandin::clear();
        amo::UpdateBandEQPreferences();
        Log expected;
        for (int i = 0; i < 3; ++i)
            expected.push_back(VortaStandin::line("SetTripleDisplayFrequency", i, c.sent[i]));
        EXPECT_EQ(VortaStandin::calls({"SetTripleDisplayFrequency"}), expected) << c.low;
    }
    // Mode 2 is parametric, a count of 5 is four knobs.
    Globals::Prefs->SetInt(QStringLiteral("equalizer mode"), 2);
    Globals::Prefs->SetInt(QStringLiteral("equalizer count"), 5);
    VortaStandin::clear();
    amo::UpdateBandEQPreferences();
    EXPECT_EQ(VortaStandin::calls({"tripleq_bandsplit_mode"}),
              (Log{VortaStandin::line("tripleq_bandsplit_mode", 0, 0), VortaStandin::line("tripleq_bandsplit_mode", 1, 4)}));

    // The master gains; with three knobs the mid-high band stays neutral.
    EXPECT_TRUE(VortaStandin::calls({"SoundSystem_"}).empty()) << "no system";
    running(false);
    // A value away from the middle shows that three knobs override it: band 2 must go out as 0.5
    // although 0.9 is stored.
    amo::systemmidhivalue = 0.9;
    amo::equalizercount(3);
    amo::UpdateSystemHigh(-1, false);
    // The high gain is the last line sent, for band 3, and the requested -1 arrives as 0.0. The
    // mid-high line comes just before it, which is why it is read from the end of the list below.
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SettripleqGain"}).back(),
              VortaStandin::line("SoundSystem_SettripleqGain", main(), 3, false, false, 0.0f));
    const Log gains = VortaStandin::calls({"SoundSystem_SettripleqGain"});
    EXPECT_EQ(gains[gains.size() - 2], VortaStandin::line("SoundSystem_SettripleqGain", main(), 2, false, false, 0.5f));
    VortaStandin::clear();
    amo::UpdateSystemLow(0.7, false);
    EXPECT_EQ(amo::systemlowvalue, 0.7);
    EXPECT_EQ(VortaStandin::calls().front(), VortaStandin::line("SoundSystem_SettripleqGain", main(), 0, false, false, 0.7f));
}

TEST_F(BridgeSends, TheMicrophoneFadesOutBeforeItStops)
{
    amo::MicStop();
    EXPECT_EQ(amo::MicToFilePosition(), 0);
    EXPECT_EQ(amo::MicToFileStop(), 0);
    amo::SetMonoMic(true);
    EXPECT_TRUE(amo::monomicval) << "kept before a system runs";
    EXPECT_TRUE(VortaStandin::calls().empty());

    running(false);
    // MicStart must report 1 for the microphone to count as running. A remaining fade of 1 already
    // counts as run out, so the stop follows after one question.
    VortaStandin::result("SoundSystem_MicStart", 1);
    VortaStandin::result("SoundSystem_MicGetFadeOutRemaining", 1);
    amo::MicStart(true);
    EXPECT_TRUE(amo::IsMic);
    EXPECT_TRUE(amo::ismicnosound);
    // A start while it runs switches it off; a fade that has run out at once
    // is asked once.
    amo::MicStart(false);
    EXPECT_FALSE(amo::IsMic);
    EXPECT_FALSE(amo::ismicnosound);
    EXPECT_EQ(VortaStandin::calls(),
              (Log{VortaStandin::line("SoundSystem_MicStart", main(), true),
                   VortaStandin::line("SoundSystem_MicFadeOutBeforeStop", main()),
                   VortaStandin::line("SoundSystem_MicGetFadeOutRemaining", main()),
                   VortaStandin::line("SoundSystem_MicStop", main())}));

    // A fade that never ends: the stop comes after 40 ticks.
    VortaStandin::result("SoundSystem_MicGetFadeOutRemaining", 500);
    amo::MicStart(false);
    const std::int64_t before = platform::Ticks();
    amo::MicStop();
    EXPECT_GT(platform::Ticks() - before, 40);
    // The log was not emptied since the first half, so two stops are expected: the earlier one and
    // this one.
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_MicStop"}).size(), 2u);

    // The block has 400 bytes for a length of 100, four bytes for each counted position.
    auto block = New<platform::MemoryBlock>(4 * 100);
    VortaStandin::result("SoundSystem_MicToMemoryGetPosition", 60);
    VortaStandin::result("SoundSystem_MicToMemoryStop", 80);
    amo::MicToFileStart(block, 100);
    EXPECT_EQ(amo::MicToFilePosition(), 60);
    EXPECT_EQ(amo::MicToFileStop(), 80);
    // Emptying the log separates the two stops. The 0 alone would not prove that the second one
    // leaves the engine alone; the empty log does.
    VortaStandin::clear();
    EXPECT_EQ(amo::MicToFileStop(), 0);
    EXPECT_TRUE(VortaStandin::calls().empty()) << "a second stop asks nothing";
}

TEST_F(BridgeSends, WhereTheSamplersPlay)
{
    amo::SetSamplerSideChain(2, true);
    EXPECT_TRUE(amo::samplersidechainval[2]) << "kept before a system runs";
    // An index past the end throws and is not ignored, and it does so even with no system to send
    // to.
    EXPECT_THROW(amo::SetSamplerSideChain(10, true), platform::OutOfRangeException);
    EXPECT_TRUE(VortaStandin::calls().empty());

    // With a headphone device a sampler plays on exactly one of the two.
    running(true);
    // Each switch sends two lines, the main system first and then the headphone one, always with
    // opposite values. Turning it back off must restore the main output.
    amo::SetSamplerHeadphones(3, true);
    amo::SetSamplerHeadphones(3, false);
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("SoundSystem_SetSamplerEnabled", main(), 3, false),
                                          VortaStandin::line("SoundSystem_SetSamplerEnabled", cue(), 3, true),
                                          VortaStandin::line("SoundSystem_SetSamplerEnabled", main(), 3, true),
                                          VortaStandin::line("SoundSystem_SetSamplerEnabled", cue(), 3, false)}));
    // Two channels and no headphone device: it stays on the main output; on
    // one four-channel device it follows the switch.
    running(false);
    amo::SetSamplerHeadphones(4, true);
    // With the assignment set, the same request now turns sampler 4 off on the main system, where
    // a moment ago it was left on.
    amo::CueChannelAssignment = 1;
    amo::SetSamplerHeadphones(4, true);
    amo::smpPlayDis(true);
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("SoundSystem_SetSamplerEnabled", main(), 4, true),
                                          VortaStandin::line("SoundSystem_SetSamplerEnabled", main(), 4, false),
                                          VortaStandin::line("SC_setInt", main(), 13, 1, 0)}));
}

TEST_F(BridgeSends, TheTransitionSampleAndItsPreview)
{
    // A frame takes 8 bytes, so 8005 bytes hold 1000 whole frames; the 5 left over must not be
    // counted in the length sent.
    auto data = New<platform::MemoryBlock>(8 * 1000 + 5);
    amo::LoadTransitionSample(data, 0.5, 2);
    EXPECT_FALSE(amo::TransitionSampleData) << "nothing is copied without a system";

    running(true);
    amo::LoadTransitionSample(data, 0.5, 2);
    ASSERT_TRUE(amo::TransitionSampleData);
    // The old sample is cleared before the new one is loaded. The address expected is that of the
    // block held in TransitionSampleData.
    EXPECT_EQ(VortaStandin::calls(),
              (Log{VortaStandin::line("SoundSystem_ClearTransitionSample", main()),
                   VortaStandin::line("SoundSystem_LoadTransitionSample", main(),
                                      static_cast<const void*>(amo::TransitionSampleData->Data()), 1000, 0.5f, 2.0f)}));

    // 16-bit data of four frames becomes 128 frames of floats.
    auto shorts = New<platform::MemoryBlock>(16);
    // Sixteen bytes are four stereo frames of 16-bit data. The result is 1024 bytes, which is 128
    // frames of 8 bytes, so short input is made up to that minimum.
    EXPECT_EQ(amo::UpdateTransitionSampleData(shorts, 1, 0.1, 0.1, false)->Size(), 1024);
    EXPECT_TRUE(VortaStandin::calls({"UpdateFadeInOut"}).empty());
    amo::UpdateTransitionSampleData(shorts, 1, 0.1, 0.2, true);
    EXPECT_EQ(VortaStandin::calls({"UpdateFadeInOut"}).size(), 1u);
    // The 100 bytes grow to the minimum of 1024. Longer blocks lose their odd tail: 1030 drops 6
    // bytes and 2049 drops one. Null comes back as null.
    EXPECT_EQ(amo::NormalizeA(New<platform::MemoryBlock>(100))->Size(), 1024);
    EXPECT_EQ(amo::NormalizeA(New<platform::MemoryBlock>(1030))->Size(), 1024);
    EXPECT_EQ(amo::NormalizeA(New<platform::MemoryBlock>(2049))->Size(), 2048);
    EXPECT_FALSE(amo::NormalizeA(nullptr));

    // The preview plays on the headphone system.
    auto clip = New<SamplerClipClass>();
    clip->isloop = true;
    // A loop fade this short is raised: 0.001 in the clip is sent as 0.01.
    clip->loopfade = 0.001;
    clip->samplerate = 48000;
    auto preview = New<platform::MemoryBlock>(8 * 64);
    VortaStandin::clear();
    amo::StartPlayingTransitionSamplePreview(preview, 0.5, clip, 1, 0);
    // A null clip throws before the engine is asked, so the log still holds the one preview
    // started above.
    EXPECT_THROW(amo::StartPlayingTransitionSamplePreview(preview, 0.5, nullptr, 1, 0),
                 platform::MissingObjectException);
    EXPECT_EQ(VortaStandin::calls(),
              (Log{VortaStandin::line("SoundSystem_StartPlayingTransitionSamplePreview", cue(),
                                      static_cast<const void*>(preview->Data()), 64, 48000, 0.5f, 0.01f, 1.0f, 0.0f)}));
    amo::playSimpleSound(QStringLiteral("x"), 1, false, false);
    EXPECT_EQ(VortaStandin::calls().size(), 1u);

    // Offset play: armed in manual mixing, disarmed in the automatic modes.
    VortaStandin::clear();
    amo::SetOffsetPlayParametes(0, 1, 1000, 0);
    Globals::MixModeValue = 2;
    amo::SetOffsetPlayParametes(0, 1, 1000, 0);
    EXPECT_EQ(VortaStandin::calls(),
              (Log{VortaStandin::line("SoundSystem_SetOffsetPlayParameters", main(), 0, 1, 1000, 0, false),
                   VortaStandin::line("SoundSystem_SetOffsetPlayParameters", cue(), 0, 1, 1000, 0, false),
                   VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", main(), 0),
                   VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", cue(), 0)}));
    EXPECT_TRUE(amo::mauto());

    // A deck other than the main ones is never close to the transition.
    VortaStandin::clear();
    // IsCloseToTransition is judged by which deck object it gets, so the two main decks must exist
    // first; a new ppla is neither of them.
    mawra::pla = {New<ppla>(), New<ppla>()};
    EXPECT_FALSE(amo::IsCloseToTransition(New<ppla>()));
    EXPECT_TRUE(VortaStandin::calls().empty());
    // Null and a main deck each ask the engine once, unlike the foreign deck. The results are
    // dropped because the number of calls is what counts.
    amo::IsCloseToTransition(nullptr);
    amo::IsCloseToTransition(mawra::pla[1]);
    EXPECT_EQ(VortaStandin::calls().size(), 2u);
}

TEST_F(BridgeSends, TheIdleSleepAfterAMinuteAndTheWakeAtOnce)
{
    running(true);
    // The state starts at neither value: sleepTest sets 0 once the systems sleep and 1 once they
    // are awake.
    Globals::sleeptestlast1 = -1;
    Globals::sleeptestwait = 0;
    prefmo::appsleeping = true;
    Globals::sleepTest(0);
    Globals::sleepTest(2);
    EXPECT_TRUE(VortaStandin::calls().empty()) << "nothing before the start-up has finished";

    app().LaunchFinished = true;
    Globals::sleepTest(0);
    EXPECT_NE(Globals::sleeptestwait, 0) << "the first idle check starts the count";
    EXPECT_TRUE(VortaStandin::calls().empty());
    // The returned value is ignored because reading the clock is what moves it on here; after 3600
    // readings the idle time is long enough to sleep.
    for (int tick = 0; tick < 3600; ++tick)
        platform::Ticks();
    Globals::sleepTest(0);
    EXPECT_EQ(Globals::sleeptestlast1, 0);
    EXPECT_EQ(VortaStandin::calls({"SC_setInt"}), (Log{VortaStandin::line("SC_setInt", main(), 11, 2, 0),
                                                       VortaStandin::line("SC_setInt", cue(), 11, 2, 0)}));

    // The first use wakes every sleeping system; once awake, a use asks
    // nothing.
    VortaStandin::clear();
    // The wake depends on this answer, which tells the bridge that a system sleeps. Setting 11
    // then goes back from 2 to 0 on both systems.
    VortaStandin::result("SC_getInt", 1);
    Globals::sleepTest(2);
    EXPECT_EQ(Globals::sleeptestlast1, 1);
    EXPECT_EQ(VortaStandin::calls({"SC_setInt"}), (Log{VortaStandin::line("SC_setInt", main(), 11, 0, 0),
                                                       VortaStandin::line("SC_setInt", cue(), 11, 0, 0)}));
    VortaStandin::clear();
    Globals::sleepTest(2);
    EXPECT_TRUE(VortaStandin::calls().empty());
    // Lowered by hand because SetUp does not touch it, and sleepTest acts once it is true.
    app().LaunchFinished = false;
}

} // namespace
