// Starting and quitting with the settings: a first start in an empty HOME with
// and without the bundle's factory defaults set, a second start that reads
// back what the first wrote, a settings file of a newer version, and the
// machine's settings while a factory defaults set is read. Every start runs
// in a process of its own.
#include "base/system/device.h"
#include "base/files/foitem.h"
#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/loggingmodule.h"
#include "base/common/messagetable.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "base/system/systemqueries.h"
#include "model/transitions/amixmodule.h"
#include "model/bridge/amo.h"
#include "model/bridge/eqmodule.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/bridge/pmidimodule.h"
#include "model/transitions/transitionrotation.h"
#include "model/library/picmod.h"
#include "settingstest.h"
#include "base/values/tabclass.h"
#include "model/tempomodes/bpmlib.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "model/library/sessiondate.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/logmodule.h"

#include <QFileInfo>

using namespace Globals;
using platform::New;
using platform::Ref;

namespace {

// The files that make up one settings group on disk. The sections go into ppreffs, while the value
// dictionaries are files of their own, which is why the newer-version test below can have ppreffs
// refused and still get a dictionary value back.
const QString groupFiles[] = {QStringLiteral("ppreffs"), QStringLiteral("int dict"), QStringLiteral("float dict"),
                              QStringLiteral("str dict")};

// The text overloads turn each kind of setting into a string, so that one table can hold them all.
// A plain int matches bool, 64-bit integer and double equally well and would be ambiguous, so
// counts and sizes are cast to std::int64_t before the call.
QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString text(std::int64_t value) { return QString::number(value); }
// Seventeen significant digits tell any two doubles apart, so a stored value has to come back bit
// for bit. Values exact in binary stay short, such as 0.5 or 2.25, but 0.2 prints as
// 0.20000000000000001, and expected strings must be written that way.
QString text(double value) { return QString::number(value, 'g', 17); }
// A null item becomes "none", so a folder that was not read back fails as a readable mismatch
// instead of a null access.
QString text(const Ref<platform::FolderItem>& item) { return item ? item->NativePath() : QStringLiteral("none"); }
QString text(platform::Color c) { return QStringLiteral("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue); }
QString text(const Ref<Device>& device)
{
    // Only the name and index are compared. New<Device>("Speakers", 1, 4, 2) gives "Speakers/1",
    // so a change in the remaining constructor arguments would go unnoticed here.
    return device ? device->Name + QLatin1Char('/') + QString::number(device->Index) : QStringLiteral("none");
}

// What a first start answers with nothing stored: the built-in defaults.
void expectBuiltInDefaults()
{
    // The table is a local that is built anew on each call, and its values are read at that
    // moment. The function therefore has to be called after both reading stages, and in the
    // process whose globals are meant.
    const struct {
        const char* what;
        QString value;
        QString expected;
    } rows[] = {
        {"confirmquit", text(ConfirmQuit), "false"},
        {"isautoupdate", text(IsAutoupdate), "true"},
        {"waveheight", text(waveheight), "72"},
        {"shortcutfadeout", text(ShortcutFadeOut), "3.5"},
        {"limitervalue", text(limitervalue), "true"},
        {"mixmode", text(MixMode()), "0"},
        {"aacbitrate", text(AACBitRate), "5"},
        {"lastrecdoneartist", LastRecDoneArtist, GetUserName()},
        {"colour code 0", ColorCodeModule::ColorCodeNames[0], "Yellow"},
        {"seq_freqf3_0", text(EQModule::FilterFreqF[3][0]), "17150"},
        {"holdrec", text(HoldRec), "true"},
        {"sendbpmtoitunes", text(SendBPMToiTunes), "true"},
        {"listtextfont", ListTextFont, "Lucida Grande"},
        {"sourcerowheight", text(SourceRowHeight), "22"},
        {"deck zoom", text(prefmo::deckzoom_dualpreference[0]), "0.14999999999999999"},
        {"num samplers", text(prefmo::numSamplers), "3"},
        {"triple wave low freq", text(Prefs->Int(QStringLiteral("triple wave low freq"), 0)), "200"},
        // The factory tabs are still to be made.
        {"defaulttabscreated", text(DefaultTabsCreated), "false"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports each
    // wrong default under its row name.
    for (const auto& row : rows)
        EXPECT_EQ(row.value, row.expected) << row.what;
}

void expectSettingsFilesWritten()
{
    // This checks that the files exist, not what they hold; the contents are covered by the test
    // that starts a second time.
    for (const QString& name : groupFiles)
        EXPECT_TRUE(QFileInfo::exists(settingsFile(name))) << name.toStdString();
}

using SettingsStart = SettingsStateTest;

} // namespace

// With no set to fall back on, nothing is read at all: readOK stays false, no temporary settings
// file is in effect and the value dictionary is empty. The defaults checked afterwards can then
// have come from the program alone.
TEST_F(SettingsStart, FirstStartWithoutAFactoryDefaultsSet)
{
    TestBundle bundle;
    useScreen(1440, 900);
    inFreshProcess("first start", [] {
        startUp();
        EXPECT_TRUE(app().isFirstStart);
        EXPECT_FALSE(Prefs->readOK);
        EXPECT_FALSE(prefmo::prefFiletemp);
        EXPECT_EQ(Prefs->ss()->ValueDict->Count(), 0);
        expectBuiltInDefaults();
        // The default layout depends on the screen: at 1440 and 1920 pixels the playlist goes to
        // the top, at 1280 it does not. The useScreen call before the start is thus part of what
        // is being tested.
        EXPECT_TRUE(PlaylistAtTop()) << "a screen 1440 pixels wide";
        app().writePrefsAtQuit();
        expectSettingsFilesWritten();
    });
}

TEST_F(SettingsStart, FirstStartWithTheFactoryDefaultsSet)
{
    // This points the program at the built bundle, whose Resources/defaults/main holds the groups
    // used below. The setting outlives the loop and is cleared again at the end of the test.
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    // Each width should select a group of its own: 1920 takes main1 with the playlist at the top,
    // 1280 takes main2 without it.
    const struct {
        int width;
        const char* group;
        bool playlistAtTop;
    } screens[] = {{1920, "main1", true}, {1280, "main2", false}};
    for (const auto& screen : screens) {
        const QString group = QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/defaults/main/") + screen.group;
        // The bytes are taken before the start so that they can be compared once the process has
        // ended. Quitting writes settings, and those must go to the user's group and not back into
        // the set.
        const QByteArray shipped = fileBytes(group + QStringLiteral("/ppreffs"));
        ASSERT_FALSE(shipped.isEmpty()) << group.toStdString();
        useScreen(screen.width, 1000);
        inFreshProcess(screen.group, [&] {
            // The settings location follows the application name. A different name for each screen
            // keeps the second round a first start; with a shared name it would find the files
            // that the first round wrote at quit.
            app().appname1 = QStringLiteral("first start ") + screen.group;
            // The start is spelled out step by step here so that checks can be made between its
            // stages. These two calls are the first stage; UpdateValues(0) followed by
            // ReadSettingsRest() is the second.
            app().AfterActivate();
            app().AfterRestore();
            // The set is in effect until the second stage has read it.
            ASSERT_TRUE(prefmo::prefFiletemp);
            EXPECT_EQ(prefmo::prefFiletemp->f->NativePath(), group);
            EXPECT_TRUE(app().isFirstStart);
            // readOK and isFirstStart are independent: reading the set succeeds, yet the start
            // still counts as a first one because the user has no settings.
            EXPECT_TRUE(Prefs->readOK);
            // The fallback is 0, so a match shows that the key really came from the set.
            EXPECT_EQ(Prefs->ss()->gin(QStringLiteral("prefversion"), 0), 503);
            prefmo::UpdateValues(0);
            app().ReadSettingsRest();
            // The second stage must let go of the set, or later reads would still be directed at
            // it.
            EXPECT_FALSE(prefmo::prefFiletemp);
            // The same table is used as for the start without a set, so the shipped groups and the
            // built-in defaults have to agree on these rows. Changing one side alone breaks one of
            // the two tests.
            expectBuiltInDefaults();
            EXPECT_EQ(PlaylistAtTop(), screen.playlistAtTop);
            app().writePrefsAtQuit();
            expectSettingsFilesWritten();
        });
        EXPECT_EQ(fileBytes(group + QStringLiteral("/ppreffs")), shipped) << "the set is never written";
    }
    platform::SetExecutableDirectory({});
}

// Each setting is changed in one process, written at quit and looked up in another, so nothing but
// the files can carry the value across. The second process checks after each stage, which also
// pins down when a setting becomes available.
TEST_F(SettingsStart, ASecondStartReadsBackEverySectionInTwoStages)
{
    TestBundle bundle;
    useScreen(1440, 900);
    // One setting of the round trip: set runs in the first process, get in the second, and
    // expected is the text that get must return. A row proves something only if expected differs
    // from what a start without stored settings would give.
    struct Row {
        const char* what;
        std::function<void()> set;
        std::function<QString()> get;
        QString expected;
    };
    const QString home = QDir::homePath();
    // Rows marked "always written" have an empty set: defaulttabscreated is false after a first
    // start, yet must come back true. In the rows with a quiet setter the value is the second
    // argument, so SetLimiter(true, false) turns the limiter off and "false" is expected.
    const std::vector<Row> rows = {
        // General: interface, windows, colours, start-up flags.
        {"confirmquit (boolean)", [] { ConfirmQuit = true; }, [] { return text(ConfirmQuit); }, "true"},
        {"tageditwinleft (integer)", [] { tageditwinleft = 123; }, [] { return text(tageditwinleft); }, "123"},
        {"selectedcontrollername (text)", [] { SelectedControllerName = QStringLiteral("Pad One"); },
         [] { return SelectedControllerName; }, "Pad One"},
        {"lastblackskincolor (colour)", [] { LastBlackSkinColor = {10, 20, 30}; },
         [] { return text(LastBlackSkinColor); }, "10,20,30"},
        {"colour code 3",
         [] {
             // Four codes are declared and the last slot, index 3, is filled. Count, name and
             // colour are joined without separators, which gives "4" + "Purple" + "1,2,3".
             ColorCodeModule::NumColorCodes = 4;
             ColorCodeModule::ColorCodes[1][3] = {1, 2, 3};
             ColorCodeModule::ColorCodeNames[3] = QStringLiteral("Purple");
         },
         [] {
             return text(ColorCodeModule::NumColorCodes) + ColorCodeModule::ColorCodeNames[3]
                    + text(ColorCodeModule::ColorCodes[1][3]);
         },
         "4Purple1,2,3"},
        {"named colours",
         [] {
             // Both colours are appended, not assigned, so the expected text relies on the list
             // being empty after a first start. It also fixes the order in which they come back.
             LastColors.append(New<ColorStore>(QStringLiteral("Sky"), platform::Color{0, 128, 255}));
             LastColors.append(New<ColorStore>(QStringLiteral("Sun"), platform::Color{255, 200, 0}));
         },
         [] {
             QString all;
             for (const Ref<ColorStore>& c : LastColors)
                 all += c->Name + text(c->Value) + QLatin1Char(';');
             return all;
         },
         "Sky0,128,255;Sun255,200,0;"},
        // The stored index selects a tab only when that many tabs come back.
        {"currenttab",
         [] {
             // Index 2 needs at least three tabs. The list is cleared first so that exactly three
             // are stored, whatever the start had put there.
             Currenttabval = 2;
             MainTabs.clear();
             for (int i = 0; i < 3; ++i) {
                 MainTabs.append(New<TabClass>());
                 MainTabs.last()->Constructor(false);
             }
         },
         [] { return text(Currenttabval); }, "2"},
        {"hwlastpreset", [] { pMidiModule::lastpreset = 7; }, [] { return text(pMidiModule::lastpreset); }, "7"},
        {"audiosetupdone (always written)", [] {}, [] { return text(AudioSetupDone); }, "true"},
        {"defaulttabscreated (always written)", [] {}, [] { return text(DefaultTabsCreated); }, "true"},
        // Audio and equaliser.
        {"talkoveramount (double)", [] { TalkoverAmount = 0.5; }, [] { return text(TalkoverAmount); }, "0.5"},
        {"equaliser bands",
         [] {
             // The row and band indices differ in each of these, so a reader or writer that
             // swapped the two would put the value in another cell and fail the row.
             EQModule::FilterFreqF[2][1] = 2500;
             EQModule::FilterQF[1][0] = 75.5;
             EQModule::FilterMixF[3][1] = 80;
         },
         [] {
             // Spaces keep the numbers apart, since "2500" and "75.5" run together could also be
             // read as other values.
             return text(EQModule::FilterFreqF[2][1]) + QLatin1Char(' ') + text(EQModule::FilterQF[1][0])
                    + QLatin1Char(' ') + text(EQModule::FilterMixF[3][1]);
         },
         "2500 75.5 80"},
        {"master compressor",
         [] {
             amo::SystemCompValue[2] = 0.5;
             amo::SystemCompEnabled = true;
         },
         [] { return text(amo::SystemCompValue[2]) + text(amo::SystemCompEnabled); }, "0.5true"},
        {"buffer sizes", [] { BufferSize = {3, 4, 5}; },
         [] { return text(BufferSize[0]) + text(BufferSize[1]) + text(BufferSize[2]); }, "345"},
        {"limitervalue (quiet setter)", [] { SetLimiter(true, false); }, [] { return text(Limiter()); }, "false"},
        {"IsNormalize (quiet setter)", [] { SetIsNormalize(true, false); }, [] { return text(IsNormalize()); },
         "false"},
        {"monomic", [] { amo::SetMonoMic(true); }, [] { return text(amo::monomicval); }, "true"},
        // Mixing, decks, waveforms, BPM.
        {"shortcutfadein", [] { ShortcutFadeIn = 2.25; }, [] { return text(ShortcutFadeIn); }, "2.25"},
        {"mixmode", [] { SetMixMode(true, 2); }, [] { return text(MixMode()); }, "2"},
        {"backstepsecs (own default)", [] { prefmo::backstepsecs = 4.5; },
         [] { return text(prefmo::backstepsecs); }, "4.5"},
        {"playback options",
         [] {
             playbackOptions::param[6] = 0.5;
             playbackOptions::parambool[7] = true;
         },
         [] { return text(playbackOptions::param[6]) + text(playbackOptions::parambool[7]); }, "0.5true"},
        {"song sampler",
         [] {
             amixModule::sSampleMode[2] = 3;
             amixModule::SongSamplerLength = 90;
             amixModule::SongSamplerstarttime = 30;
         },
         [] {
             return text(amixModule::sSampleMode[2]) + QLatin1Char(' ') + text(amixModule::SongSamplerLength)
                    + QLatin1Char(' ') + text(amixModule::SongSamplerstarttime);
         },
         "3 90 30"},
        {"bpmgapmax", [] { BpmLib::BPMGapMax = 180; }, [] { return text(BpmLib::BPMGapMax); }, "180"},
        {"realtimeautolist", [] { SetRealtimeAutoList(true, false); }, [] { return text(RealtimeAutolistval); },
         "false"},
        // Library, recording, logs.
        {"marksongs", [] { MarkSongs = 3; }, [] { return text(MarkSongs); }, "3"},
        {"column sorting", [] { ColumnSortingDict[0]->SetValue(18, 16); },
         [] {
             // "416" is a count of 4 followed by the value 16. The row sets a single key, 18, so
             // at least three of the entries come from the start itself; changing the default sort
             // columns may change this text.
             return text(std::int64_t(ColumnSortingDict[0]->Count()))
                    + text(ColumnSortingDict[0]->Lookup(18, platform::Variant()).IntegerValue());
         },
         "416"},
        {"sessions", [] { LogModule::SessionDates.append(New<SessionDateClass>(3.6e9)); },
         [] {
             // "13600000000" is one session followed by 3600000000 seconds. value(0) yields a null
             // reference for an empty list, so a lost session gives "00" rather than an access out
             // of range.
             return text(std::int64_t(LogModule::SessionDates.size()))
                    + text(LogModule::SessionDates.value(0) ? LogModule::SessionDates[0]->TotalSeconds() : 0.0);
         },
         "13600000000"},
        {"sample folders", [] { SamplePathList = {QStringLiteral("/samples/a")}; },
         [] { return SamplePathList.join(QLatin1Char(';')); }, "/samples/a"},
        {"lastrecdoneartist", [] { LastRecDoneArtist = QStringLiteral("DJ Test"); },
         [] { return LastRecDoneArtist; }, "DJ Test"},
        {"play logs", [] { LoggingModule::ClearPlaylogsDaysValue = 30; },
         [] { return text(LoggingModule::ClearPlaylogsDaysValue); }, "30"},
        {"sourcetextsize", [] { SourceTextSize = 16; }, [] { return text(SourceTextSize); }, "16"},
        // Additional settings.
        {"transition rotation",
         [] {
             TransitionRotationmodule::IsTransitionRotation = true;
             TransitionRotationmodule::TransitionRotationArray = {QStringLiteral("Fade A"), QStringLiteral("Fade B")};
         },
         [] {
             return text(TransitionRotationmodule::IsTransitionRotation)
                    + TransitionRotationmodule::TransitionRotationArray.join(QLatin1Char(';'));
         },
         "trueFade A;Fade B"},
        {"sampler side-chain 4", [] { amo::SetSamplerSideChain(4, true); },
         [] { return text(amo::samplersidechainval[4]); }, "true"},
        {"remembersearches", [] { RememberSearches = false; }, [] { return text(RememberSearches); }, "false"},
        {"deck zoom", [] { prefmo::deckzoom_dualpreference = {0.2, 0.3}; },
         [] { return text(prefmo::deckzoom_dualpreference[0]) + text(prefmo::deckzoom_dualpreference[1]); },
         "0.200000000000000010.29999999999999999"},
        // Product section.
        {"holdrec", [] { HoldRec = false; }, [] { return text(HoldRec); }, "false"},
        {"lastrecformat", [] { lastrecformat = 2; }, [] { return text(lastrecformat); }, "2"},
        // iTunes.
        {"sendbpmtoitunes", [] { SendBPMToiTunes = false; }, [] { return text(SendBPMToiTunes); }, "false"},
        {"itunesxml", [] { itunesxml = homeFolderItem("Library.xml"); }, [] { return text(itunesxml); },
         home + QStringLiteral("/Library.xml")},
        {"iTunes playlists",
         [] {
             auto crate = New<iTunesPlaylistClass>();
             crate->Name(QStringLiteral("Crate"));
             crate->PersistentID = QStringLiteral("AB12");
             // Two ids are stored but the second is the one looked up, so a reader that stopped
             // after the first would give 0 instead of 7.
             crate->ItunesId = {5, 7};
             iTunesPlaylist = {crate};
         },
         [] {
             // The size is checked before the first element is used. A good read gives "Crate" +
             // "AB12" + "7"; any other number of playlists gives "none".
             return iTunesPlaylist.size() == 1 ? iTunesPlaylist[0]->Name() + iTunesPlaylist[0]->PersistentID
                                                     + text(iTunesPlaylist[0]->ItunesId.value(1))
                                               : QStringLiteral("none");
         },
         "CrateAB127"},
        // This machine's settings.
        {"listtextfont", [] { ListTextFont = QStringLiteral("DejaVu Sans"); }, [] { return ListTextFont; },
         "DejaVu Sans"},
        {"listrowheight", [] { ListRowHeight = 19; }, [] { return text(ListRowHeight); }, "19"},
        {"amocurrentoutput (device)", [] { amo::CurrentOutput = New<Device>(QStringLiteral("Speakers"), 1, 4, 2); },
         [] { return text(amo::CurrentOutput); }, "Speakers/1"},
        {"amocuechannelassignment", [] { amo::CueChannelAssignment = 1; },
         [] { return text(amo::CueChannelAssignment); }, "1"},
        {"MIDI devices",
         [] {
             // Input slot 0 and output slot 3 are used so that the slot number matters: an output
             // device that came back in the first slot would be missed by the lookup.
             pMidiModule::SetSelectedInputDevice(0, QStringLiteral("Pad In"));
             pMidiModule::SetSelectedOutputDevice(3, QStringLiteral("Pad Out"));
         },
         [] { return pMidiModule::SelectedInputDevice(0) + pMidiModule::SelectedOutputDevice(3); },
         "Pad InPad Out"},
        {"loggingfolder (folder item)", [] { LoggingModule::LoggingFolder = homeFolderItem("logs"); },
         [] { return text(LoggingModule::LoggingFolder); }, home + QStringLiteral("/logs")},
        {"lastrecsavefolder", [] { LastRecSaveFolder = homeFolderItem("recordings"); },
         [] { return text(LastRecSaveFolder); }, home + QStringLiteral("/recordings")},
        {"file browser locations", [] { FileBrowserModule::Locations = {homeFolderItem("music")}; },
         [] { return FileBrowserModule::Locations.size() == 1 ? text(FileBrowserModule::Locations[0]) : QString(); },
         home + QStringLiteral("/music")},
        {"img lib save f", [] { picmod::imglibsavef = homeFolderItem("images"); },
         [] { return text(picmod::imglibsavef); }, home + QStringLiteral("/images")},
        {"defaultfadesv1created (always written)", [] {}, [] { return text(DefaultFadesV1Created); }, "true"},
    };
    // The value dictionaries, read in the first stage.
    const std::vector<Row> dictionaries = {
        {"int dict", [] { Prefs->SetInt(QStringLiteral("num samplers"), 5); },
         [] { return text(prefmo::numSamplers); }, "5"},
        {"float dict", [] { Prefs->SetFloat(QStringLiteral("deck zoom"), 0.75); },
         [] { return text(Prefs->Float(QStringLiteral("deck zoom"), 0)); }, "0.75"},
        {"str dict", [] { Prefs->SetStr(QStringLiteral("last skin"), QStringLiteral("Night")); },
         [] { return Prefs->Str(QStringLiteral("last skin"), QString()); }, "Night"},
        {"shown once-messages", [] { messShownDict->SetValue(QStringLiteral("intro"), 1); },
         [] { return text(messShownDict->HasKey(QStringLiteral("intro"))); }, "true"},
    };

    // The values are set after the start has finished, because its second stage would otherwise
    // read over them. The quit then writes sections and dictionaries together.
    inFreshProcess("first start", [&] {
        startUp();
        for (const std::vector<Row>* table : {&rows, &dictionaries})
            for (const Row& row : *table)
                row.set();
        app().writePrefsAtQuit();
    });
    inFreshProcess("second start", [&] {
        app().AfterActivate();
        app().AfterRestore();
        EXPECT_FALSE(app().isFirstStart);
        EXPECT_TRUE(Prefs->readOK);
        // The dictionaries must already be usable here. The "num samplers" row shows it most
        // clearly: it is stored through Prefs->SetInt but looked up in prefmo::numSamplers, so the
        // first stage has to pass the value on.
        for (const Row& row : dictionaries)
            EXPECT_EQ(row.get(), row.expected) << row.what << ", first stage";
        // True is stored for this setting, so false shows that the sections have not been applied
        // yet. The empty list font below shows the same: neither the stored font nor the built-in
        // one is in place.
        EXPECT_FALSE(ConfirmQuit) << "the sections wait for the second stage";
        EXPECT_EQ(ListTextFont, QString()) << "the sections wait for the second stage";
        prefmo::UpdateValues(0);
        app().ReadSettingsRest();
        // The dictionary rows are checked a second time because the second stage must not replace
        // what the first one delivered.
        for (const std::vector<Row>* table : {&rows, &dictionaries})
            for (const Row& row : *table)
                EXPECT_EQ(row.get(), row.expected) << row.what;
    });
}

// A settings file written by a newer program is not read, but the value
// dictionaries still are; the start then goes on as a first start.
TEST_F(SettingsStart, ASettingsFileOfANewerVersionIsRefused)
{
    TestBundle bundle;
    useScreen(1440, 900);
    const struct {
        const char* what;
        bool factorySet;
    } starts[] = {{"with the factory defaults set", true}, {"without it", false}};
    // The refusal is tried with and without a set to fall back on; the result must be the same in
    // both cases.
    for (const auto& start : starts) {
        platform::SetExecutableDirectory(start.factorySet ? ZEMBRIO_BUNDLE_DIR "/bin" : bundle.bin().toStdString());
        inFreshProcess(start.what, [] {
            app().AfterActivate();
            // The values differ from the defaults, true against false and 300 against 72, so
            // anything taken from the refused file would show in the last two checks.
            auto newer = New<pprefFile>();
            newer->PutBoolean(true, QStringLiteral("confirmquit"));
            newer->pin(300, QStringLiteral("waveheight"));
            ASSERT_TRUE(newer->WritePref(QStringLiteral("ppreffs")));
            QFile file(settingsFile(QStringLiteral("ppreffs")));
            // ReadWrite keeps the contents. WriteOnly alone would truncate the file, and it would
            // then be refused for being damaged, not for its version.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // The version is a four-byte number at offset 2. Only those bytes are replaced, with
            // the current version plus one, the smallest that counts as newer; the rest of the
            // file remains as WritePref wrote it.
            file.seek(2);
            const qint32 version = qint32(pprefFile::ApplicationVersion() + 1);
            file.write(reinterpret_cast<const char*>(&version), 4); // little-endian, as the file is
            // Closing flushes the patched bytes, which must be on disk before Read() opens the
            // file.
            file.close();
            Prefs->InitPrefs();
            Prefs->SetInt(QStringLiteral("num samplers"), 6);
            // This writes the dictionaries alone. A full write of the settings would replace the
            // patched ppreffs and the refusal could no longer be seen.
            Prefs->writeDicts();

            EXPECT_FALSE(Prefs->Read());
            EXPECT_EQ(Prefs->ss()->ValueDict->Count(), 0);
            EXPECT_EQ(prefmo::numSamplers, 6) << "the value dictionaries are read all the same";

            // The start is picked up again after the direct call to Read(). It must count as a
            // first start although settings files are present.
            app().AfterRestore();
            EXPECT_TRUE(app().isFirstStart);
            prefmo::UpdateValues(0);
            app().ReadSettingsRest();
            EXPECT_FALSE(ConfirmQuit);
            EXPECT_EQ(waveheight, 72);
        });
    }
    platform::SetExecutableDirectory({});
}

// getnotdef takes nothing from a factory defaults set, even one that holds
// this machine's keys, but the list fonts and sizes from the built-in
// defaults.
TEST_F(SettingsStart, TheMachineSettingsStayWhileAFactoryDefaultsSetIsRead)
{
    TestBundle bundle;
    useScreen(1440, 900);
    inFreshProcess("start", [&] {
        // A set of one group, which is chosen whatever the screen, holding
        // values for the machine's keys.
        app().appname1 = QStringLiteral("set maker");
        // Each value put in the set differs both from what the program holds before the read and
        // from the built-in default, where one is checked. The source text size, for example, is
        // 40 in the set, 9 in the program and 14 built in, so the result tells which source won.
        auto set = New<pprefFile>();
        set->PutString(QStringLiteral("Set Font"), QStringLiteral("listtextfont"));
        set->pin(30, QStringLiteral("listtextsize"));
        set->pin(40, QStringLiteral("sourcetextsize"));
        set->PutBoolean(false, QStringLiteral("audiosetupdone"));
        set->PutDevice(New<Device>(QStringLiteral("Set Device"), 0, 0, 2), QStringLiteral("amocurrentoutput"));
        set->pin(1, QStringLiteral("amomainchannelassignment"));
        set->PutString(QStringLiteral("Set Pad"), QStringLiteral("selectedmidiinputdevice"));
        set->PutFolderitem(homeFolderItem("set logs"), QStringLiteral("loggingfolder"));
        // The browser locations are stored as a count plus numbered keys, so the count of 1 goes
        // with locations0.
        set->pin(1, QStringLiteral("numlocations"));
        set->PutFolderitem(homeFolderItem("set music"), QStringLiteral("locations0"));
        set->PutFolderitem(homeFolderItem("set images"), QStringLiteral("img lib save f"));
        set->PutBoolean(false, QStringLiteral("useituneslibrary"));
        ASSERT_TRUE(set->WritePref(QStringLiteral("ppreffs")));
        const QString group = bundle.resources() + QStringLiteral("/defaults/main/main");
        // The folder has to be made first, as QFile::copy creates no directories.
        ASSERT_TRUE(QDir().mkpath(group));
        ASSERT_TRUE(QFile::copy(settingsFile(QStringLiteral("ppreffs")), group + QStringLiteral("/ppreffs")));
        // The name is changed after the copy, since settingsFile has to find the file under the
        // old name. Under the new one there are no settings yet, so the start below is a first
        // start and turns to the set.
        app().appname1 = QStringLiteral("zembrixx");

        // This machine's settings as the program holds them before the read.
        AudioSetupDone = true;
        amo::CurrentOutput = New<Device>(QStringLiteral("Speakers"), 1, 4, 2);
        amo::MainChannelAssignment = 0;
        pMidiModule::SetSelectedInputDevice(0, QStringLiteral("Pad"));
        LoggingModule::LoggingFolder = homeFolderItem("logs");
        FileBrowserModule::Locations = {homeFolderItem("music")};
        picmod::imglibsavef = homeFolderItem("images");
        useituneslibrary = true;
        itunesxml = homeFolderItem("Library.xml");
        // These two are the exceptions: they are given values here to show that the read does
        // replace them, and with the built-in defaults, not with those of the set.
        ListTextFont = QStringLiteral("Mono");
        SourceTextSize = 9;

        startUp();
        EXPECT_TRUE(app().isFirstStart);
        // Without this check the ones below could pass simply because no set had been found.
        EXPECT_EQ(Prefs->ss()->GetString(QStringLiteral("listtextfont")), QStringLiteral("Set Font"))
            << "the set was read";
        EXPECT_TRUE(AudioSetupDone);
        EXPECT_EQ(text(amo::CurrentOutput), QStringLiteral("Speakers/1"));
        EXPECT_EQ(amo::MainChannelAssignment, 0);
        EXPECT_EQ(pMidiModule::SelectedInputDevice(0), QStringLiteral("Pad"));
        EXPECT_EQ(text(LoggingModule::LoggingFolder), QDir::homePath() + QStringLiteral("/logs"));
        // The count guards the element access that follows, and it would also catch the set's
        // location being added to the existing one.
        ASSERT_EQ(FileBrowserModule::Locations.size(), 1);
        EXPECT_EQ(text(FileBrowserModule::Locations[0]), QDir::homePath() + QStringLiteral("/music"));
        EXPECT_EQ(text(picmod::imglibsavef), QDir::homePath() + QStringLiteral("/images"));
        EXPECT_TRUE(useituneslibrary);
        // The set holds no key for this path, so the check is that a missing key does not clear
        // it.
        EXPECT_EQ(text(itunesxml), QDir::homePath() + QStringLiteral("/Library.xml"));
        // From here on the built-in defaults must have won: "Lucida Grande" instead of "Mono" or
        // "Set Font", and 13 instead of the set's 30. The row heights appear in neither the set
        // nor the preparation above and are expected at their defaults too.
        EXPECT_EQ(ListTextFont, QStringLiteral("Lucida Grande"));
        EXPECT_EQ(ListTextSize, 13);
        EXPECT_EQ(ListRowHeight, 17);
        EXPECT_EQ(SourceTextSize, 14);
        EXPECT_EQ(SourceRowHeight, 22);
    });
}
