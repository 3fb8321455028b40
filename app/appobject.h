// The application object, as far as the program has one yet: the user-data
// name, which names the settings folder and the engine's temporary audio
// folder, the steps of the start-up and of quitting that read and write the
// settings, and whether the start-up has finished.
#pragma once

#include "base/globals/appstate.h"
#include "platform/color.h"
#include "platform/date.h"
#include "platform/ref.h"
#include "app/lifecycle/applicationb.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>

class edittextwin;
class iPodParser;
class iTunesBaseLibrary;
class FileImportThread;
class FileImportThreadHelpTimer;
class notesCont;
class terminals;
namespace platform {
class MenuItem;
class FolderItem;
class Timer;
}
class bmStream;

// One part of a saved state: the key of the object it holds and the writer
// of its records (App::DatabaseParts).
using StateParts = std::function<void(const void*, const std::function<void(const platform::Ref<bmStream>&)>&)>;

class App : public applicationb {
public:
    App();

    // Whether the application is the active one (applicationb).
    bool frontMostt() const { return frontmostmbsv(); }

    // The start-up step after activation: makes the settings object, the
    // lookup dictionaries, the column sorting dictionaries and the grouping
    // playlists, before any setting is read, and sets the double-click time.
    void AfterActivate();
    // The first stage of reading the settings: "ppreffs" and the value
    // dictionaries, unless CleanStart is set. When they could not be read (or
    // were not), this is a first start: the factory defaults set is put in
    // effect and, when there is one, read in their place.
    void AfterRestore();
    // The second stage, once the settings were applied (prefmo::UpdateValues:
    // the tabs read here keep the panels the menus offer under them) and the
    // song database and the playlists are loaded: every settings section,
    // still from the factory defaults set when one is in effect, which is
    // then put out of effect; then the menu list of effect names is built
    // anew, the factory tabs are made when no tab was ever stored, and the
    // factory fade templates where the settings hold none of the user's.
    void ReadSettingsRest();
    // Replaces the main tabs by the four factory tabs "Auto", "Manual",
    // "Library" and "Samples", fitted to the current screen's width, and
    // sets tabs62created (ui/library/tabs/factorytabs.cpp). It chooses no
    // current tab.
    void CreateDefaultTabs();
    // Appends the eighteen factory fade templates, makes "Crossf 3s" the
    // default and sorts the list (app/lifecycle/factoryfades.cpp).
    void CreateDefaultFades();
    // Empties the template list and creates the factory templates when they
    // were never created ("defaultfadesv1created" false) or when the list
    // holds only one template without a name, as reading a settings folder
    // without stored templates leaves it.
    void CreateDefaultFadesIfNeeded();
    // Start-up: clears the audio cache folder of the engine's stale decoding
    // files and of kept recordings older than 42 hours, and collects the
    // recordings an earlier run left there (model/bridge/amounfinished.cpp).
    void ClearAnyOldAudioData();
    // Start-up: offers to save the collected recordings; declined twice, they
    // are kept in place as WAV files.
    void unfinishedaudio_askSave();
    // The shut-down sequence (app/lifecycle/quitting.cpp), run by
    // Event_CancelClose once a quit goes ahead: the MIDI devices, the
    // settings and every file of the settings folder, the sound systems, the
    // decoders, the samplers, the playlist backups and the "temp" folder, in
    // that order; at last the whole settings root when quitmode is 1.
    void QuitApp();
    // The shut-down's write of the settings: when a file could not be
    // written (its old version stays), says so and names the files.
    void writePrefsAtQuit();
    // Loads the song database of the settings folder (app/library/appdatabase.cpp):
    // the string pools, then the library files "song data0" to "song
    // data40" (the older lone "song data" as library 0 when there is no
    // "song data0"), each into a library of its own, in file order. A file
    // written by a newer program is refused and left as it is; its library
    // is a placeholder that keeps the file's place and number, and the user
    // is told once which files were left alone.
    void LoadDB();
    // Saves the song database: the string pools (cleaned first by a save of
    // mode 1, see dcst::cleanBeforeSave, unless a refused library is there)
    // and one file per library but the placeholders, under the numbers of
    // playlistfiles::libraryNumbers, written as one group with the deletion
    // of the files of libraries that no longer exist, so that either all of
    // it or none replaces the files before. Whether it was saved.
    bool SaveDB(std::int64_t mode);
    // Reads the playlist files (app/library/appplaylists.cpp): the libraries' own
    // playlists, top folders and searches, and the program's lists (those of
    // a refused library's number are left alone); then makes the lists that
    // are still missing and their views, opens the file browser at the
    // folder it showed last and builds the library's search data.
    void ReadPlaylists();
    // Writes the playlist files: mode 0 every file, any other mode only the
    // library playlists changed in the last 20 minutes and the program's
    // lists but the main playlist and "Last Added". A folder is cleaned of
    // the files of playlists it no longer holds only when all its files
    // were written.
    void WritePlaylists(std::int64_t mode);
    // Writes the main playlist's file alone.
    void WriteMasterPlaylist();
    // What SaveDB and a full WritePlaylists would write, part by part in the
    // order of their files, for telling whether anything changed since the
    // last save: each part is one file's records, handed over with the
    // object they were read into (the key changedsaves::noteRead takes) and
    // their writer.
    void DatabaseParts(const StateParts& part);
    void PlaylistsParts(const StateParts& part);

