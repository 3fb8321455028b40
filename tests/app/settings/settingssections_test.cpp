// The sections of "ppreffs" read from and written into a store: the general
// section with its audio, mixing and library keys, the additional and
// product sections, the iTunes keys and the machine's settings.
#include "base/files/foitem.h"
#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/loggingmodule.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "base/system/device.h"
#include "base/system/systemqueries.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/eqmodule.h"
#include "model/bridge/pmidimodule.h"
#include "base/values/tagmo.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/transitionrotation.h"
#include "model/library/picmod.h"
#include "platform/clock.h"
#include "settingstest.h"
#include "model/tempomodes/bpmlib.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "model/library/sessiondate.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/itunesfiles.h"
#include "model/library/logmodule.h"
#include "model/lists/playlistsaveopts.h"
#include "base/values/tabclass.h"
#include "model/library/watchedfolders.h"

#include <QElapsedTimer>

using namespace Globals;
using platform::Color;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Runs the section readers and writers against a store in memory. The readers move keys from
// Prefs->st into globals and the writers do the reverse, with no "ppreffs" file in between.
class SettingsSections : public SettingsStateTest {
protected:
    void SetUp() override
    {
        useScreen(1440, 900);
        // The MIDI device choices reach the engine's MIDI layer as they are
        // read.
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        app().AfterActivate();
        Prefs->InitPrefs();
        // The section readers take their keys from this store. An empty one makes them fall back
        // to their defaults until a test puts keys in.
        Prefs->st = New<pprefFile>();
    }

    // Looks the store up at each call because writeAll and some tests replace Prefs->st. A
    // reference kept across such a change would not see the new store.
    pprefFile& store() { return *Prefs->st; }
    // Every section that keeps its keys in "ppreffs", in the read order.
    void readAll()
    {
        Prefs->GetiTunes();
        Prefs->GetPrefs();
        Prefs->getnotdef();
        Prefs->GetZembrio();
        Prefs->Getmore();
    }
    void writeAll()
    {
        // Starting from an empty store shows what the writers themselves put: a key read earlier
        // but not written again is gone. The keys getnotdef reads, such as devices and locations,
        // are put by these four writers.
        Prefs->st = New<pprefFile>();
        Prefs->PutItunes();
        Prefs->PutPrefs();
        Prefs->PutZembrio();
        Prefs->PutMore();
    }
    // Tells a missing key from one stored with its default value, which the typed getters cannot
    // do.
    bool stored(const char* key) { return store().ValueDict->HasKey(QString::fromUtf8(key)); }
};

// Gives a null item the text "none", so that table rows and checks can compare paths without
// testing for null first.
QString path(const Ref<platform::FolderItem>& item) { return item ? item->NativePath() : QStringLiteral("none"); }

// Column sorting is stored as column indexes, so the tests look the index up by tag name and do
// not fix the numbers.
std::int64_t column(const char* name) { return tagmo::TagStringToIndex(QString::fromUtf8(name)); }

} // namespace

