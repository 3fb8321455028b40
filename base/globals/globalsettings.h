// The program-wide option values: what the settings sections fill at start-up
// and take back when they write, and what the rest of the program reads and
// changes directly. Each starts at 0, false, the empty text, black or nothing
// unless its line says otherwise. The settings key that carries a value is
// named beside it; "carried" marks a value that only the settings read and
// write.
#pragma once

#include "platform/color.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace Globals {

// Start-up, once-only and agreement flags.
extern std::int64_t AppLastVersion;         // "applastversion"; nothing reads it
extern bool AudioSetupDone;                 // "audiosetupdone"; false: the start-up opens the audio set-up
extern bool DefaultFadesV1Created;          // "defaultfadesv1created"; false: factory fade templates replace the user's
extern bool DefaultTabsCreated;             // "defaulttabscreated"; false: the start-up creates the factory tabs
extern bool tabs62created;                  // "tabs62createdb", carried
extern bool BuiltInEqualizerPresetsCreated; // "builtinequalizerpresetscreated", carried
extern bool CheckForNewFilesNotAgain;       // "checkfornewfilesnotagain", carried
extern bool LicenseAgreementShownv2;        // "licenseagreementshownv2": the agreement was accepted
extern bool LicenseAgreementShownv3;        // "licenseagreementshownv3", carried
extern bool IsAutoupdate;                   // "isautoupdate": look for a newer version at start-up
extern bool ConfirmQuit;                    // "confirmquit": ask before quitting
extern bool HelpwinOpen;                    // "helpwinopen"; nothing reads it
extern std::int64_t splitterIDCounter;      // "splitterIDCounter": the next unique splitter number
extern bool StopFileImportThread;           // set by the cancel button of a folder import

// Decks, mixing and audio.
extern std::int64_t MixModeValue; // "mixmode", through SetMixMode: 0 manual, 1 semi-automatic, 2 automatic
extern std::int64_t NowPlaying;   // the main deck (0 or 1) that plays now in the mix
extern std::int64_t otherdeck;    // 1 - NowPlaying; initially 1
extern bool ProtectActiveDeck;    // "protectactivedeck": loading onto a playing deck is refused
extern bool ismanualdeckview;     // "ismanualdeckview": deck order independent of the playing deck
extern bool resetdecktempoval;    // "resetdecktempoval"
extern bool reducedmode;          // "reducedmode"
extern bool IsSplit;              // "issplit": split output of master and headphones
extern bool iscrossover;          // "crossover", carried
// "buffersize", "buffersize1", "buffersize2": the output buffer and the two
// input buffer settings handed to the engine.
extern std::array<std::int64_t, 3> BufferSize;
extern bool limitervalue;            // "limitervalue", through SetLimiter
extern bool IsNormalizeValue;        // "IsNormalize", through SetIsNormalize
extern bool SyncEQsvalue;            // "synceqs", through SetSyncEQs
extern bool PitchLockProQualityval;  // "pitchlockproquality", through SetPitchLockProQuality
extern bool BypassPitchLockvalue;    // nothing sets it
extern double VolumeResponseTimevalue; // nothing sets it
extern bool RealtimeAutolistval;     // "realtimeautolist", through SetRealtimeAutoList
extern bool SearchTransitionOffsetvalue; // "SearchTransitionOffset", through SetSearchTransitionOffset
extern bool istransitionnavigatorval; // "istransitionnavigator", through SetIsTransitionNavigator
extern double BrakeDuration;         // "brakeduration"
extern double loopcrossfade;         // "loopcrossfade"
extern bool BPMSyncedLoop;           // "bpmsyncedloop", carried; initially true
extern bool SyncLoopsToTempo;        // "syncloopstotempob1", carried
extern double ShortcutFadeIn;        // "shortcutfadein": seconds of the volume fades shortcut keys start
extern double ShortcutFadeOut;       // "shortcutfadeout"
extern double TalkoverAmount;        // "talkoveramount", 0 to 1: level of the talk-over ducking
extern bool LinkMicandTalkover;      // the preferences window only; not stored
extern bool automixwait;             // nothing sets it
extern std::int64_t ssampleflag1;    // 1 while the main window moves to the next song
extern double EndPointThreshold;     // "endpointthreshold", carried
extern double startpointthreshold;   // "startpointthreshold", carried
extern bool OptimalStartDetection;   // "optimalstartdetection", carried
extern std::int64_t individualexportwinopen; // 1 while the individual export window is built
extern std::int64_t sleeptestlast1;  // initially -1: no idle state applied yet
extern std::int64_t sleeptestwait;   // ticks at which idling began, 0 when not idling

