// The settings object's typed value dictionaries and the global settings'
// accessors with their quiet flag.
#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/interfacerefresh.h"
#include "base/settings/prefs.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/exceptions.h"
#include "settingstest.h"
#include "model/lists/playlistsaveopts.h"
#include "base/values/tabclass.h"

#include <vector>

using namespace Globals;
using platform::New;

namespace {

using SettingsObject = SettingsStateTest;
using GlobalSettings = SettingsStateTest;

} // namespace

// Covers the order in which a read finds its value: what is stored, then the built-in default of
// the few keys that have one, then the default the caller passes.
TEST_F(SettingsObject, TypedReadsAndWritesByKey)
{
    freshSettings();
    pprefs& prefs = *Prefs;
    const QString loop = QStringLiteral("loop");

    // A read returns its default and stores nothing.
    EXPECT_EQ(prefs.Int(QStringLiteral("unset"), 5), 5);
    // Another default for the same key gives another answer, so the first read left nothing
    // behind.
    EXPECT_EQ(prefs.Int(QStringLiteral("unset"), 7), 7);
    EXPECT_EQ(prefs.intdict->Count(), 0);

    // The three built-in integer defaults, until a value is stored.
    EXPECT_EQ(prefs.Int(QStringLiteral("reverse mouse wheel direction"), 1), 0);
    // The caller's default is the opposite of the expected result in these three checks, which
    // shows that the built-in one wins.
    EXPECT_EQ(prefs.Int(QStringLiteral("CPU has at least four cores"), 0), 1);
    EXPECT_EQ(prefs.Int(QStringLiteral("complayer load files to memory"), 0), 1);
    prefs.SetInt(QStringLiteral("reverse mouse wheel direction"), 1);
    // Once a value is stored, the built-in 0 no longer applies, and neither does the 0 passed
    // here.
    EXPECT_EQ(prefs.Int(QStringLiteral("reverse mouse wheel direction"), 0), 1);
    // They apply to Int alone.
    EXPECT_EQ(prefs.Float(QStringLiteral("CPU has at least four cores"), 0.5), 0.5);

    // intrev turns a flag over, starting from the default after the overrides.
    prefs.intrev(QStringLiteral("flag"), 0);
    // The default 9 cannot come from a flip, so a result of 1 or 0 here and below must be a stored
    // value.
    EXPECT_EQ(prefs.Int(QStringLiteral("flag"), 9), 1);
    prefs.intrev(QStringLiteral("flag"), 0);
    EXPECT_EQ(prefs.Int(QStringLiteral("flag"), 9), 0);
    // Without a stored value the flip starts from the built-in 1, not from the 0 passed, and
    // therefore stores 0.
    prefs.intrev(QStringLiteral("complayer load files to memory"), 0);
    EXPECT_EQ(prefs.Int(QStringLiteral("complayer load files to memory"), 9), 0);

    // Numbered keys: the number's digits follow the key.
    prefs.SetIntA(loop, 12, 3);
    EXPECT_EQ(prefs.Int(QStringLiteral("loop12"), 0), 3);
    EXPECT_EQ(prefs.IntA(loop, 12, 0), 3);
    prefs.SetIntA(loop, -2, 4);
    // The minus sign is part of the digits, so number -2 gives the key "loop-2".
    EXPECT_EQ(prefs.Int(QStringLiteral("loop-2"), 0), 4);
    // The number makes this "reverse mouse wheel direction5", a different key without a built-in
    // default, so the caller's 8 is returned.
    EXPECT_EQ(prefs.IntA(QStringLiteral("reverse mouse wheel direction"), 5, 8), 8);

    // The dictionaries are independent; keys ignore letter case.
    prefs.SetInt(QStringLiteral("shared"), 11);
    prefs.SetStr(QStringLiteral("shared"), QStringLiteral("eleven"));
    EXPECT_EQ(prefs.Int(QStringLiteral("shared"), 0), 11);
    EXPECT_EQ(prefs.Str(QStringLiteral("shared"), QString()), QStringLiteral("eleven"));
    // A key present in the integer and string dictionaries is still unset for Float, which returns
    // its default.
    EXPECT_EQ(prefs.Float(QStringLiteral("shared"), 2.5), 2.5);
    prefs.SetStr(QStringLiteral("skin name"), QStringLiteral("Night"));
    EXPECT_EQ(prefs.Str(QStringLiteral("SKIN NAME"), QString()), QStringLiteral("Night"));
    prefs.SetFloat(QStringLiteral("Zoom"), 0.25);
    EXPECT_EQ(prefs.Float(QStringLiteral("zoom"), 0), 0.25);
}