TEST_F(SettingsSections, AnEmptyStoreGivesEveryTargetItsDefault)
{
    readAll();
    // The rows copy the globals when the table is built, so readAll has to run before it. A value
    // changed later would not show here.
    const struct {
        const char* what;
        Variant value;
        Variant expected;
    } rows[] = {
        // General.
        {"confirmquit", ConfirmQuit, false},
        {"isautoupdate", IsAutoupdate, true},
        {"NumColorCodes", ColorCodeModule::NumColorCodes, 3},
        {"colour code names", ColorCodeModule::ColorCodeNames[0] + ColorCodeModule::ColorCodeNames[1]
                                  + ColorCodeModule::ColorCodeNames[2] + ColorCodeModule::ColorCodeNames[3],
         "YellowGreenBlue"},
        {"colour code 2, role 0", ColorCodeModule::ColorCodes[0][2].ToInteger(), 0x9abeff},
        {"named colours", LastColors.size(), 0},
        {"currenttab", Currenttabval, 0},
        // Audio and equaliser: the factory band set from the reset.
        {"seq_freqf0_0", EQModule::FilterFreqF[0][0], 200},
        {"seq_freqf3_1", EQModule::FilterFreqF[3][1], 14000},
        {"seq_qf3_0", EQModule::FilterQF[3][0], 4.0},
        {"seq_mixf0_1", EQModule::FilterMixF[0][1], 52.0},
        {"triple wave mid freq", Prefs->Int(QStringLiteral("triple wave mid freq"), 0), 1000},
        {"triple wave high freq", Prefs->Int(QStringLiteral("triple wave high freq"), 0), 5000},
        {"systemcomp4", amo::SystemCompValue[4], 0.137},
        {"limitervalue", limitervalue, true},
        {"buffersize", BufferSize[0], 1},
        {"buffersize1", BufferSize[1], 1},
        {"buffersize2", BufferSize[2], 2},
        {"brakeduration", BrakeDuration, 1.3},
        {"IsNormalize", IsNormalizeValue, true},
        {"timestretching", AudioModule::timestretching, true},
        // Mixing, decks, waveforms, BPM.
        {"mixmode", MixModeValue, 0},
        {"backstepsecs", prefmo::backstepsecs, 2.0},
        {"forwardstepsecsp", prefmo::forwardstepsecspreview, 5.0},
        {"repositioncrossfade", prefmo::repositionCrossfade, 0.4},
        {"fileendminus", prefmo::fileendminus, 30.0},
        {"playbackOptions1", playbackOptions::param[1], 0.95},
        {"playbackOptions3", playbackOptions::param[3], 0.032520325203252},
        {"playbackOptions_bool3", playbackOptions::parambool[3], true},
        {"playbackOptions_bool4", playbackOptions::parambool[4], false},
        {"songsamplerlength", amixModule::SongSamplerLength, 120},
        {"bpmgapmin", BpmLib::BPMGAPMin, 80},
        {"bpmgapmax", BpmLib::BPMGapMax, 170},
        {"automixmaxbpmadjustment", BpmLib::AutomixMaxBPMAdjustment, 15},
        {"realtimeautolist", RealtimeAutolistval, true},
        {"istransitionnavigator", istransitionnavigatorval, true},
        {"horizontalwaveform", ShowHelpWaveformvalue, true},
        {"silenttracklength", SilentTrackLength, 600},
        {"bpmdetectionnodecimalint", BPMDetectionDecimal, 1},
        // Library, recording, logs.
        {"aacbitrate", AACBitRate, 5},
        {"lastrecdoneartist", LastRecDoneArtist, GetUserName()},
        {"recautomarkersthreshold", RecAutoMarkersThreshold, 0.3},
        {"clearplaylogsdaysvalue", LoggingModule::ClearPlaylogsDaysValue, 7},
        {"sessions", LogModule::SessionDates.size(), 0},
        {"sample folders", SamplePathList.size(), 0},
        {"playlistattop on 1440 pixels", PlaylistAtTop(), true},
        // Additional and product sections.
        {"transitionrotationis", TransitionRotationmodule::IsTransitionRotation, false},
        {"rotation names", TransitionRotationmodule::TransitionRotationArray.size(), 0},
        {"samplersidechain9", amo::samplersidechainval[9], false},
        {"remembersearches", RememberSearches, true},
        {"deck zoom 0", prefmo::deckzoom_dualpreference[0], 0.15},
        {"deck zoom 1", prefmo::deckzoom_dualpreference[1], 0.06},
        {"holdrec", HoldRec, true},
        {"bpmsyncedloop", BPMSyncedLoop, false},
        {"lastrecformat", lastrecformat, 0},
        // iTunes and the machine's settings.
        {"sendbpmtoitunes", SendBPMToiTunes, true},
        {"useituneslibrary", useituneslibrary, true},
        {"itunesxml", path(itunesxml), path(GetDefaultXML())},
        {"audiosetupdone", AudioSetupDone, false},
        {"defaultfadesv1created", DefaultFadesV1Created, false},
        {"MIDI input slot 0", pMidiModule::SelectedInputDevice(0), QString()},
        {"amocurrentoutput", bool(amo::CurrentOutput), false},
        {"amocuechannelassignment", amo::CueChannelAssignment, 0},
        {"loggingfolder", path(LoggingModule::LoggingFolder), path(platform::SpecialFolder::Documents())},
        {"lastsamplefolder", path(LastSampleFolderValue), path(platform::SpecialFolder::Desktop())},
        {"locations", FileBrowserModule::Locations.size(), 0},
        {"listtextfont", ListTextFont, "Lucida Grande"},
        {"listtextsize", ListTextSize, 13},
        {"listrowheight", ListRowHeight, 17},
        {"sourcetextsize", SourceTextSize, 14},
        {"sourcerowheight", SourceRowHeight, 22},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.value, row.expected) << row.what;

    // Both levels of the column sorting receive the three factory pairs.
    const std::pair<const char*, const char*> sorting[2][3] = {
        {{"Artist", "Album"}, {"Genre", "Artist"}, {"Album", "Artist"}},
        {{"Artist", "Track"}, {"Genre", "Album"}, {"Album", "Track"}},
    };
    // The levels share their keys and differ in the values: "Artist" leads to "Album" on level 0
    // and to "Track" on level 1.
    for (int level = 0; level < 2; ++level) {
        // An exact count also rules out extra pairs, which the lookups below would not notice.
        ASSERT_EQ(ColumnSortingDict[level]->Count(), 3) << level;
        for (const auto& [key, value] : sorting[level])
            EXPECT_EQ(ColumnSortingDict[level]->Lookup(column(key), Variant()), Variant(column(value)))
                << level << " " << key;
    }
}

