// The general settings section of "ppreffs": interface, windows, colour
// codes, MIDI devices and start-up flags, with the keys of the audio, mixing
// and library themes (prefsaudio.cpp, prefsmixing.cpp, prefslibrary.cpp),
// read in one fixed order. The reader converts nothing beyond what a key's
// line says and checks no range.
#include "base/files/folders.h"
#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/loggingmodule.h"
#include "base/settings/prefs.h"
#include "app/settings/prefsgeneral.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/pmidimodule.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "model/tempomodes/bpmlib.h"
#include "base/values/colorcodes.h"
#include "base/system/screens.h"
#include "base/values/currenttab.h"

namespace prefsteps {

// Ten codes with four colours and one name each, 40 colours and 10 names in all. The array is
// indexed role first, as in the key: role 2 of code 7 is ColorCodes[2][7] under "colorcode2_7".
// This step relies on NumColorCodes having been loaded, so its place in generalSection matters.
Step colourCodes()
{
    return {[](pprefs&, pprefFile& store) {
                for (int code = 0; code < 10; ++code) {
                    for (int role = 0; role < 4; ++role)
                        ColorCodeModule::ColorCodes[role][code] = store.GetColor(key("colorcode", role, code));
                    ColorCodeModule::ColorCodeNames[code] = store.GetString(key("colorcodename", code));
                }
                // The test comes after the loop so that the factory codes have the last word over
                // whatever the keys gave. The count is the one the "NumColorCodes" step has just
                // loaded; run before that step, this would test a count not yet taken from the
                // file.
                if (ColorCodeModule::NumColorCodes == 0)
                    ColorCodeModule::CreateDefaults();
            },
            [](pprefFile& store) {
                // All ten codes are written whatever NumColorCodes holds, which matches the
                // reader's fixed range.
                for (int code = 0; code < 10; ++code) {
                    for (int role = 0; role < 4; ++role)
                        store.PutColor(ColorCodeModule::ColorCodes[role][code], key("colorcode", role, code));
                    store.PutString(ColorCodeModule::ColorCodeNames[code], key("colorcodename", code));
                }
            }};
}

// The list is stored with its last index, not its length: three colours give "uboundlastcolors" 2
// and entries 0, 1 and 2. Reader and writer must keep to the same convention, or the last colour
// is lost or one too many is read.
Step namedColours()
{
    return {[](pprefs&, pprefFile& store) {
                const std::int64_t last = listCount(store, QStringLiteral("uboundlastcolors"));
                // The bound is inclusive because the stored number is the last index; a bound of
                // -1 runs the loop zero times. Entries are appended to whatever the list already
                // holds, as nothing here empties it first.
                for (std::int64_t i = 0; i <= last; ++i)
                    Globals::LastColors.append(platform::New<ColorStore>(store.GetString(key("lastcolorsname", i)),
                                                                         store.GetColor(key("lastcolorsvalue", i))));
            },
            [](pprefFile& store) {
                // An empty list stores -1, since the size is signed. A stored 0 therefore means
                // one colour, not none.
                store.pin(Globals::LastColors.size() - 1, QStringLiteral("uboundlastcolors"));
                for (qsizetype i = 0; i < Globals::LastColors.size(); ++i) {
                    store.PutString(Globals::LastColors[i]->Name, key("lastcolorsname", i));
                    store.PutColor(Globals::LastColors[i]->Value, key("lastcolorsvalue", i));
                }
            }};
}

// The null reader makes this a step that only takes part in saving. Both device names of a slot
// are asked from pMidiModule at the time of the save, so later changes of the selection are picked
// up.
Step midiDevices()
{
    return {nullptr, [](pprefFile& store) {
                for (int slot = 0; slot < 10; ++slot) {
                    // Slot 0 keeps the bare key, so slot 0 gives "selectedmidioutputdevice" and
                    // slot 3 gives "selectedmidioutputdevice3". Whoever reads these keys must
                    // build the suffix in the same way.
                    const QString suffix = slot == 0 ? QString() : QString::number(slot);
                    store.PutString(pMidiModule::SelectedOutputDevice(slot),
                                    QStringLiteral("selectedmidioutputdevice") + suffix);
                    store.PutString(pMidiModule::SelectedInputDevice(slot),
                                    QStringLiteral("selectedmidiinputdevice") + suffix);
                }
            }};
}

namespace {

// A flag that is saved as true whatever the target holds, while loading still puts the stored
// value into the target. Clearing the variable in a running program therefore does not reach the
// next "ppreffs".
Step always(const char* name, bool& target)
{
    // The capture refers to the caller's variable and not to the parameter, so it stays valid
    // after this function returns. The variable itself must live as long as the step, which holds
    // for the globals passed below.
    return boolean(QString::fromUtf8(name), [] { return true; }, [&target](bool value) { target = value; });
}

// The table behind both GetPrefs and PutPrefs: one entry describes how a key is loaded and how it
// is saved, so the two sides cannot drift apart for ordinary keys. The order of the entries is
// part of the behaviour, because some steps use what earlier ones have loaded.
const Section& generalSection()
{
    using namespace Globals;
    // The lambda is called at once and its result kept, so the table is built on first use only.
    // The steps must therefore refer to the variables or fetch them through functions; a value
    // copied in here would stay frozen for the rest of the run.
    static const Section section = [] {
        // The strings given to k are the stored format. Some differ from the variable in spelling
        // or wording, such as "horizontalwaveform" for ShowHelpWaveform, and changing one would
        // cut the setting off from files already saved.
        auto k = [](const char* name) { return QString::fromUtf8(name); };
        Section s;
        // 1
        s.push_back(boolean(k("confirmquit"), ConfirmQuit));
        s.push_back(real(k("shortcutfadein"), ShortcutFadeIn));
        s.push_back(real(k("shortcutfadeout"), ShortcutFadeOut));
        s.push_back(boolean(k("resetdecktempoval"), resetdecktempoval));
        s.push_back(boolean(k("clock24hour"), clock24hour));
        s.push_back(boolean(k("recdonesingletrack"), RecDoneSingleTrack));
        s.push_back(integer(k("splitterIDCounter"), splitterIDCounter, 0));
        // 2
        s.push_back(columnSorting());
        // 3
        s.push_back(boolean(k("hideosb"), hideOSB));
        s.push_back(real(k("loopcrossfade"), loopcrossfade));
        // Must stay ahead of colourCodes, which creates the factory codes when this count is 0.
        s.push_back(integer(k("NumColorCodes"), ColorCodeModule::NumColorCodes));
        s.push_back(boolean(k("ismanualdeckview"), ismanualdeckview));
        // 4
        s.push_back(colourCodes());
        // 5
        s.push_back(stepping());
        // 6
        s.push_back(boolean(k("widerwaves"), widerwaves));
        s.push_back(integer(k("waveheight"), waveheight));
        s.push_back(integer(k("wavezoommin"), wavezoommin));
        s.push_back(integer(k("wavezoommax"), wavezoommax));
        s.push_back(integer(k("islongtimei"), isLongTimeval));
        // Saving takes the variable, but loading goes through the setter, so that whatever it does
        // beyond the assignment also happens at load. The lambda is there to supply the setter's
        // first argument; the entries below of the same shape work alike.
        s.push_back(boolean(k("realtimeautolist"), RealtimeAutoList, [](bool v) { SetRealtimeAutoList(true, v); }));
        s.push_back(boolean(k("detectdeckbpm"), DetectDeckBPM));
        s.push_back(boolean(k("reducedmode"), reducedmode));
        s.push_back(boolean(k("controlkeysnapval"), ControlKeySnapval));
        s.push_back(boolean(k("timestretching"), AudioModule::timestretching));
        s.push_back(boolean(k("secondaryscreenval"), windowmod::useSecondaryScreen));
        s.push_back(boolean(k("processbeatmarksval"), ProcessBeatMarksval));
        s.push_back(integer(k("silenttracklength"), SilentTrackLength));
        s.push_back(boolean(k("tabs62createdb"), tabs62created));
        s.push_back(integer(k("hwlastpreset"), pMidiModule::lastpreset));
        // Saved as true even while the variable is false, so a file written here always carries
        // the flag set.
        s.push_back(always("defaulttabscreated", DefaultTabsCreated));
        // The setter takes the value alone, so it is passed without a wrapping lambda; the
        // variable is read only for saving.
        s.push_back(boolean(k("monomic"), [] { return amo::monomicval; }, amo::SetMonoMic));
        // 7
        s.push_back(systemCompressor());
        s.push_back(boolean(k("istransitionnavigator"), IsTransitionNavigator,
                            [](bool v) { SetIsTransitionNavigator(true, v); }));
        s.push_back(boolean(k("systemcompenabled"), amo::SystemCompEnabled));
        s.push_back(integer(k("tageditwinleft"), tageditwinleft));
        s.push_back(integer(k("tageditwintop"), tageditwintop));
        // A negative stored index (never written) is only kept: the tab
        // reader then selects the first tab.
        s.push_back(integer(k("currenttab"), [] { return Currenttabval; }, [](std::int64_t v) {
            // Both branches matter to ReadContinue, which runs GetPrefs before GetTabs: -1 is
            // stored as it is and stays there for the tab reader, while 0 or more goes through
            // SetCurrentTab.
            if (v < 0)
                Currenttabval = v;
            else
                SetCurrentTab(v);
        }));
        s.push_back(integer(k("browserheight"), browserheight));
        s.push_back(boolean(k("syncloopstotempob1"), SyncLoopsToTempo));
        // Saving and loading use different variables on purpose. The running program's version is
        // written, and what was in the file goes to AppLastVersion, so after a load the two can be
        // compared to tell whether another version saved the settings.
        s.push_back(integer(k("applastversion"), pprefFile::ApplicationVersion,
                            [](std::int64_t v) { AppLastVersion = v; }));
        s.push_back(integer(k("marksongs"), MarkSongs));
        s.push_back(boolean(k("showitunesplaylists"), [] { return ShowiTunesPlaylistsValue; },
                            [](bool v) { SetShowiTunesPlaylists(true, v); }));
        // 8
        s.push_back(sessions());
        s.push_back(playbackOptions());
        // 9
        s.push_back(boolean(k("checkfornewfilesnotagain"), CheckForNewFilesNotAgain));
        s.push_back(boolean(k("useexistingbpm"), UseExistingBPM));
        // Loaded but not saved by this step. As pprefs::Write starts with a new store, the key
        // does not carry over from the old file by itself.
        s.push_back({[](pprefs&, pprefFile& store) {
                         SetPitchLockProQuality(true, store.GetBoolean(QStringLiteral("pitchlockproquality")));
                     },
                     nullptr});
        s.push_back(songSampler());
        s.push_back(real(k("endpointthreshold"), EndPointThreshold));
        s.push_back(real(k("startpointthreshold"), startpointthreshold));
        s.push_back(boolean(k("builtinequalizerpresetscreated"), BuiltInEqualizerPresetsCreated));
        s.push_back(boolean(k("playlistattop"), PlaylistAtTop, SetPlaylistAtTop));
        s.push_back(boolean(k("synceqs"), SyncEQs, [](bool v) { SetSyncEQs(true, v); }));
        s.push_back(boolean(k("playlistswithinplaylist"), PlaylistsWithinPlaylist,
                            [](bool v) { SetPlaylistsWithinPlaylist(true, v); }));
        s.push_back(boolean(k("licenseagreementshownv2"), LicenseAgreementShownv2));
        s.push_back(boolean(k("licenseagreementshownv3"), LicenseAgreementShownv3));
        s.push_back(boolean(k("SearchTransitionOffset"), SearchTransitionOffset,
                            [](bool v) { SetSearchTransitionOffset(true, v); }));
        s.push_back(boolean(k("sendtrackinfotonicecast"), SendTrackInfoToNicecast));
        s.push_back(integer(k("bpmdetectionnodecimalint"), BPMDetectionDecimal));
        s.push_back(boolean(k("samewavezoom"), samewavezoom));
        s.push_back(boolean(k("recautomarkers"), RecAutoMarkers));
        s.push_back(real(k("recautomarkersthreshold"), RecAutoMarkersThreshold));
        s.push_back(boolean(k("savebpmtoaudiofile"), SaveBPMToAudioFile));
        s.push_back(integer(k("bpmgapmin"), BpmLib::BPMGAPMin));
        s.push_back(integer(k("bpmgapmax"), BpmLib::BPMGapMax));
        s.push_back(boolean(k("stoprecordingautomatically"), StopRecordingAutomatically));
        s.push_back(boolean(k("showlibraryalbumart"), ShowLibraryAlbumart,
                            [](bool v) { SetShowLibraryAlbumArt(true, v); }));
        s.push_back(real(k("volumeresponsetime"), VolumeResponseTime, [](double v) { SetVolumeResponseTime(true, v); }));
        s.push_back(boolean(k("sysmonomix"), amo::sysmonomix));
        // 10
        s.push_back(equaliserBands());
        // 11
        s.push_back(sampleFolders());
        s.push_back(integer(k("automixmaxbpmadjustment"), BpmLib::AutomixMaxBPMAdjustment));
        s.push_back(boolean(k("clearplaylogsvalue"), LoggingModule::ClearPlayLogsValue));
        s.push_back(integer(k("clearplaylogsdaysvalue"), LoggingModule::ClearPlaylogsDaysValue));
        s.push_back(real(k("logpercentvalue"), LoggingModule::LogPercentvalue));
        s.push_back(boolean(k("logtodiskvalue"), LoggingModule::LogToDiskvalue));
        s.push_back(text(k("selectedcontrollername"), SelectedControllerName));
        s.push_back(boolean(k("optimalstartdetection"), OptimalStartDetection));
        s.push_back(boolean(k("scanwaveforview"), ScanWaveForView));
        s.push_back(boolean(k("limitervalue"), [] { return limitervalue; }, [](bool v) { SetLimiter(true, v); }));
        // The first buffer size uses the bare key and the next two add their index, so
        // BufferSize[2] lies under "buffersize2". This is the same numbering as for the MIDI
        // device slots.
        s.push_back(integer(k("buffersize"), BufferSize[0], 1));
        s.push_back(integer(k("buffersize1"), BufferSize[1], 1));
        s.push_back(integer(k("buffersize2"), BufferSize[2], 2));
        s.push_back(boolean(k("crossover"), iscrossover));
        s.push_back(real(k("brakeduration"), BrakeDuration));
        s.push_back(boolean(k("protectactivedeck"), ProtectActiveDeck));
        s.push_back(integer(k("sourcetextsize"), SourceTextSize));
        s.push_back(integer(k("sourcerowheight"), SourceRowHeight));
        s.push_back(text(k("albumartname"), AlbumArtName));
        s.push_back(integer(k("waveformupdatespeed"), WaveformUpdateSpeed));
        s.push_back(real(k("talkoveramount"), TalkoverAmount));
        s.push_back(always("helpwinopen", HelpwinOpen));
        s.push_back(integer(k("aacbitrate"), AACBitRate));
        s.push_back(boolean(k("horizontalwaveform"), ShowHelpWaveform, [](bool v) { SetShowHelpWaveform(true, v); }));
        s.push_back(boolean(k("IsNormalize"), IsNormalize, [](bool v) { SetIsNormalize(true, v); }));
        s.push_back(text(k("lastrecdoneartist"), LastRecDoneArtist));
        s.push_back(text(k("lastrecdonealbum"), LastRecDoneAlbum));
        s.push_back(text(k("lastrecdonegenre"), LastRecDoneGenre));
        s.push_back(integer(k("mixmode"), MixMode, [](std::int64_t v) { SetMixMode(true, v); }));
        s.push_back(boolean(k("isautoupdate"), IsAutoupdate));
        s.push_back(boolean(k("useexternalmixer"), amo::UseExternalMixer));
        s.push_back(boolean(k("issplit"), IsSplit));
        // LastUsed is a member of pprefs and not a global, which is why the reader needs the
        // object. The writer stores the clock at the time of the save and not LastUsed, so after a
        // load LastUsed holds the moment the settings were last written.
        s.push_back({[](pprefs& prefs, pprefFile& store) {
                         prefs.LastUsed = store.GetDouble(QStringLiteral("microseconds"), builtIn);
                     },
                     [](pprefFile& store) { store.PutDouble(platform::Microseconds(), QStringLiteral("microseconds")); }});
        s.push_back(colour(k("lastblackskincolor"), LastBlackSkinColor));
        // 12
        s.push_back(namedColours());

        // Written only: the keys the machine-specific section reads back, and
        // values the writer makes up.
        s.push_back(midiDevices());
        // The number that pprefs::ReadVersion fetches from a store of its own. It is a constant
        // and is not loaded into a variable here, so a file saved by this code carries 503
        // whatever version the file before it had.
        s.push_back(writeInteger(k("prefversion"), [] { return 503; }));
        // This flag and the three after it are constants: each save sets them, without looking at
        // whether the work they name was done in this run.
        s.push_back(writeBoolean(k("defaultfadesv1created"), [] { return true; }));
        s.push_back(writeBoolean(k("audiosetupdone"), [] { return true; }));
        s.push_back(writeBoolean(k("builtinsfx"), [] { return true; }));
        s.push_back(writeBoolean(k("autocontentexamplescreated"), [] { return true; }));
        // Each save puts the count back to 0, whatever the previous file held.
        s.push_back(writeInteger(k("checkfornewfilescount"), [] { return 0; }));
        // The value is fetched through a function when the settings are saved. Since the table is
        // built once, passing the font itself as a copy would keep writing the one in use at the
        // first call.
        s.push_back(writeText(k("listtextfont"), [] { return ListTextFont; }));
        s.push_back(writeInteger(k("listtextsize"), [] { return ListTextSize; }));
        s.push_back(writeInteger(k("listrowheight"), [] { return ListRowHeight; }));
        s.push_back(writeFolder(k("loggingfolder"), [] { return LoggingModule::LoggingFolder; }));
        s.push_back(writeFolder(k("lastsamplefolder"), LastSampleFolder));
        s.push_back(writeFolder(k("lastrecsavefolder"), [] { return LastRecSaveFolder; }));
        s.push_back(writeBoolean(k("HighQualityTimestretch"), [] { return AudioModule::HighQualityTimestretch; }));
        s.push_back(writeBoolean(k("bypasspitchlock"), BypassPitchlock));
        return s;
    }();
    // Callers get a reference to the one shared table, const because loading and saving both
    // depend on it staying unchanged.
    return section;
}

} // namespace

} // namespace prefsteps

// The store st must exist already: Read creates and fills it, and ReadContinue then comes here.
// The object is passed along for the step that sets LastUsed.
void pprefs::GetPrefs() { prefsteps::read(prefsteps::generalSection(), *this, *st); }

// Fills the new store that Write has made, without touching the disk; the file is written later by
// WritePref. The writers get no pprefs object, so what they save comes from globals, modules and
// constants.
void pprefs::PutPrefs() { prefsteps::write(prefsteps::generalSection(), *st); }