TEST_F(SettingsObject, TheDictionariesExistOnlyOnceRead)
{
    // A bare object has had no InitPrefs and no read, so its dictionaries and store are null.
    // Typed access throws instead of quietly returning the default.
    const auto prefs = New<pprefs>();
    EXPECT_THROW(prefs->Int(QStringLiteral("a"), 0), platform::MissingObjectException);
    EXPECT_THROW(prefs->SetFloat(QStringLiteral("a"), 1), platform::MissingObjectException);
    EXPECT_THROW(prefs->Str(QStringLiteral("a"), QString()), platform::MissingObjectException);
    EXPECT_FALSE(prefs->ss());
    EXPECT_EQ(prefs->kreggroup, -1);
}

// In mode 0 deck 1 gets text 1 and the other decks 0, whichever deck plays. In modes 1 and 2 the
// playing deck gets 2, the other main deck 3, deck 2 gets 4 and deck 3 gets 0.
TEST_F(GlobalSettings, TheTextOfAnEmptyDeck)
{
    const struct {
        std::int64_t mode;
        std::int64_t nowPlaying;
        std::int64_t deck;
        std::int64_t text;
    } cases[] = {
        {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 2, 0}, {0, 1, 1, 1},
        {2, 1, 1, 2}, {2, 1, 0, 3}, {2, 1, 2, 4}, {2, 1, 3, 0},
        {1, 0, 0, 2}, {1, 0, 1, 3}, {1, 0, 2, 4},
    };
    for (const auto& c : cases) {
        SetMixMode(true, c.mode);
        NowPlaying = c.nowPlaying;
        // Keeps the two deck globals consistent: with deck 1 playing the other is 0, and the
        // reverse.
        otherdeck = 1 - c.nowPlaying;
        EXPECT_EQ(PlayerText(c.deck), c.text) << "mode " << c.mode << ", playing " << c.nowPlaying << ", deck " << c.deck;
    }
}

TEST_F(GlobalSettings, BitRatesAndDecimalFactors)
{
    // Indexes 0 to 6 are valid. The rows for -1 and 7 check that an index just outside gives 0 and
    // not a neighbouring rate.
    const std::pair<std::int64_t, std::int64_t> rates[] = {{-1, 0}, {0, 64}, {1, 80}, {2, 96}, {3, 128},
                                                           {4, 160}, {5, 192}, {6, 256}, {7, 0}};
    for (const auto& [index, rate] : rates)
        EXPECT_EQ(PrefIndexToBitRate(index), rate) << index;
    // Before settings are read the index is 0, hence 64. Reading an empty store sets it to 5,
    // which means 192.
    EXPECT_EQ(PrefIndexToBitRate(AACBitRate), 64) << "the initial index";

    // The factor is 10 to the power of the decimals for 0, 1 and 2, and 0 for other values, so a
    // caller must not divide by it unchecked.
    const std::pair<std::int64_t, std::int64_t> factors[] = {{0, 1}, {1, 10}, {2, 100}, {3, 0}, {-1, 0}};
    for (const auto& [decimals, factor] : factors) {
        BPMDetectionDecimal = decimals;
        EXPECT_EQ(bpmdetectionDecimal_multip(), factor) << decimals;
    }
}