    // "zembrixx", or the custom name start-up reads from beside the bundle.
    inline static QString& appname1 = Globals::appname1;
    bool CleanStart = false;   // skip reading the user's settings
    bool isFirstStart = false; // this start reads the factory defaults
    // Set by the last step of the start-up chain.
    inline static bool& LaunchFinished = Globals::LaunchFinished;
    // Set once the audio set-up is through, before the interface is built;
    // until then text views draw in the window colours.
    bool Launched = false;
    // Set by the application's deactivate event, cleared by its activate
    // event.
    bool AppLostFocus = false;
    // The application's notes.
    platform::Ref<notesCont> notescontp;
    // The developer command list the File menu offers.
    platform::Ref<terminals> terminalsp;

    // The user confirmed quitting in the quit confirmation.
    bool quitconfirmed = false;
    // Asks the platform to quit again: runs quitRequest when one is given
    // (the application's close request puts its own in place), else ends
    // the main event loop.
    void RequestQuit();
    // The same request once the event being handled has ended: quitting
    // tears the windows down, so it never runs inside a menu choice, a
    // close event or a drawn control's handler of its own.
    void RequestQuitSoon();
    std::function<void()> quitRequest;

    // ---- Start-up (app/lifecycle/startup*.cpp, launchguard.cpp) --------
    // The start-up chain, one step ending in the next: the open event,
    // AfterOpen, AfterActivate, AfterRestore, the data and settings of
    // AfterRestoreDone, AfterLicenseAgreement (from the licence window's
    // Agree when it was never accepted), AfterAgreementDone,
    // AfterFileImportThread, and AfterAudioSetupWin (from the audio set-up
    // window's Done on a first start), which shows the main window.
    void Event_Open();
    void AfterOpen();
    void AfterActivate(bool unused);
    void AfterRestore(bool clear);
    // The launch backdrop, the settings applied, the song database and the
    // playlists, then the settings' second stage (ReadSettingsRest), then
    // the licence agreement.
    void AfterRestoreDone();
    void AfterLicenseAgreement();
    void AfterAgreementDone();
    // Reads the controller set-up named in the settings and rebuilds the
    // active mapping index; a damaged set-up is logged and read as none.
    void readControllerSetup();
    void AfterFileImportThread();
    void AfterAudioSetupWin(bool restart);
    // The platform's application events: focus in, focus out, a document
    // opened with the program (ignored).
    void Event_Activate() { AppLostFocus = false; }
    void Event_Deactivate() { AppLostFocus = true; }
    void Event_OpenDocument(const QString& path) { (void)path; }
    // Mode 0 arms the launch guard and answers 1 when it was armed already
    // (the last start did not finish); mode 1 disarms it.
    std::int64_t launchModeFile(std::int64_t mode);
    // Chooses the user data folder name, hands it to the engine and keeps it
    // in appname1.
    void Appnamecustom();
    // The question after a start that did not finish: Continue, Show (the
    // version's settings folder) or Delete User Data (the settings root, once
    // confirmed).
    void FailedLaunchQuestion();
    // The close request of the application, made by the menus' Quit and the
    // main window's close: Event_CancelClose decides, QuitApp saves, then
    // the event loop ends with status 0.
    void CloseRequest();
    bool opening = false;  // the start-up chain runs
    bool NoFocus = false;
    inline static bool& launcheddone = Globals::launcheddone; // the main window is shown
    bool afterfileimportentered = false;
    std::int64_t AppStartTicks = 0;
    platform::Date AppStartDate;
    platform::Date ainterfClock;

