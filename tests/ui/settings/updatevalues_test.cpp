// What the settings pass tells the engine and in which order, before and
// after the sound systems exist, and the settings whose values it derives.
#include "applytest.h"


using applytest::Log;
using applytest::Fixture;
using V = VortaStandin;

namespace {

// Adds nothing to Fixture; it only gives these tests a suite name of their own. They store
// preferences, call pass() with engine function names, and compare the calls it hands back, or run
// UpdateValues directly and read the variables.
class SettingsPass : public Fixture {};

// The names pass() picks out of the engine log. A setting sent through a function not named here
// would go unnoticed by the tests that use this list.
const std::initializer_list<std::string_view> engineSettings = {
    "setCompLayer_globalSetting", "multipleconversionthreads_enabled_set", "SetConverterSetting",
    "setBCGlobalSetting", "tempoModeGlobalSetting", "conv_setConvOption", "SC_setInt", "BC_buffering"};

} // namespace

// An empty store, with the sound systems running: every engine setting at
// its default, in the pass's order, each sound-system setting to the system
// it belongs to.
TEST_F(SettingsPass, AnEmptyStoreSendsEveryEngineSettingInOrder)
{
    // The whole log is compared, so a missing, extra or swapped call fails. Numbers 3, 4, 5, 6 and
    // 10 go to the main system alone; 14 to 17 go to both, main first. Number 15 differs in its
    // last argument: 0 for main, 1 for cue.
    const Log expected = {
        V::line("setCompLayer_globalSetting", 0, 0, 0),
        V::line("setCompLayer_globalSetting", 1, 0, 1),
        V::line("setCompLayer_globalSetting", 10, 0, 0),
        V::line("multipleconversionthreads_enabled_set", 1),
        V::line("SetConverterSetting", 0, 0),
        V::line("SetConverterSetting", 1, 0),
        V::line("setBCGlobalSetting", 0, 0.02f),
        V::line("setBCGlobalSetting", 1, 0.04f),
        V::line("tempoModeGlobalSetting", 1, 0.f),
        V::line("tempoModeGlobalSetting", 0, 0.25f),
        V::line("conv_setConvOption", 0, 0, 0),
        V::line("SC_setInt", main, 3, 0, 0),
        V::line("SC_setInt", main, 4, 0, 0),
        V::line("SC_setInt", main, 5, 2, 0),
        V::line("SC_setInt", main, 6, 1, 0),
        V::line("SC_setInt", main, 10, 0, 0),
        V::line("SC_setInt", main, 14, 0, 0),
        V::line("SC_setInt", cue, 14, 0, 0),
        V::line("SC_setInt", main, 15, 0, 0),
        V::line("SC_setInt", cue, 15, 0, 1),
        V::line("SC_setInt", main, 16, 1, 0),
        V::line("SC_setInt", cue, 16, 1, 0),
        V::line("SC_setInt", main, 17, 1, 0),
        V::line("SC_setInt", cue, 17, 1, 0),
        V::line("BC_buffering", 0, 3.f),
        V::line("BC_buffering", 1, 0.3f),
    };
    EXPECT_EQ(pass(engineSettings), expected);
}

// Before the audio starts the engine-wide settings take effect and the
// sound-system settings are passed over; the same store once the systems
// run sends them.
TEST_F(SettingsPass, TheEarlyPassSendsOnlyTheEngineWideSettings)
{
    withSoundSystems(false);
    const Log early = pass(engineSettings);
    EXPECT_EQ(pass({"SC_setInt"}), Log{});
    // 11 calls before the sound-system settings plus the 2 BC_buffering calls after them. The
    // assertion stops the test here on a wrong count, so that early[6] and back() are not read
    // from a log that is too short.
    ASSERT_EQ(early.size(), 13u);
    EXPECT_EQ(early[6], V::line("setBCGlobalSetting", 0, 0.02f));
    EXPECT_EQ(early.back(), V::line("BC_buffering", 1, 0.3f));
    withSoundSystems(true);
    // 5 numbers for the main system alone, and 4 numbers sent to both systems: 5 + 4 * 2 = 13.
    EXPECT_EQ(pass({"SC_setInt"}).size(), 13u);
}