TEST_F(SettingsSections, PlaylistAtTopFollowsTheScreenWidthWhenNotStored)
{
    // The limit lies between 1304 and 1305 pixels. Going back to 1304 last shows that the default
    // is worked out at each read and does not stick once it was true.
    for (const auto& [width, atTop] : {std::pair{1280, false}, {1305, true}, {1304, false}}) {
        // The screen has to be set before GetPrefs, which takes the width while it reads.
        useScreen(width, 1000);
        Prefs->GetPrefs();
        EXPECT_EQ(PlaylistAtTop(), atTop) << width;
    }
}

// A stored count of 0 means that no codes were chosen: the count becomes 3 and the first three
// codes take the factory names and colours. Other counts are taken as stored, together with the
// stored codes.
TEST_F(SettingsSections, ColourCodes)
{
    const struct {
        // The count put into the store, as opposed to the count expected after reading.
        std::int64_t stored;
        std::int64_t count;
        // Whether codes 0 to 2 are expected to be the factory ones and not those stored below.
        bool factoryCodes;
    } cases[] = {{0, 3, true}, {1, 1, false}, {5, 5, false}};
    for (const auto& c : cases) {
        Prefs->st = New<pprefFile>();
        store().pin(c.stored, QStringLiteral("NumColorCodes"));
        // All ten codes are stored whatever the count is, so the checks can tell whether codes
        // beyond the count are read too.
        for (int code = 0; code < 10; ++code) {
            // The colour carries its own indexes, code in red and role in green, so a swap would
            // show. The key names the role first: code 3 with role 2 is "colorcode2_3" and holds
            // {3, 2, 7}.
            for (int role = 0; role < 4; ++role)
                store().PutColor(Color{std::uint8_t(code), std::uint8_t(role), 7},
                                 QStringLiteral("colorcode%1_%2").arg(role).arg(code));
            store().PutString(QStringLiteral("stored %1").arg(code), QStringLiteral("colorcodename%1").arg(code));
        }
        Prefs->GetPrefs();
        EXPECT_EQ(ColorCodeModule::NumColorCodes, c.count);
        EXPECT_EQ(ColorCodeModule::ColorCodeNames[0], c.factoryCodes ? QStringLiteral("Yellow") : QStringLiteral("stored 0"));
        // The array is indexed by role and then code, so this is role 3 of code 2, stored as {2,
        // 3, 7}.
        EXPECT_EQ(ColorCodeModule::ColorCodes[3][2], c.factoryCodes ? (Color{28, 33, 45}) : (Color{2, 3, 7}));
        // Codes 3 to 9 come from the store in all three cases, even for a count of 0 or 1: the
        // factory set replaces the first three alone.
        for (int code = 3; code < 10; ++code) {
            EXPECT_EQ(ColorCodeModule::ColorCodeNames[code], QStringLiteral("stored %1").arg(code));
            EXPECT_EQ(ColorCodeModule::ColorCodes[1][code], (Color{std::uint8_t(code), 1, 7}));
        }
    }
}