    // ---- The last start-up steps and the help window
    // (app/lifecycle/startuplast.cpp, helpwindow.cpp) ----
    // The iTunes library reader (made on first use) and the iPod reader,
    // made anew by AfterFileImportThread.
    platform::Ref<iTunesBaseLibrary> iTunesSync;
    platform::Ref<iPodParser> ipodSync;
    // Shows the help window: the main window leaves full screen first unless
    // a stored interface position is in force; an open help window is
    // expanded and maximised, otherwise it is made and shown.
    void helperw();

    // ---- The first-run import (app/lifecycle/startupimport.cpp) --------
    // The first-run source choice window's answer: 1 (Cancel) or the iTunes
    // choice go on with AfterFileImportThread, taking the library from
    // iTunes only with that choice ("liboption2" 0); the manual choice opens
    // the file browser for the first launch, whose Done or Cancel leads to
    // StartFileImportThread.
    void AfterFileSetupWin(std::int64_t button);
    // Closes the file browser, moves its chosen items into the import
    // thread's files and starts it, with the folder-add progress window
    // shown and the polling timer running every 100 ms, which goes on with
    // the chain once the thread is done.
    void StartFileImportThread();
    platform::Ref<FileImportThread> fit;
    platform::Ref<FileImportThreadHelpTimer> fittimer;

    // ---- Restarting the sound system (app/lifecycle/soundsystemrestart.cpp) --------
    // Whether the sound systems may be restarted now: not while a recording's
    // review window is open; a running recording is given up (asking first
    // when it holds audio, and refusing on any answer but "Yes"); a playing
    // main deck asks the "sysrestart" question.
    bool RestartSoundSystemAsk();
    // Takes every object that holds engine players or compositions out of
    // the engine, shuts the sound systems down, starts them again from the
    // current settings and puts the objects back; the mix mode is manual
    // meanwhile, and in manual mode the main decks get their entries again.
    void RestartSoundSystem();
    // Restarts the input side only, after the input device or its buffer
    // size changed.
    void RestartSoundSystemInput();

    // ---- The preferences window and the settings (ui/main/prefwindow/) ----
    // Opens the preferences window on the page-list row and fills its
    // controls from the settings; nothing is stored.
    void OpenPreferences(std::int64_t tab);
    // Closes the window; nothing is stored.
    void OpenPreferencesCancel();
    void OpenPreferencesClose();
    // Stores every value the window shows into the settings, the engine
    // bridge and the other modules, applies what takes effect at once,
    // writes the settings file and closes the window.
    void OpenPreferencesSave();
    // The output side of the "Audio" page: stored, and the sound system
    // restarted, only when something differs from the running system and
    // the user allows the restart.
    void OpenPreferencesAudio();
    // The page selected when the window was last confirmed; this run only.
    std::int64_t LastPreferencesTab = 0;

    // The one deferred event (app/lifecycle/timedevent.cpp): starts the
    // one-shot timer anew under the name, replacing an event still waiting;
    // when it fires, the name chooses what runs ("wref_list": the control
    // registry's pass).
    void timedEvent(const QString& name, std::int64_t periodMs);
    void eventTimert_Action();
    platform::Ref<platform::Timer> eventTimert;
    QString eventTimerName;

    // The crash log (app/lifecycle/unhandledexception.cpp): writes the crash
    // report to the desktop log; before LaunchFinished it quits without
    // saving (false: the platform ends with status 1), afterwards it repairs
    // the interface and answers true.
    bool Event_UnhandledException(std::exception_ptr exception);
    // Appends the text and a line end to "ExceptionLog" in the settings
    // folder.
    void WriteLog(const QString& text);