TEST_F(SettingsPass, PlayAndPauseFadesFollowTheFadeChoice)
{
    struct Case {
        std::int64_t stored;
        Log calls;
    };
    // Choices 3 and 4 each send four values, with tempo mode 1 ahead of mode 0. For 5 and -1 the
    // pass sends nothing at all, not even the values of an empty store.
    const Case cases[] = {
        {3, {V::line("setBCGlobalSetting", 0, 0.8f), V::line("setBCGlobalSetting", 1, 0.95f),
             V::line("tempoModeGlobalSetting", 1, 1.f), V::line("tempoModeGlobalSetting", 0, 1.1f)}},
        {4, {V::line("setBCGlobalSetting", 0, 1.55f), V::line("setBCGlobalSetting", 1, 1.98f),
             V::line("tempoModeGlobalSetting", 1, 1.f), V::line("tempoModeGlobalSetting", 0, 2.4f)}},
        {5, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs().SetInt(QStringLiteral("fadeinout playpause"), c.stored);
        EXPECT_EQ(pass({"setBCGlobalSetting", "tempoModeGlobalSetting"}), c.calls);
    }
}

TEST_F(SettingsPass, SoundSystemSettingsFromTheirStoredValues)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::int64_t>> stored;
        bool split;
        std::int64_t number;
        Log calls;
    };
    // Only the calls for one setting number are compared in each case. A thread sleep of 3 is sent
    // as 16, while 7 gives 1, the same as an empty store. With pre-rendering on, a stored buffer
    // of 3 is sent as 4 to both systems.
    const Case cases[] = {
        {"thread sleep 3", {{"thread sleep", 3}}, false, 6, {V::line("SC_setInt", main, 6, 16, 0)}},
        {"thread sleep 7", {{"thread sleep", 7}}, false, 6, {V::line("SC_setInt", main, 6, 1, 0)}},
        {"pre-render on", {{"audio double buffer 2", 1}, {"audio double buffer", 3}}, false, 15,
         {V::line("SC_setInt", main, 15, 4, 0), V::line("SC_setInt", cue, 15, 4, 1)}},
        {"split output", {{"auto head disab", 0}}, true, 4, {V::line("SC_setInt", main, 4, 1, 0)}},
        {"conversion pace", {{"convlist_processspeed_index", 2}}, false, 3, {V::line("SC_setInt", main, 3, 2, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store for each case, so that values stored by an earlier one, such as the thread
        // sleep, cannot reach the next.
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        for (const auto& [key, value] : c.stored)
            prefs().SetInt(QLatin1String(key), value);
        // Set in every round, so the split of one case is undone for the case after it.
        Globals::IsSplit = c.split;
        Log calls;
        // The commas on both sides make the number match as a whole argument: 4 does not find 14.
        const std::string number = ", " + std::to_string(c.number) + ",";
        for (const std::string& call : pass({"SC_setInt"}))
            if (call.find(number) != std::string::npos)
                calls.push_back(call);
        EXPECT_EQ(calls, c.calls);
        // The store holds 0 for "auto head disab", yet split output forces the variable to 1,
        // which is also the value sent as number 4.
        if (c.split)
            EXPECT_EQ(prefmo::autoheaddisab, 1);
    }
}

// The stored values that the pass derives its variables from.
TEST_F(SettingsPass, DerivedVariables)
{
    // The flags are the expected entries 1 to 3. Entry 0 is the stored number itself and entry 4
    // comes from "hidemixerinfo". The first flag is on for 4, 5 and 6, the second for 2, 4 and 6,
    // the third for 5 and 6.
    struct Case {
        std::int64_t hide;
        std::array<std::int64_t, 3> flags;
    };
    for (const Case& c : {Case{6, {1, 1, 1}}, Case{4, {1, 1, 0}}, Case{5, {1, 0, 1}}, Case{2, {0, 1, 0}}, Case{0, {0, 0, 0}}}) {
        prefs().SetInt(QStringLiteral("hidedecktimes"), c.hide);
        prefs().SetInt(QStringLiteral("hidemixerinfo"), c.hide % 2);
        prefmo::UpdateValues(0);
        EXPECT_EQ(prefmo::decktimeshide, (std::array<std::int64_t, 5>{c.hide, c.flags[0], c.flags[1], c.flags[2], c.hide % 2}))
            << "hidedecktimes " << c.hide;
    }
    // Both heights have a floor of 62: a stored 10 is raised to it, while 80 passes unchanged.
    for (const auto& [stored, height] : {std::pair{10, 62}, std::pair{80, 80}}) {
        prefs().SetInt(QStringLiteral("trans edit wave height"), stored);
        prefs().SetInt(QStringLiteral("trans edit wave height alt"), stored);
        prefmo::UpdateValues(0);
        EXPECT_EQ(prefmo::transeditwaveheight, (std::array<std::int64_t, 2>{height, height})) << stored;
    }
    prefs().SetFloat(QStringLiteral("pitch bend slowness"), 0.02);
    prefs().SetFloat(QStringLiteral("pitch bend amount"), 0.5);
    prefs().SetInt(QStringLiteral("convlist_processupto_index"), 7);
    prefs().SetInt(QStringLiteral("convlist_keepupto_index"), 9);
    prefs().SetInt(QStringLiteral("sleep app"), 1);
    prefs().SetInt(QStringLiteral("ui mouse"), 1);
    prefs().SetInt(QStringLiteral("ui mouse px"), 5);
    prefs().SetFloat(QStringLiteral("Grophics refresh rate"), 0.26);
    prefmo::UpdateValues(0);
    EXPECT_EQ(prefmo::pitchbendslowness, (std::array<double, 2>{0.02, 0.5}));
    // The two stored values are indexes, not counts: index 7 gives -1 here and index 9 gives 3
    // below.
    EXPECT_EQ(prefmo::convlist_processupto_asnumitems, -1);
    EXPECT_EQ(prefmo::convlist_keepupto_asnumitems, 3);
    // The sense is reversed: a stored 1 in "sleep app" turns the variable off.
    EXPECT_FALSE(prefmo::appsleeping);
    EXPECT_TRUE(prefmo::mawtimerallwindows);
    // "ui mouse" lands in entry 0 and "ui mouse px" in entry 3; the others stay 0.
    EXPECT_EQ(prefmo::uimousev, (std::vector<std::int64_t>{1, 0, 0, 5, 0, 0, 0}));
    // Consistent with 0.26 * 60 = 15.6 cut down to 15; rounding would give 16.
    EXPECT_EQ(prefmo::Grophicsrefreshratet, 15);
}

// The three waveform switches are on only at 1; storing one sends the
// equaliser preferences to the running engine.
TEST_F(SettingsPass, TripleWaveSwitches)
{
    EXPECT_TRUE(prefmo::triplewavesetting());
    EXPECT_FALSE(prefmo::triplewavesubsetting());
    prefs().SetInt(QStringLiteral("triple wave"), 2);
    EXPECT_FALSE(prefmo::triplewavesetting()) << "only 1 is on";
    // Empties the log so that the count below covers only the calls made by storing the switch.
    VortaStandin::clear();
    prefmo::triplewaveentiresetting(true);
    // The fallback is the opposite of the expected value, here and in the last check, so a key
    // that was never written fails the test.
    EXPECT_EQ(prefs().Int(QStringLiteral("triple wave entire"), 0), 1);
    EXPECT_TRUE(prefmo::triplewaveentiresetting());
    EXPECT_EQ(VortaStandin::calls({"SoundSystem_SettripleqPreferences"}).size(), 4u);
    prefmo::triplewaveentiresetting(false);
    EXPECT_EQ(prefs().Int(QStringLiteral("triple wave entire"), 1), 0);
}

