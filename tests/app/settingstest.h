// Helpers of the settings tests: a screen for the built-in defaults that
// depend on it, the settings folder, folder items below HOME, the
// program-wide settings state kept for the time of a test, the running
// version, and runs of the program's start-up and quitting in processes of
// their own, so that every start begins with the program's initial globals
// as a real start does.
#pragma once

#include "app/appobject.h"
#include "base/common/messagetable.h"
#include "base/files/foitem.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/interfacerefresh.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/loggingmodule.h"
#include "base/settings/prefmo.h"
#include "apptest.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/eqmodule.h"
#include "model/bridge/pmidimodule.h"
#include "model/songs/notes.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/transitionrotation.h"
#include "model/library/picmod.h"
#include "platform/softlib.h"
#include "tools/overlay/overlaymod.h"
#include "model/tempomodes/bpmlib.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "ui/kit/windowmod.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/logmodule.h"
#include "model/library/watchedfolders.h"

#include <QString>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// One screen of that size for everything that asks for the current screen.
inline void useScreen(int width, int height)
{
    windowmod::SetScreenSource([width, height] {
        return std::vector<windowmod::Screen>{{0, 0, width, height, 0, 0, width, height - 25}};
    });
}

// The settings folder of the running version (made when missing).
inline QString settingsFolder() { return prefmo::GetSettingsFolder(0)->NativePath(); }
inline QString settingsFile(const QString& name) { return settingsFolder() + QLatin1Char('/') + name; }

// A folder item for that name below HOME (not made).
inline platform::Ref<platform::FolderItem> homeFolderItem(const QString& name)
{
    return platform::New<platform::FolderItem>(QDir::homePath() + QLatin1Char('/') + name);
}