// BPM, recording and export.
extern std::int64_t BPMDetectionDecimal; // "bpmdetectionnodecimalint": decimals of BPM values, 0 to 2
extern bool DetectDeckBPM;               // "detectdeckbpm": a deck detects the BPM of what it loads
extern bool UseExistingBPM;              // "useexistingbpm": a known BPM is used instead
extern bool SaveBPMToAudioFile;          // "savebpmtoaudiofile"
extern bool SendBPMToiTunes;             // "sendbpmtoitunes"
extern bool ProcessBeatMarksval;         // "processbeatmarksval", carried; initially true
extern std::int64_t tappingbpmticks;     // ticks of the last BPM tap
extern double lastmousedowntime;         // time of the last mouse-down, for taps with the mouse
extern std::int64_t AACBitRate;          // "aacbitrate": index 0 to 6 of PrefIndexToBitRate
extern std::int64_t lastrecformat;       // "lastrecformat": last file format of the recording review
extern platform::Ref<platform::FolderItem> LastRecSaveFolder; // "lastrecsavefolder"
extern QString LastRecDoneArtist;        // "lastrecdoneartist", carried
extern QString LastRecDoneAlbum;         // "lastrecdonealbum", carried
extern QString LastRecDoneGenre;         // "lastrecdonegenre", carried
extern bool RecDoneSingleTrack;          // "recdonesingletrack"
extern bool RecAutoMarkers;              // "recautomarkers", carried
extern double RecAutoMarkersThreshold;   // "recautomarkersthreshold"
extern bool HoldRec;                     // "holdrec"
extern bool StopRecordingAutomatically;  // "stoprecordingautomatically"
extern std::int64_t SilentTrackLength;   // "silenttracklength", seconds

// Interface display, tabs and windows.
extern QString ListTextFont;          // "listtextfont": font of lists, menus, fields
extern std::int64_t ListTextSize;     // "listtextsize"
extern std::int64_t ListRowHeight;    // "listrowheight"
extern std::int64_t SourceTextSize;   // "sourcetextsize"
extern std::int64_t SourceRowHeight;  // "sourcerowheight"
extern std::int64_t MarkSongs;        // "marksongs": marking of played songs, 0 off
extern bool clock24hour;              // "clock24hour": 24-hour clock texts
extern std::int64_t isLongTimeval;    // "islongtimei": elapsed or remaining time of the decks
extern bool hideOSB;                  // "hideosb": menu bar in the window
extern bool IsFullscreen;             // the main window is in full screen ("macfullscreen.pref")
extern std::int64_t startTicks;       // ticks when the start-up showed the main window
extern std::int64_t waveheight;       // "waveheight"
extern std::int64_t wavezoommin;      // "wavezoommin"
extern std::int64_t wavezoommax;      // "wavezoommax"
extern bool widerwaves;               // "widerwaves"
extern bool samewavezoom;             // "samewavezoom"
extern bool ScanWaveForView;          // "scanwaveforview", carried
extern std::int64_t WaveformUpdateSpeed; // "waveformupdatespeed", carried
extern bool ShowHelpWaveformvalue;    // "horizontalwaveform", through SetShowHelpWaveform
extern bool ShowiTunesPlaylistsValue; // "showitunesplaylists", through SetShowiTunesPlaylists
extern bool ShowLibraryAlbumArtValue; // "showlibraryalbumart", through SetShowLibraryAlbumArt
extern bool playlistattopv;           // "playlistattop", through SetPlaylistAtTop
extern bool PlaylistsWithinPlaylistvalue; // nothing stores into it
extern std::int64_t browserheight;    // "browserheight", carried
extern std::int64_t tageditwinleft;   // "tageditwinleft": the tag editor's position
extern std::int64_t tageditwintop;    // "tageditwintop"
extern std::int64_t helpWhereMode;    // 1 while controls are highlighted under the mouse
extern platform::Color LastBlackSkinColor; // "lastblackskincolor", carried
extern bool ControlKeySnapval;        // "controlkeysnapval"
extern std::int64_t Currenttabval;    // "currenttab": index of the current main tab
extern bool basicmode;                // nothing sets it
extern QString UpdUIAddDevLaststr;    // name of the panel being placed
extern std::int64_t secondrearrange_destination;

// Library, playlists and iTunes.
extern platform::Ref<platform::FolderItem> itunesxml; // "itunesxmlabsolutepath": the iTunes library file
extern bool useituneslibrary;         // "useituneslibrary": the iTunes library is a source
extern bool iTunesIgnoreNextUpdate;   // skip one re-read of the iTunes library file
extern std::int64_t iTunesUpdateDateStamp;
extern bool RememberSearches;         // "remembersearches"
extern QString AlbumArtName;          // "albumartname", carried
extern QList<QString> SamplePathList; // "samplepathlist" + i, carried
// "lastsamplefolder": the folder samples were last taken from, or nothing.
extern platform::Ref<platform::FolderItem> LastSampleFolderValue;

// Input, messages, MIDI and streaming.
extern bool KeyboardShortcutEditMode;     // the shortcut editor is active
extern std::int64_t TextAreaHasFocus;     // text fields holding the focus
extern bool IsMouseDownGlobal;
extern QString SelectedControllerName;    // "selectedcontrollername": the MIDI set-up loaded at start-up
extern std::int64_t MIDIJogWheelAdjustmentPaused;
extern std::int64_t MIDIJogWheelAdjustmentPlaying;
extern bool IsMidiWindowOpen;
extern bool SendTrackInfoToNicecast;      // "sendtrackinfotonicecast": keep the now-playing file
extern bool NiceCastInfoWritten;          // the now-playing file was written

// The default of the setting "device font": "Geneva".
QString defaultdevicefont();

} // namespace Globals