// Reading appends to the colours already in the list, so a second read without clearing would add
// the stored ones again.
TEST_F(SettingsSections, NamedColoursAreAddedInIndexOrder)
{
    LastColors.append(New<ColorStore>(QStringLiteral("Old"), Color{1, 1, 1}));
    // This key holds the last index, not the count: 1 announces the two colours numbered 0 and 1.
    store().pin(1, QStringLiteral("uboundlastcolors"));
    store().PutString(QStringLiteral("Sky"), QStringLiteral("lastcolorsname0"));
    store().PutColor(Color{0, 128, 255}, QStringLiteral("lastcolorsvalue0"));
    store().PutString(QStringLiteral("Sun"), QStringLiteral("lastcolorsname1"));
    store().PutColor(Color{255, 200, 0}, QStringLiteral("lastcolorsvalue1"));
    Prefs->GetPrefs();
    // One colour was there before and two were read.
    ASSERT_EQ(LastColors.size(), 3);
    EXPECT_EQ(LastColors[1]->Name, QStringLiteral("Sky"));
    EXPECT_EQ(LastColors[2]->Value, (Color{255, 200, 0}));

    writeAll();
    // Three colours give the last index 2. They are numbered afresh from 0, so "Old", which had no
    // key before, now takes "lastcolorsname0".
    EXPECT_EQ(store().gin(QStringLiteral("uboundlastcolors"), 0), 2);
    EXPECT_EQ(store().GetString(QStringLiteral("lastcolorsname0")), QStringLiteral("Old"));
}

// The flag "equalizer four" marks band values that may be used as they are. Without it the reader
// puts the factory set over them, and since the writer stores the flag, that happens once.
TEST_F(SettingsSections, EqualiserBandsAndTheirOneTimeReset)
{
    // Stored with "equalizer four": taken as stored, frequencies truncated.
    store().PutBoolean(true, QStringLiteral("equalizer four"));
    store().PutDouble(250.9, QStringLiteral("seq_freqf0_0"));
    // Truncation goes towards zero: -99.9 becomes -99, where rounding down would give -100.
    store().PutDouble(-99.9, QStringLiteral("seq_freqf1_1"));
    store().PutDouble(33.5, QStringLiteral("seq_qf2_0"));
    Prefs->GetPrefs();
    EXPECT_EQ(EQModule::FilterFreqF[0][0], 250);
    EXPECT_EQ(EQModule::FilterFreqF[1][1], -99);
    EXPECT_EQ(EQModule::FilterQF[2][0], 33.5);
    // This default applies to a missing band while the flag is set. After a reset the same band
    // gets its value from the factory set.
    EXPECT_EQ(EQModule::FilterFreqF[3][0], 17150) << "a band not stored takes its built-in default";
    // The reset also stores the "triple wave" frequencies in the integer dictionary, so getting
    // back the -1 passed here shows that no reset took place.
    EXPECT_EQ(Prefs->Int(QStringLiteral("triple wave low freq"), -1), -1) << "no reset";
    writeAll();
    // The value written is the truncated one, so the fraction of 250.9 is lost after one read and
    // write.
    EXPECT_EQ(store().GetVariant(QStringLiteral("seq_freqf0_0"), Variant(), -1), Variant(250.0));
    EXPECT_TRUE(store().GetBoolean(QStringLiteral("equalizer four")));

    // Without the flag every band value read is replaced by the factory set.
    Prefs->st = New<pprefFile>();
    store().PutDouble(250.9, QStringLiteral("seq_freqf0_0"));
    store().PutDouble(33.5, QStringLiteral("seq_qf2_0"));
    Prefs->GetPrefs();
    // 250.9 and 33.5 were in the store, yet the factory 200 and 100 are in effect because the flag
    // is missing.
    EXPECT_EQ(EQModule::FilterFreqF[0][0], 200);
    EXPECT_EQ(EQModule::FilterQF[2][0], 100.0);
    EXPECT_EQ(Prefs->Int(QStringLiteral("triple wave low freq"), -1), 200);
}