// Every settings folder below HOME, of every program name and version, goes,
// as a fresh HOME has none.
inline void removeSettingsFolders()
{
    if (const platform::Ref<platform::FolderItem> preferences = prefmo::specialfolderprefs()) {
        const QDir folder(preferences->NativePath());
        for (const QFileInfo& entry :
             folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
}

// The program-wide state that the settings tests change, for the time of a
// test: the values the settings sections fill or add to, the ones the tests
// set around a read or a write, and the lists the reads append to go back to
// what the test found, which in a test program is what a fresh process has;
// the settings folders below HOME go as the test starts and again as it
// ends; the screen and interface-refresh hooks and the executable's folder
// are given up. A test in a process of its own (inFreshProcess) starts from
// the same state, as the child inherits it.
class SettingsState {
public:
    SettingsState()
    {
        using namespace Globals;
        removeSettingsFolders();
        executableDirectory = platform::executableDirectory();
        // The settings object and its dictionaries, the read's bookkeeping.
        kept.keep(Prefs, messShownDict, ColumnSortingDict, prefmo::prefFiletemp, prefmo::numSamplers,
                  prefmo::runningVersion);
        // General: interface, windows, colours, start-up flags.
        kept.keep(ConfirmQuit, IsAutoupdate, AudioSetupDone, DefaultFadesV1Created, DefaultTabsCreated,
                  LicenseAgreementShownv2, LicenseAgreementShownv3, ColorCodeModule::NumColorCodes,
                  ColorCodeModule::ColorCodes, ColorCodeModule::ColorCodeNames, LastColors, Currenttabval, MainTabs,
                  ctab, tageditwinleft, SelectedControllerName, LastBlackSkinColor, pMidiModule::lastpreset,
                  pMidiModule::SelectedInputDeviceName, pMidiModule::SelectedOutputDeviceName);
        // Audio, equaliser and the engine's devices.
        kept.keep(EQModule::FilterFreqF, EQModule::FilterQF, EQModule::FilterMixF, amo::SystemCompValue,
                  amo::SystemCompEnabled, amo::samplersidechainval, amo::monomicval, amo::CurrentOutput,
                  amo::CurrentCueOutput, amo::CurrentInput, amo::MainChannelAssignment, amo::CueChannelAssignment,
                  limitervalue, IsNormalizeValue, BufferSize, BrakeDuration, TalkoverAmount,
                  AudioModule::timestretching);
        // Mixing, decks, waveforms, BPM.
        kept.keep(MixModeValue, NowPlaying, otherdeck, ShortcutFadeIn, prefmo::backstepsecs,
                  prefmo::forwardstepsecspreview, prefmo::repositionCrossfade, prefmo::fileendminus,
                  prefmo::deckzoom_dualpreference, playbackOptions::param, playbackOptions::parambool,
                  playbackOptions::saveOpts, amixModule::sSampleMode, amixModule::SongSamplerLength,
                  amixModule::SongSamplerstarttime, BpmLib::BPMGAPMin, BpmLib::BPMGapMax,
                  BpmLib::AutomixMaxBPMAdjustment, RealtimeAutolistval, istransitionnavigatorval,
                  ShowHelpWaveformvalue, ShowiTunesPlaylistsValue, ShowLibraryAlbumArtValue, SyncEQsvalue,
                  PitchLockProQualityval, VolumeResponseTimevalue, PlaylistsWithinPlaylistvalue, playlistattopv,
                  wavezoommin, wavezoommax, SilentTrackLength, BPMDetectionDecimal,
                  TransitionRotationmodule::IsTransitionRotation, TransitionRotationmodule::TransitionRotationArray);
        // Library, recording, logs, the lists of folders.
        kept.keep(AACBitRate, LastRecDoneArtist, RecAutoMarkersThreshold, HoldRec, BPMSyncedLoop, lastrecformat,
                  LastRecSaveFolder, MarkSongs, SamplePathList, LastSampleFolderValue, RememberSearches,
                  LoggingModule::ClearPlaylogsDaysValue, LoggingModule::LoggingFolder, LogModule::SessionDates,
                  FileBrowserModule::Locations, tabmodule::CheckForNewFilesArray(), picmod::imglibsavef,
                  ListTextFont, ListTextSize, ListRowHeight, SourceTextSize, SourceRowHeight);
        // iTunes, notes and overlays.
        kept.keep(SendBPMToiTunes, useituneslibrary, itunesxml, iTunesPlaylist, app().notescontp->def,
                  app().notescontp->notesp, overlayMod::ov);
    }
    ~SettingsState()
    {
        removeSettingsFolders();
        windowmod::SetScreenSource({});
        Globals::setInterfaceRefreshHook(nullptr);
        platform::SetExecutableDirectory(executableDirectory);
    }
    SettingsState(const SettingsState&) = delete;
    SettingsState& operator=(const SettingsState&) = delete;

private:
    KeptValues kept;
    std::filesystem::path executableDirectory;
};

// A test that leaves the settings state as it found it.
class SettingsStateTest : public ::testing::Test {
protected:
    SettingsState settingsState;
};

// The running version for the time of a test.
struct RunningVersion {
    explicit RunningVersion(prefmo::VersionNumbers version) : saved(prefmo::runningVersion)
    {
        prefmo::runningVersion = version;
    }
    ~RunningVersion() { prefmo::runningVersion = saved; }
    prefmo::VersionNumbers saved;
};

// Runs the body in a child process that starts from the globals as they are
// now, and fails the test when any expectation in it failed or it ended
// otherwise than by returning. The child's failures are printed as it goes.
inline void inFreshProcess(const char* what, const std::function<void()>& body)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int status = 0;
        try {
            body();
            status = ::testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& e) {
            std::printf("%s: exception: %s\n", what, e.what());
            status = 2;
        }
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what << " failed in its process";
}

// The start-up steps that read the settings: activation, the first stage
// (with the factory defaults set when the user's settings cannot be read)
// and, once the settings are applied and the song database and the
// playlists would be loaded, the second.
inline void startUp()
{
    app().AfterActivate();
    app().AfterRestore();
    prefmo::UpdateValues(0);
    app().ReadSettingsRest();
}