    // The online version check (app/lifecycle/appupdatecheck.cpp). Mode 1
    // shows the running version's status text; any other mode checks for an
    // update and says "There is no update available" when there is none.
    void CheckVersion(std::int64_t mode);
    // Checks for an update: when the server offers one, the newer-version
    // notice shows. answered gets whether one was offered, once the answer
    // is in; nothing else is said.
    void CheckVersionNoFalseMessage(std::function<void(bool)> answered = {});
    // The last start-up step's check: with "isautoupdate" on and more than
    // 8640 minutes since the minutes stored under "las up ch", renews them
    // and checks silently; whether it checked.
    bool AutomaticVersionCheck();
    // "." and the patch level when it is above 0, else "".
    QString AppBugVersion() const;

    // The Help menu of the platform menu bar (ui/main/menus/helpmenu.cpp):
    // each handler answers whether the choice was handled.
    bool _HelpCheckForUpdate_Action();
    bool _HelpZembrioWebsite_Action();
    bool _SupportAboutZembrio_Action();
    bool _SupportPreferences_Action();
    bool _HelpDocumentation_Action();
    bool _HelpLicenseAgreement_Action();
    bool _HelpWhatsNew_Action();
    bool _HelpVersionStatusOnline_Action();
    bool _HelpHelpWWW_Action();
    bool _HelpHelp_Action();
    // Gives every item of the menu tree that carries one of the handlers'
    // item names its handler.
    void InstallHelpMenuHandlers(platform::MenuItem& menu);
    // ---- Quitting and saving, the settings folders as a whole, small
    // services (app/lifecycle/quitting.cpp, settingsreset.cpp,
    // appservices.cpp) ----
    // The application's close request asks this first: true cancels the
    // quit, false lets it go ahead (after QuitApp has run when the start-up
    // had finished). Asks "Confirm Quit" first while "confirmquit" is on and
    // the quit is not yet confirmed.
    bool Event_CancelClose();
    // Saves every file of the settings folder; nothing before Launched. The
    // mode goes on to SaveDB.
    void SaveFiles(std::int64_t mode);
    // Writes the tapped-BPM and rating file.
    void Savefiles_additional();
    // Quits while the start-up still runs (the licence declined): disarms the
    // launch guard, sets Quitting and asks to quit; nothing is saved.
    void PreQuit();
    // Set by PreQuit and QuitApp: other parts skip interface work.
    bool Quitting = false;
    // Set while QuitApp runs: closing the main window then raises no new
    // quit question.
    bool quitAppRunning = false;

    // Copies the running version's settings folder into a folder the user
    // chooses and says so ("baset"); refused where that folder holds a
    // settings root.
    void BackupSettings();
    // Deletes the settings root but every "Playlists" in it, then reveals the
    // running version's folder, made anew.
    void RestoreAllDefaults();
    // Deletes the folder's items, the last first, and then the folder: mode 0
    // spares items named "Playlists", a keep name spares items of that name
    // (both at any depth, letter case ignored, with the folders holding
    // them). Links are removed as links; what they point to is never
    // touched.
    void DeleteFolder(const platform::Ref<platform::FolderItem>& folder, std::int64_t mode, const QString& keepName);

    // Makes the effect parameter definitions anew and has them load.
    void ReadSetupDicts();
    // Removes the now-playing file at quit, when this run wrote it.
    void CleanNiceCastInfo();
    // Sets the double-click interval, 16 ticks.
    void GetDoubleClickTime();
    // Centres the notes window on the current screen and shows it.
    void Notes();
    platform::Ref<edittextwin> notesp;
    // Has no effect: the template fades it would make are made elsewhere.
    void FactorySettings();
    // The first named colour whose name is the item's (letter case ignored),
    // from 0; -1 for none.
    std::int64_t FindColorIndex(const platform::Ref<platform::FolderItem>& item) const;
    // UserPickedColor becomes that colour, or F3F3F3 when there is none.
    void FindUserColor(const platform::Ref<platform::FolderItem>& item);
    platform::Color UserPickedColor;
};

// The one application object.
App& app();