TEST_F(SettingsSections, BufferSizesHaveDefaultsOfTheirOwn)
{
    store().pin(4, QStringLiteral("buffersize1"));
    Prefs->GetPrefs();
    // The first and third sizes are not stored and take 1 and 2. The stored 4 changes the second
    // alone, whose own default would be 1.
    EXPECT_EQ(BufferSize, (std::array<std::int64_t, 3>{1, 4, 2}));
}

TEST_F(SettingsSections, ColumnSortingAddsToWhatIsThere)
{
    // This key is a real count, unlike "uboundlastcolors": 1 announces one pair, numbered 0.
    store().pin(1, QStringLiteral("columnsortkeycount0"));
    store().pin(column("Title"), QStringLiteral("columnsortkey0_0"));
    store().pin(column("BPM"), QStringLiteral("columnsortkeyvalue0_0"));
    ColumnSortingDict[0]->SetValue(column("Year"), column("Genre"));
    Prefs->GetPrefs();
    // The pair set beforehand and the one read. With a stored pair on this level the factory pairs
    // are not added.
    ASSERT_EQ(ColumnSortingDict[0]->Count(), 2);
    EXPECT_EQ(ColumnSortingDict[0]->Value(column("Title")), Variant(column("BPM")));
    EXPECT_EQ(ColumnSortingDict[1]->Count(), 3) << "level 1 takes the factory pairs";

    writeAll();
    EXPECT_EQ(store().gin(QStringLiteral("columnsortkeycount0"), 0), 2);
    // Pairs are written in the order they were added, so "Year" comes first and the pair read from
    // the store becomes number 1.
    EXPECT_EQ(store().gin(QStringLiteral("columnsortkey0_0"), 0), column("Year"));
    EXPECT_EQ(store().gin(QStringLiteral("columnsortkeyvalue0_1"), 0), column("BPM"));
}

// The last session is taken as the one still running. Its duration is worked out when the settings
// are written, while those of earlier sessions are kept as stored.
TEST_F(SettingsSections, SessionsAreSavedWithTheLastDurationBroughtUpToDate)
{
    // The last session began an hour ago, so its duration at the time of writing should be about
    // 3600 seconds.
    const double start = platform::Date::Now().TotalSeconds() - 3600;
    store().pin(2, QStringLiteral("numsessionlogs"));
    store().PutDouble(start - 7200, QStringLiteral("sessiondate0"));
    store().PutDouble(600, QStringLiteral("sessiondateduration0"));
    store().PutDouble(start, QStringLiteral("sessiondate1"));
    store().PutDouble(5, QStringLiteral("sessiondateduration1"));
    Prefs->GetPrefs();
    ASSERT_EQ(LogModule::SessionDates.size(), 2);
    EXPECT_EQ(LogModule::SessionDates[0]->TotalSeconds(), start - 7200);
    // Reading takes the stored 5 as it is; the new duration appears only in the store that is
    // written.
    EXPECT_EQ(LogModule::SessionDates[1]->DurationSeconds, 5);

    writeAll();
    EXPECT_EQ(store().gin(QStringLiteral("numsessionlogs"), 0), 2);
    EXPECT_EQ(store().GetDouble(QStringLiteral("sessiondateduration0"), 0), 600);
    // The clock runs on during the test, so 60 seconds of tolerance are allowed around the 3600.
    EXPECT_NEAR(store().GetDouble(QStringLiteral("sessiondateduration1"), 0), 3600, 60);
}

// A count stored in a damaged file is held to the number of stored items.
TEST_F(SettingsSections, AHugeStoredCountEndsWithTheStore)
{
    // These keys announce up to 2^31 - 1 items while no items are stored. A reader that trusted
    // them would loop or allocate until the test gave out.
    for (const char* count : {"numsessionlogs", "samplepathlistcount", "uboundlastcolors", "columnsortkeycount0",
                              "numtransitionrotationarray", "numlocations", "checkfornewfilescount"})
        store().pin(2147483647, QString::fromUtf8(count));
    QElapsedTimer timer;
    timer.start();
    readAll();
    // A generous limit: a reader held to the size of the store finishes far below it, while one
    // that follows the counts does not.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_LE(LogModule::SessionDates.size(), store().ValueDict->Count());
    EXPECT_LE(SamplePathList.size(), store().ValueDict->Count());
    EXPECT_LE(FileBrowserModule::Locations.size(), store().ValueDict->Count());
    EXPECT_LE(tabmodule::CheckForNewFilesArray().size(), store().ValueDict->Count());
}