// Quiet, a setter only stores; otherwise it also asks the interface for the
// refresh that shows the value. The mix mode and the playback switches that
// reach the decks are tested with them (tests/model/transitions/mixmodes_test.cpp).
TEST_F(GlobalSettings, QuietSettersStoreWithoutRefreshing)
{
    std::vector<InterfaceRefresh> asked;
    // The hook refers to a local vector, so it has to be removed before the test returns.
    setInterfaceRefreshHook([&asked](InterfaceRefresh what) { asked.push_back(what); });
    using Refresh = std::optional<InterfaceRefresh>;
    const struct {
        const char* what;
        // Stores the row's fixed value with the given quiet flag. PlaylistAtTop has no such flag
        // and ignores it.
        std::function<void(bool quiet)> set;
        std::function<bool()> stored;
        // Empty for a setter that asks for no refresh even when it is not quiet, such as SyncEQs
        // being turned off.
        Refresh refresh;
    } setters[] = {
        {"ShowHelpWaveform", [](bool q) { SetShowHelpWaveform(q, true); }, ShowHelpWaveform, InterfaceRefresh::Layout},
        {"ShowiTunesPlaylists", [](bool q) { SetShowiTunesPlaylists(q, true); }, ShowiTunesPlaylists,
         InterfaceRefresh::SourceList},
        {"ShowLibraryAlbumArt", [](bool q) { SetShowLibraryAlbumArt(q, true); }, ShowLibraryAlbumart,
         InterfaceRefresh::LibraryAlbumArt},
        {"IsTransitionNavigator", [](bool q) { SetIsTransitionNavigator(q, true); }, IsTransitionNavigator,
         InterfaceRefresh::Layout},
        {"SyncEQs on", [](bool q) { SetSyncEQs(q, true); }, SyncEQs, InterfaceRefresh::SyncEQs},
        {"SyncEQs off", [](bool q) { SetSyncEQs(q, false); }, [] { return !SyncEQs(); }, Refresh()},
        {"Limiter", [](bool q) { SetLimiter(q, true); }, Limiter, InterfaceRefresh::LimiterControls},
        {"PitchLockProQuality", [](bool q) { SetPitchLockProQuality(q, true); }, PitchLockProQuality, Refresh()},
        {"PlaylistAtTop", [](bool) { SetPlaylistAtTop(true); }, PlaylistAtTop, Refresh()},
        // These two keep nothing.
        {"VolumeResponseTime", [](bool q) { SetVolumeResponseTime(q, 2.0); },
         [] { return VolumeResponseTime() == 0.0; }, Refresh()},
        {"PlaylistsWithinPlaylist", [](bool q) { SetPlaylistsWithinPlaylist(q, true); },
         [] { return !PlaylistsWithinPlaylist(); }, Refresh()},
    };
    for (const auto& setter : setters) {
        // The quiet pass runs first, so the second pass stores a value that is already there. The
        // refresh is still expected: a setter does not skip it because nothing changed.
        for (const bool quiet : {true, false}) {
            asked.clear();
            setter.set(quiet);
            EXPECT_TRUE(setter.stored()) << setter.what << (quiet ? ", quiet" : "");
            const std::vector<InterfaceRefresh> expected =
                quiet || !setter.refresh ? std::vector<InterfaceRefresh>{}
                                         : std::vector<InterfaceRefresh>{*setter.refresh};
            EXPECT_EQ(asked, expected) << setter.what << (quiet ? ", quiet" : "");
        }
    }
    setInterfaceRefreshHook(nullptr);
}

// The value lives in the tab object, not in a global, so without a current tab reading and setting
// both throw.
TEST_F(GlobalSettings, ArtworkWithinTheDeckBelongsToTheCurrentTab)
{
    ASSERT_FALSE(ctab);
    EXPECT_THROW(DeckArtworkWithinDeck(), platform::MissingObjectException);
    EXPECT_THROW(SetDeckArtworkWithinDeck(true, true), platform::MissingObjectException);

    int layouts = 0;
    // Counts layout refreshes alone: the comparison adds 1 for them and 0 for other kinds.
    setInterfaceRefreshHook([&layouts](InterfaceRefresh what) { layouts += what == InterfaceRefresh::Layout; });
    ctab = New<TabClass>();
    SetDeckArtworkWithinDeck(true, true);
    EXPECT_TRUE(ctab->ShowArtworkWithinDeck);
    EXPECT_EQ(layouts, 0);
    SetDeckArtworkWithinDeck(false, false);
    EXPECT_FALSE(DeckArtworkWithinDeck());
    EXPECT_EQ(layouts, 1);
    setInterfaceRefreshHook(nullptr);
}

// These accessors compute their answer from several globals, so setting one of them may not be
// enough to change the result.
TEST_F(GlobalSettings, DerivedAnswers)
{
    wavezoommin = 1;
    wavezoommax = 201;
    EXPECT_EQ(WaveZoomInRange(0), 1.0);
    // The position is spread linearly over the range: 1 + 0.25 * (201 - 1) = 51.
    EXPECT_EQ(WaveZoomInRange(0.25), 51.0);
    EXPECT_EQ(WaveZoomInRange(1), 201.0);

    LicenseAgreementShownv3 = true;
    EXPECT_FALSE(LicenseAgreementShown()) << "only the second agreement counts";
    LicenseAgreementShownv2 = true;
    EXPECT_TRUE(LicenseAgreementShown());

    // The real-time auto list holds only while the main list is the default
    // list, and before the main playlist panel exists.
    SetRealtimeAutoList(true, true);
    EXPECT_TRUE(RealtimeAutoList());
    playbackOptions::saveOpts = New<playlistSaveOpts>();
    playbackOptions::saveOpts->mainMode = false;
    EXPECT_FALSE(RealtimeAutoList());
    // The flag is now off while the main list is the default list again. The answer stays false,
    // so both conditions are needed.
    SetRealtimeAutoList(true, false);
    playbackOptions::saveOpts->mainMode = true;
    EXPECT_FALSE(RealtimeAutoList());
}