TEST_F(SettingsSections, WhatTheWriterMakesUpAndWhatItLeavesOut)
{
    pMidiModule::SetSelectedOutputDevice(0, QStringLiteral("Out Zero"));
    pMidiModule::SetSelectedOutputDevice(1, QStringLiteral("Out One"));
    // Slot 9 is set on its own, with empty slots before it, to show that the writer goes through
    // the slots and does not stop at the first empty one.
    pMidiModule::SetSelectedInputDevice(9, QStringLiteral("In Nine"));
    // Three flags are stored as true, but the writer does not simply return them: the first is
    // left out and the other two are written as false.
    store().PutBoolean(true, QStringLiteral("pitchlockproquality"));
    store().PutBoolean(true, QStringLiteral("playlistswithinplaylist"));
    store().PutBoolean(true, QStringLiteral("realtimeautolist"));
    Prefs->GetPrefs();
    EXPECT_TRUE(PitchLockProQuality());
    playbackOptions::saveOpts = New<playlistSaveOpts>();
    // With the main list not the default one, RealtimeAutoList() answers false. The writer stores
    // that answer and not the true that was read.
    playbackOptions::saveOpts->mainMode = false;
    // The start time is written as a whole number, cut and not rounded: 12.7 is stored as 12 and
    // reads back as 12.
    amixModule::SongSamplerstarttime = 12.7;
    {
        // Fixes the time so that "microseconds" has a known value. The scope ends right after the
        // write, so the later reads run on the normal clock again.
        platform::ManualClock clock(123456);
        platform::ScopedClockSource fixed(clock);
        writeAll();
    }

    const struct {
        const char* key;
        Variant expected;
    } written[] = {
        {"prefversion", 503},
        {"applastversion", pprefFile::ApplicationVersion()},
        {"microseconds", 123456.0},
        {"helpwinopen", true},
        {"defaulttabscreated", true},
        {"defaultfadesv1created", true},
        {"audiosetupdone", true},
        {"builtinsfx", true},
        {"autocontentexamplescreated", true},
        {"equalizer four", true},
        {"checkfornewfilescount", 0},
        {"selectedmidioutputdevice", "Out Zero"},
        {"selectedmidioutputdevice1", "Out One"},
        {"selectedmidiinputdevice9", "In Nine"},
        {"HighQualityTimestretch", false},
        {"bypasspitchlock", false},
        {"volumeresponsetime", 0.0},
        {"playlistswithinplaylist", false},
        {"realtimeautolist", false},
        {"songsamplerstarttime", 12},
        {"loggingfolder", LoggingModule::LoggingFolder},
    };
    // The empty default makes a missing key fail the comparison, even where the expected value is
    // false or 0.
    for (const auto& w : written)
        EXPECT_EQ(store().GetVariant(QString::fromUtf8(w.key), Variant(), -1), w.expected) << w.key;
    EXPECT_FALSE(stored("pitchlockproquality")) << "read, never written";
    // Slot 0 uses the key without a number and the digits start at slot 1, so a reader or writer
    // that numbers slot 0 would lose its device.
    EXPECT_FALSE(stored("selectedmidioutputdevice0"));
    EXPECT_FALSE(stored("itunesxmlabsolutepath")) << "no iTunes library file";

    Prefs->GetPrefs();
    EXPECT_EQ(amixModule::SongSamplerstarttime, 12.0);
    // The flag was true before the write. Since the writer leaves its key out, reading the written
    // store turns it off.
    EXPECT_FALSE(PitchLockProQuality());
}

// The stored number is kept as read, but it selects a tab only if a tab with that index exists.
// The tabs must therefore be in MainTabs before GetPrefs runs.
TEST_F(SettingsSections, TheCurrentTabIsChosenOnlyAmongTheTabs)
{
    const auto first = New<TabClass>();
    MainTabs = {first, New<TabClass>()};
    ctab = first;
    // With two tabs, index 4 is out of range: Currenttabval takes the 4 and ctab stays on the
    // first tab.
    store().pin(4, QStringLiteral("currenttab"));
    Prefs->GetPrefs();
    EXPECT_EQ(Currenttabval, 4);
    EXPECT_EQ(ctab, first);
    store().pin(1, QStringLiteral("currenttab"));
    Prefs->GetPrefs();
    EXPECT_EQ(ctab, MainTabs[1]);
}

TEST_F(SettingsSections, AdditionalAndProductSections)
{
    // Deck zoom: both 0 is taken as not set.
    for (const auto& [stored0, stored1, zoom0, zoom1] :
         {std::tuple{0.0, 0.5, 0.0, 0.5}, {0.0, 0.0, 0.15, 0.06}, {0.3, 0.0, 0.3, 0.0}}) {
        store().PutDouble(stored0, QStringLiteral("deckzoom_dualpreference_0"));
        store().PutDouble(stored1, QStringLiteral("deckzoom_dualpreference_1"));
        Prefs->Getmore();
        // A single 0 is a valid zoom and is kept, as in 0 and 0.5. The pair 0 and 0 is replaced as
        // a whole by 0.15 and 0.06.
        EXPECT_EQ(prefmo::deckzoom_dualpreference, (std::array<double, 2>{zoom0, zoom1})) << stored0 << " " << stored1;
    }

    TransitionRotationmodule::TransitionRotationArray = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    amo::SetSamplerSideChain(3, true);
    // This and the format below differ from their defaults, true and 0, so the values read back at
    // the end must come from the store.
    HoldRec = false;
    lastrecformat = 2;
    amo::CurrentCueOutput = New<Device>(QStringLiteral("Phones"), 2, 5, 2);
    writeAll();
    EXPECT_EQ(store().gin(QStringLiteral("numtransitionrotationarray"), 0), 3);
    EXPECT_EQ(store().GetString(QStringLiteral("transitionrotation2")), QStringLiteral("C"));
    // An empty list still writes its count: a missing key would give the -1 passed here.
    EXPECT_EQ(store().gin(QStringLiteral("numlocations"), -1), 0);
    EXPECT_FALSE(stored("locations0"));
    ASSERT_TRUE(store().GetDevice(QStringLiteral("amocurrentcueoutput")));
    // The main output is not set, and reading its key gives a null device, not one with empty
    // fields.
    EXPECT_FALSE(store().GetDevice(QStringLiteral("amocurrentoutput")));

    // The names and the side chain flag are cleared so that the checks below see what the readers
    // restore and not what was left in memory.
    TransitionRotationmodule::TransitionRotationArray.clear();
    amo::SetSamplerSideChain(3, false);
    Prefs->Getmore();
    Prefs->GetZembrio();
    EXPECT_EQ(TransitionRotationmodule::TransitionRotationArray,
              (QList<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_TRUE(amo::samplersidechainval[3]);
    EXPECT_FALSE(HoldRec);
    EXPECT_EQ(lastrecformat, 2);

    // A count beyond the names stored adds empty names.
    store().pin(4, QStringLiteral("numtransitionrotationarray"));
    TransitionRotationmodule::TransitionRotationArray.clear();
    Prefs->Getmore();
    // value() returns "missing" for an index past the end, so the empty string proves that a
    // fourth name was added.
    EXPECT_EQ(TransitionRotationmodule::TransitionRotationArray.value(3, QStringLiteral("missing")), QString());
}

// Reads the keys that belong to this computer: devices, folders and the iTunes library path. Gaps
// in the stored keys are left in on purpose, since lists and slots treat them differently.
TEST_F(SettingsSections, TheMachineSectionFromTheUsersSettings)
{
    // Three locations are announced, but number 1 is not stored. Its place must be kept, or the
    // third folder would move to index 1.
    store().pin(3, QStringLiteral("numlocations"));
    store().PutFolderitem(homeFolderItem(QStringLiteral("first")), QStringLiteral("locations0"));
    store().PutFolderitem(homeFolderItem(QStringLiteral("third")), QStringLiteral("locations2"));
    store().PutString(QStringLiteral("Pad"), QStringLiteral("selectedmidiinputdevice1"));
    store().PutDevice(New<Device>(QStringLiteral("Interface"), 1, 6, 4), QStringLiteral("amocurrentinput"));
    // The item below is stored under a valid key, yet the count of 0 rules: the reader does not
    // look for items by itself.
    store().pin(0, QStringLiteral("checkfornewfilescount"));
    store().PutFolderitem(homeFolderItem(QStringLiteral("watched")), QStringLiteral("checkfornewfilesitem0"));
    store().PutString(libpaths::AbsolutePathd(homeFolderItem(QStringLiteral("Library.xml"))),
                      QStringLiteral("itunesxmlabsolutepath"));
    // Set in memory with no key in the store. Unlike a setting that falls back to its default, a
    // slot without a key keeps its device.
    pMidiModule::SetSelectedInputDevice(0, QStringLiteral("Kept"));
    Prefs->getnotdef();

    ASSERT_EQ(FileBrowserModule::Locations.size(), 3);
    EXPECT_EQ(path(FileBrowserModule::Locations[0]), QDir::homePath() + QStringLiteral("/first"));
    EXPECT_FALSE(FileBrowserModule::Locations[1]) << "a missing item is added as nothing";
    EXPECT_EQ(path(FileBrowserModule::Locations[2]), QDir::homePath() + QStringLiteral("/third"));
    EXPECT_EQ(pMidiModule::SelectedInputDevice(0), QStringLiteral("Kept")) << "slot 0 has no key stored";
    EXPECT_EQ(pMidiModule::SelectedInputDevice(1), QStringLiteral("Pad"));
    ASSERT_TRUE(amo::CurrentInput);
    EXPECT_EQ(amo::CurrentInput->Name, QStringLiteral("Interface"));
    EXPECT_EQ(amo::CurrentInput->Index, 1);
    EXPECT_TRUE(tabmodule::CheckForNewFilesArray().isEmpty()) << "a count of 0 adds nothing";
    EXPECT_EQ(path(itunesxml), QDir::homePath() + QStringLiteral("/Library.xml"));

    writeAll();
    // Writing turns the item back into the same string that was read, so the path survives
    // repeated starts.
    EXPECT_EQ(store().GetString(QStringLiteral("itunesxmlabsolutepath")),
              libpaths::AbsolutePathd(homeFolderItem(QStringLiteral("Library.xml"))));
}

// While prefFiletemp is set, getnotdef does not take these values from the store, because a
// factory defaults set must not carry one computer's devices, folders or fonts to another.
TEST_F(SettingsSections, TheMachineSectionWhileAFactoryDefaultsSetIsInEffect)
{
    prefmo::prefFiletemp = New<foitem>(homeFolderItem(QStringLiteral("set")));
    store().PutString(QStringLiteral("Set Font"), QStringLiteral("listtextfont"));
    store().pin(30, QStringLiteral("sourcerowheight"));
    store().PutBoolean(true, QStringLiteral("audiosetupdone"));
    store().pin(1, QStringLiteral("numlocations"));
    store().PutFolderitem(homeFolderItem(QStringLiteral("first")), QStringLiteral("locations0"));
    // The value in memory and the stored 0 differ, so the check at the end can tell that the
    // stored one was not taken.
    amo::MainChannelAssignment = 1;
    store().pin(0, QStringLiteral("amomainchannelassignment"));
    Prefs->getnotdef();
    // Cleared before the checks, because later reads and writes depend on this global.
    prefmo::prefFiletemp = nullptr;

    // The store holds "Set Font" and 30, but the usual defaults are in effect, the same ones an
    // empty store gives.
    EXPECT_EQ(ListTextFont, QStringLiteral("Lucida Grande"));
    EXPECT_EQ(SourceRowHeight, 22);
    EXPECT_FALSE(AudioSetupDone);
    EXPECT_TRUE(FileBrowserModule::Locations.isEmpty());
    // The channel assignment is left as it was, neither read nor set back to a default.
    EXPECT_EQ(amo::MainChannelAssignment, 1);
    EXPECT_EQ(itunesxml, nullptr);
}
