// The main window: the one window of the program whose client area is the
// host canvas interf, on which every panel is drawn. The object owns its
// platform window (window), its named controls (timers, threads, key and
// MIDI input, the saved-state block, the prelisten deck, the canvas and a
// few views) and the state that its start-up, layout and scheduler share.
// What the transition upkeep and the song sampler ask of it is kept with the
// class until the subsystems that answer it exist.
#pragma once

#include "input/zembriokeycodeclass.h"
#include "model/bridge/mainwindowrequests.h"
#include "platform/checked.h"
#include "platform/date.h"
#include "platform/ref.h"
#include "ui/effects/effchainpdisplay.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class ActionContainer;
class InternalDragItem;
class CollapseDevicesc;
class carbevModv;
class pplaconts;
class DMenu;
class DMenuBar;
class DMenuitem;
class MainTabPanelsc;
class OffsetPlaysc;
class TransitionNavigatorSC;
class ZembrioMidi;
class MidiProperty;
class fadtem;
class plit;
class plitli;
class plitlivie;
class pgui;
class sc;
class ppla;
class TabClass;
class songListsc;
class wavec;
class transEffDisp;
class windowm;
class scContainerInvisibleG;
struct mawLayoutPass;
class blankthread;
class timertimer;
class fadetypecanvassc;
class effe;
class IdleTimer;
class mawPreferences;
class timedisplaysc;
class plisterScrollBarsc;
class labelsc;
class EditorDisplayClasssc;
class VertMiniLedSlidersc;
class AddToLibraryThread;
class basicbuttonsc;
class genbutsc;
class DWindowBar;
class DeckArt;
class deckletterdisplay;
class offsetplaybackgroundsc;
class DualAdjustsc;
class MainThreadTimer;
class Pocture;
class pprefFile;
class zembrioartworkitem;
namespace platform {
class Timer;
class FolderItem;
class Variant;
}

// A control array of the main window: its elements by index, and the
// accessor call that answers nothing for an index without an element.
template <class T, std::size_t N>
struct mawControlArray : std::array<platform::Ref<T>, N> {
    platform::Ref<T> operator()(std::int64_t index) const
    {
        return index >= 0 && index < std::int64_t(N) ? (*this)[std::size_t(index)] : nullptr;
    }
};

namespace amo {
extern bool IsRecording;
}

class maw : public platform::Object {
public:
    // Installs the main window's answer to what the kit asks of it
    // (InstallMainView, ui/main/window/mawmainview.cpp).
    maw();
    static void InstallMainView();
    // Member `index` (0 to 2) of the control set "effChainp"; nothing for
    // another index and until the window makes its controls.
    platform::Ref<effChainpDisplayClass> effChainp(std::int64_t index) const { return effChainpSet(index); }

    platform::Ref<pgui> interf;
    // The transition editor's wave view; nothing until the window builds it.
    platform::Ref<wavec> EditorWave;
    // The platform window the main window shows in, with the presentation
    // state the full-screen switch sets; nothing until the window is built.
    platform::Ref<windowm> window;
    mawControlArray<effChainpDisplayClass, 3> effChainpSet;
    // The transition effects panel, the transition navigator, the two
    // spectrum panels and the offset player view; nothing until the window
    // builds its panels.
    platform::Ref<transEffDisp> pTransEff;
    platform::Ref<TransitionNavigatorSC> TransitionNavigator;
    mawControlArray<scContainer, 2> SpectrumBackground;
    platform::Ref<OffsetPlaysc> OffsetPlay;
    // Until the layout pass places the panels, each new one goes below
    // everything the canvas holds so far: the top of the free rows.
    std::int64_t FreeTop() const;
    // The window's platform controls beside its canvas, in the window's
    // order (the owner-drawn lists among them).
    std::vector<platform::Ref<platform::Object>> platformControls;
    // The main window's MIDI dispatcher.
    platform::Ref<ZembrioMidi> MidiInput;
    // The main window's key poller; the text fields ask it whether a key is
    // a shortcut.
    platform::Ref<ZembrioKeyCodeClass> KeyInput = platform::New<ZembrioKeyCodeClass>();
    // The strip of main tabs (ui/library/tabs/maintabpanelsc.h).
    platform::Ref<MainTabPanelsc> MainTabPanel;

    // ---- The tab strips (ui/main/layout/tabpanels.cpp) ----------------------
    // The user chose main tab index: the tab left keeps copies of the library
    // and drawer list views, the tab becomes current, both device-tab strips
    // load its sub-tabs, and the layout pass runs with the lists reloaded.
    void MainTabPanel_Loadtcon(const platform::Ref<MainTabPanelsc>& strip, std::int64_t index);
    // The user chose sub-tab index of a device-tab strip: its panel unfolds
    // and shows the sub-tab, then the layout pass.
    void devicetabpanel_Loadtcon(const platform::Ref<MainTabPanelsc>& strip, std::int64_t index);
    // A double click on the selected tab of a device-tab strip folds its
    // panel to the strip or unfolds it, then the layout pass; false.
    bool devicetabpanel_doubleclick(const platform::Ref<MainTabPanelsc>& strip, std::int64_t index);
    // The panel a device-tab strip chooses for: 1 for devicetabpanel(1), else 0.
    std::int64_t devicetabpanelIndex(const platform::Ref<MainTabPanelsc>& strip) const;
    // Switches sub-panel index of the library list (area 0; 8 also refreshes
    // the locations list) or of the main playlist (area 1) in the current
    // tab, then lays the window out with the lists reloaded.
    static void UpdateTabSub(std::int64_t area, std::int64_t index);
    // The in-window menu bar (ui/kit/menus/dmenubar.h); nothing until the
    // window builds it.
    platform::Ref<DMenuBar> mawMenuBar;

    // The menu bar's side of the window (menus/mawmenubar.cpp). The bar's menus
    // handed over for the platform menu bar go into the program's menu bar
    // model; a choice there reaches the host canvas as a main-menu choice.
    void mawMenuBar_UpdateMacOSXEvent(const QString& title, const platform::Ref<DMenu>& menu);
    // The bar's request for a title's menu, passed to the menu catalogue
    // (prefmo::getMenu) unchanged.
    platform::Ref<DMenu> mawMenuBar_GetMenu(const QString& title, const platform::Ref<DMenu>& menu,
                                            std::int64_t forShortcuts, std::int64_t forSystemMenuBar);
    // A choice in the platform menu bar, as a one-entry drawn menu: the host
    // canvas dispatches it like a choice in the drawn menu bar.
    void Osxmenu(const platform::Ref<DMenu>& menu);
    // The menu dispatcher's Help items, the settings items beside them and
    // "About Zembrio" (menus/mawhelpactions.cpp), compared whole, letter case
    // aside; whether the text was one of them.
    static bool HelpMenuAction(const QString& action);
    // The canvas's main-menu choice, handed to interf_MainMenuSelection.
    void MainMenuSelection(const platform::Ref<DMenu>& menu, const QString& text)
    {
        interf_MainMenuSelection(menu, text);
    }
    // The bar hands its menus over and the platform menu bar shows them.
    void Updatemenubar();
    // A keyboard shortcut ran a command of the title's menu.
    void interf_FlashMenu(const QString& title);
    // A menu opened from the bar closed.
    void interf_MainMenuClosed();

    // ---- The window itself (mawwindow.cpp) ---------------------------------
    // Builds every interface device of the window (ui/main/assembly/): the
    // window step, then the four construction stages, in one call.
    void Construct();
    // The menu bar handed to the platform menu bar, the focus on the canvas.
    void Ready();
    // Puts the window at its saved frame (kept inside the current screen)
    // and shows it in front.
    void Show();
    // The window and its frame moved and sized into the current screen's
    // available area, from the saved position and the window's size.
    void FitWindowToScreen();
    // Collapses the current tab's panels but its first and its decks, the
    // last first, until the library list shows a few rows or nothing more
    // can be collapsed (ui/main/layout/libraryroom.cpp).
    void MakeRoomForTheLibrary();
    // Starts the window's thread rtThread, the watch of the iTunes library
    // file (made on first use).
    void DoneLoading();
    // The last start-up step (ui/main/layout/interfacestart.cpp): readies
    // the main playlist, transition rotation, composition editors, source
    // list, library tabs and the playlist document of the last run, leaves
    // the main timer at 39 ms and off, then unlocks the layout, runs the
    // first pass and draws the canvas; the last three also when the readying
    // fails, which is passed on afterwards.
    void ShowGrophics();
    void ShowGrophicsPrepare();
    bool isdone = false;
    // Shown before the window system framed it: the window is fitted to the
    // screen again when its frame arrives.
    bool fitOnFrame = false;
    // Fits the window once its frame has arrived, when that is awaited.
    void FitOnceFramed();

    // ---- The fade selector ----------------------------------------------
    // The current-template display of the main controls panel, built with
    // the window on a plain main controls container below the menu bar; the
    // slow pass updates its sample mark.
    platform::Ref<fadetypecanvassc> fadesel;

    // ---- The start-up's timers, threads and window state (mawstartup.cpp) --
    // Starts the sampler loader thread ProcessThread (made on first use)
    // when it does not run; a running one is left alone.
    void Startprocessthread();
    // The resume timer and the main timer, made off on first use.
    platform::Ref<platform::Timer> resumetimer();
    platform::Ref<timertimer> mainTimer();
    // Gives the window the whole screen, or its remembered windowed frame
    // kept on the screen, as Globals::IsFullscreen says, with the system
    // interface mode that goes with it (ui/main/layout/fullscreen.cpp).
    void SetFullscreen();
    // The artwork scan of every library's tracks, run to its end or the
    // user's cancel: with clearFirst every track is examined again; with
    // delayWindow the scan window opens only after two seconds, else at the
    // first step. artworkScans counts the scans started
    // (library/import/mawscanartwork.cpp).
    void ScanArtwork(bool clearFirst, bool delayWindow);
    std::int64_t artworkScans = 0;

    // The record button of the main controls panel shows whether the output
    // is recorded (deck/mictalkover.cpp).
    inline static bool recordButtonLit = false;
    static void UpdateRec();

    // Gives the transition players and the main decks their hand-over
    // roles (automix/transitionplayers.cpp): kind 6 the transition players
    // only, 1 also arms the main decks whatever their state, any other kind
    // arms them only in automatic mode once the now-playing deck is decoded,
    // not repeating, and the other deck is decoded or empty, else disarms
    // them. Not re-entrant: a call made while one runs returns at once.
    // Until the main window exists nothing needs it.
    static void UpdTransPlay(std::int64_t kind);
    // Clears the stored transition of every audio row of the main song list.
    static void Cleatransis();
    // Leaves the song that plays now for the next one at once
    // (automix/nextsong.cpp): hands the mix over at once when the decks
    // allow it, else rebuilds the transition to the next entry from the
    // template (or the default) so that it starts now, first leaving a copy
    // of the song for later when asked. Modes 5 and 6 are the song sampler's
    // (5 leaves a copy, 6 does not); a request near or during the engine's
    // transition is ignored. Nothing plays until the main window exists.
    static void MoveToNextSong(std::int64_t kind, const platform::Ref<fadtem>& templ);
    // Runs the layout pass again when a visible effect panel now shows
    // another effect than the one whose units the last pass placed under it:
    // "teff" the transition effects panel, "cl eff" the effect panels of the
    // first two composition editors (letter case ignored); any other name
    // does nothing, and so does every call while there is no main window or
    // it is not yet constructed (validity.cpp).
    static void UpdUICheck(const QString& which);
    // The period of the main window's periodic timer in milliseconds: 39, and
    // 800 while an export renders, so the interface refreshes rarely.
    inline static std::int64_t& timerPeriod = mainwindow::timerPeriod;
    // The tick of the last step made by a held pitch button of a deck panel
    // or a wave deck strip; a held button steps again only some ticks later.
    inline static std::int64_t pitchdelaytick = 0;
    // Brings both main decks in line with the head of the main playlist
    // (automix/autoload.cpp): in an automatic mode the current entry goes
    // onto the now-playing deck and the next onto the other deck, a playing
    // deck never replaced; with both decks empty deck 0 becomes the
    // now-playing deck in every mode. An entry that fails to load is tried
    // at most twice per call; the deck then stays empty and a later call
    // tries again. Nothing is loaded until the main window exists.
    static void AutoLoad(bool);
    // Loads the transition players with the pair of entries the transition
    // views show (automix/transitionplayers.cpp), then their roles
    // (UpdTransPlay(6)); a player is reloaded only when its entry is another
    // object. Nothing to load until the main window exists.
    static void CheckLoadTransitionPlayers(std::int64_t);

    // The main window's layout pass (ui/main/layout/layoutpass.cpp) on
    // Globals::mainWindow: every visible control placed anew from the current
    // tab, the window size and the full-screen state. reloadLists also
    // reloads the lists that depend on the tab; fromDrag is 1 from a drag on
    // the canvas (it runs even while the mouse is held); measuredHeight is
    // the device stack's height a first pass measured, 0 for none, -1 to
    // measure and run again. Every call is counted in UpdUICount.
    inline static std::int64_t UpdUICount = 0;
    static void UpdUI(bool reloadLists, std::int64_t fromDrag, std::int64_t measuredHeight);
    // Whether the user hid the control by the pointer: its scid is in the
    // hidden set of panel hiding (ui/main/layout/panelhiding.h). False for none.
    static bool updUItestifhidden(const platform::Ref<sc>& control);

    // The bars above the collapsible devices (mawcollapse.cpp): a pool of 36
    // made once, 1024 x 18, handed out by the layout pass in order.
    std::vector<platform::Ref<CollapseDevicesc>> CollapseDevice;
    void CollapseDeviceCreate();
    // The collapse fades of the periodic pass: each bar's entry in the fade
    // dictionary falls by 0.05 (not below 0) and its arrows show it.
    void FastTimer_CollapseFades();
    // The prelisten deck; nothing until the main window builds it.
    inline static platform::Ref<ppla>& PreviewPlayer = mainwindow::PreviewPlayer;

    // The slow periodic pass (scheduler/slowpass.cpp), the action of
    // SlowTimer: its steps in their fixed order (see the slow pass's section
    // below). A failure at a step ends the pass and reaches the caller.
    void SlowTimer_Action();
    // The window mouse listener, whose events the window handles.
    platform::Ref<carbevModv> mouslisten;

    // The load of a list menu or drop target onto on-screen deck 0 (left) or
    // 1 (right) (deck/deckload.cpp): in manual mixing a copy of the entry
    // goes through LoadTrackAsUser; in semi or automatic mixing nothing is
    // loaded, the entry joins the main playlist at the deck's row.
    void DeckSongLoad(std::int64_t deck, const platform::Ref<plit>& entry);
    // The user's load onto main player 0 or 1: an entry holding a list tries
    // its items in turn (true whatever loads); in semi or automatic mixing a
    // failed load drops the deck's main-playlist entry and reloads the
    // decks, a load while the now-playing deck is empty makes this deck the
    // now-playing one. Every request is told to the window's watcher
    // (window/mawwatch.h).
    bool LoadTrackAsUser(std::int64_t player, const platform::Ref<plit>& entry);

    // ---- Letting go of audio, and the window at rest (deck/clearaudio.cpp) --
    // Unloads main deck 0 or 1 and brings its views back to the empty
    // state; a deck that holds nothing is left alone, views and all. The
    // flag goes on to ppla::Reset.
    void ClearDeck(std::int64_t deck, bool flag);
    // Every player of the window lets go of its file: the main decks, the
    // transition previews, the prelisten and editor players, the sampler
    // editor's preview player and the players of decks C to G.
    void PreparetoCloseCleanAudio();
    // The window's periodic timer, repeating every 39 ms while the program
    // is in use and every 390 ms while it rests.
    platform::Ref<timertimer> mactimer;
    platform::Ref<platform::Timer> resumetimerp;
    // The window's three worker threads, stopped while the program rests:
    // the script queue, the sampler editor's source view updates and the
    // watch of the iTunes library file.
    platform::Ref<blankthread> iTunesScripts;
    platform::Ref<blankthread> ProcessThread;
    platform::Ref<blankthread> rtThread;
    // ---- The worker threads' bodies and the resume timer (scheduler/threads/) --
    // Gives rtThread and ProcessThread their bodies and the resume timer its
    // action, for those the window has.
    void WireWorkerThreads();
    // The bodies run cycle after cycle until `cancelled` is found set at a
    // cycle's end; they hold the window only between two yield points and
    // end when it is gone. rtThread: while the iTunes library is in use and
    // its reader has a file and no read pass waits (IsUpdated), the reader
    // reads a changed library file; then a pause of one second.
    static void rtThread_Run(blankthread& sender, const platform::WeakRef<maw>& owner);
    // ProcessThread: goes on with the load of the sampler editor's source
    // view; while frames remain it posts the view's redraw to the main
    // thread at the first cycle and then more than 60 ticks apart, else it
    // pauses 100 ms.
    static void ProcessThread_Run(blankthread& sender, const platform::WeakRef<maw>& owner);
    // Every 500 ms while on: a stopped ProcessThread is started again, with
    // the canvas's drawing lock cleared first.
    void resumetimer_Action(platform::Timer& sender);

    // Pointer input of the main window (kind: 0 move, 1 press, 2 release,
    // 3 drag; modifiers of a press: 0x100 Command, 0x200 Shift): stamps
    // lastmousedowntime and records it in the host canvas's input queue.
    void HandleWinMouse(std::int64_t x, std::int64_t y, std::int64_t kind, bool right, std::int64_t modifiers = 0);
    // Presses and wheel turns on the window itself, in window coordinates
    // (ui/main/layout/mouseevents.cpp). A contextual click right of and
    // below a canvas stored smaller than 400 x 200 gives it 600 x 500 and
    // lays the window out; the window never takes the press (false). The
    // wheel goes to the canvas at the same point.
    bool Event_mousedown(std::int64_t x, std::int64_t y, bool contextual);
    bool Event_mousewheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY);

    // ---- The auto-pause panel, device "Pauser Mouse" (mawpausermouse.cpp) --
    // Makes the panel into playbackOptions::ppausermouse and constructs it,
    // then adds it to the canvas, hidden, and marks it as a device: for a
    // window built without its construction.
    void BuildPauserMouse();
    // The first step of every fast pass: the auto-pause cycle.
    void FastTimer_PauserMouse();

    // ---- The tap panel (mawtapcounter.cpp) -----------------------------
    // Makes the tap panel (mawra::tapcounter) and adds it to the canvas
    // below the controls it holds, where it stays until the layout pass
    // places it.
    void BuildTapCounter();
    // The key actions "BPM tap" (a tap at the key-down time bpmtap1), "BPM
    // save to Left", "BPM save to Right" and "BPM save to List"; whether the
    // name was one of them.
    bool TapCounterKeyAction(const QString& action);
    // The microsecond time stamp of the last key-down.
    double bpmtap1 = 0;

    // Quitting (mawclose.cpp): the first step before the settings are
    // written, the second once the sound systems are down. The window has
    // no timers, threads or decks of its own yet, so neither has work.
    void PrepareToClosef();
    void PrepareToClose();
    // Steps the control that has the focus on the main canvas
    // (mawcontrolvalue.cpp): a tempo slider by -step of its own steps, paced
    // by Module1::pitchcticks_keyb; knobs, live controls and sliders by
    // 0.025 x step of their value. Nothing for no focus or another control.
    void SetControlValue(double step);

    // ---- The iTunes library file (library/mawituneslibrary.cpp) -----------------
    // While the iTunes library is a source and the reader has a file: a full
    // reload taken in at once, then the library list and the source list
    // shown anew and the layout pass run.
    void RefreshLibrary();
    // While the iTunes library is a source, the reader has a file and no
    // finished pass waits: a pass when the file changed, left for the
    // once-a-second tasks to take in.
    void DoSync();

    // ---- Named actions run at once (menus/actionbuffer.cpp) ----------------
    // The command a finished dialog or window posts, picked by its name as a
    // whole, letter case aside, and carried out inside the call; "export
    // list" is queued on MainThreadTimer1 instead (100 ms). The commands
    // that carry a confirmation in value 0 do nothing without it. Any other
    // name does nothing.
    void ActionBuffer(const ActionContainer& action);
    // The shared dialogs' answers, for DrawnWindows::actionBuffer: the
    // action goes to the main window's ActionBuffer while there is one.
    static void DialogAnswer(const ActionContainer& action);

    // ---- The main playlist (automix/mainplaylist.cpp) -------------------------
    // The now-playing deck was set (changed or not): the main playlist drops
    // the special rows before its first song in real-time list mode, its
    // transitions are recomputed a second later, the deck letters redraw and
    // the on-screen decks are bound anew. Nothing but the count before the
    // window is constructed. Counted in NowPlayingChangedCount.
    inline static std::int64_t NowPlayingChangedCount = 0;
    static void NowPlayingChanged();

    // ---- The automatic mix (automix/playlistcontrol.cpp), microphone and
    // talk-over (deck/mictalkover.cpp)
    // Starts the playlist: manual mixing switches to automatic, the start
    // time is taken, and a playing main deck (deck 0 first) becomes the
    // now-playing deck, else the now-playing deck starts.
    static void StartPlaylist();
    // Stops the playlist while it runs (kind 2 also when it does not): both
    // main decks stop and cue, deck 0 becomes the now-playing deck with the
    // crossfader on it and the decks are loaded again; in manual mixing
    // (kind 2 only) both decks are cleared. Kind 1 and the real-time list
    // keep the position; otherwise the list goes back to its top for kind
    // 2, with "after playlist stop" 0, or with 2 on a right-click.
    static void StopPlaylist(bool rightClick, std::int64_t kind);
    // Switches the microphone on or off and lights the main controls' mic
    // button by the result; unless linked (the talk-over switching it) and
    // while microphone and talk-over are linked, talk-over follows.
    static void ToggleMic(bool linked);
    // Switches talk-over at the talk-over amount and lights the talk-over
    // button; while linked, the microphone follows. A missing main controls
    // panel raises, in both (deck/mictalkover.cpp).
    static void ToggleTalkOver();
    // Switches the microphone and sets talk-over to its new state, linked or
    // not; both buttons show the result.
    static void togglebothmicandtalkover();
    // The player's last automatic-mix gain (0 without an engine player)
    // scaled by the crossfader's cut of its side: player 0 is the left side,
    // any other the right; each side is whole up to the middle.
    static double DeckActualVolume(std::int64_t player);

    // ---- Deck commands of the deck panels (deck/deckcommands.cpp) ---------
    // On the player on-screen deck 0 or 1 shows: leaves an active loop the
    // position lies in, then stops the player when it plays, else plays it.
    static void PlayTrack(std::int64_t slot);
    // The deck panel's open-file load onto main player 0 or 1: in manual
    // mixing LoadTrackAsUser; in semi or automatic mixing the entry joins
    // the main playlist at the deck's row (false when the now-playing deck
    // plays on and the entry would land above it).
    bool LoadTrackAsUserT(std::int64_t player, const platform::Ref<plit>& entry);
    // A drop on on-screen deck slot, landing on the control named target
    // (deck/deckdrops.cpp): in semi or automatic mixing the first entry
    // joins the main playlist at the deck's row, the playing deck it lands
    // on cleared first unless protected; in manual mixing, unless the drag
    // came from the target itself, a copy of the first entry is loaded.
    void LoadToDeckFromDrag(std::int64_t slot, const platform::Ref<InternalDragItem>& item, const QString& target);
    // Moves the pitch slider of the deck panel that shows the player by the
    // steps; nothing when neither on-screen deck shows it.
    static void PitchAdjust(std::int64_t player, double steps);
    // The stored BPM of the player on-screen deck slot shows, not scaled by
    // tempo, and a time in seconds moved to that deck's nearest beat; the
    // time stays as it is while the BPM is not positive (deck/beatgrid.cpp).
    static double PlayerBPM(std::int64_t slot);
    static double SyncToTempo(std::int64_t slot, double time);
    // The save-cue-point buttons of on-screen decks 0 and 1: the eject
    // button's pictures with the save-cue-point icon; a click stores the
    // position of the player the deck shows as its entry's start point,
    // moving an active loop's start along (deck/savecuepoint.cpp).
    void SaveCuePointButtonWD_openevent(const platform::Ref<basicbuttonsc>& button);
    void SaveCuePointButtonWD_action(const platform::Ref<basicbuttonsc>& button, std::int64_t index);

    // ---- The default transition (mawdefaultfade.cpp) --------------------
    // Makes the template the default transition and recomputes the main
    // playlist's transitions from it. Unless skipQuestion, a playlist with
    // transitions the user edited asks whether those are replaced too ("No"
    // keeps them); otherwise every transition is replaced.
    static void SetDefaultFade(const platform::Ref<fadtem>& templ, bool skipQuestion);

    // ---- The decks' BPM read-outs (mawbpmdisplay.cpp) ----------------------
    // For on-screen deck 0, then 1: the deck's output BPM (0 without content
    // or BPM) into the mixer's BPM display of that deck, then what that
    // display holds into the master adjust panel's.
    static void UpdateBPMDisplay();

    // ---- Library panel actions (library/mawlibraryactions.cpp) ------------------
    // New entries for the library list's selected rows (every row with all
    // 1; a row holding a playlist stands for its entries) go to the list the
    // playlist panel shows: at the end (position 0), in front of its last row
    // (-1) or at the top (1), never above its locked rows. With edit 1 the
    // transition view then shows the transition at the first added entry
    // (the first transition for the top), counted from the list's start
    // row. Nothing while the library list has no focus or nothing to add;
    // a playlist panel host that holds no song list raises the
    // missing-object failure.
    static void AddFromLibraryToLivePlaylist(std::int64_t position, std::int64_t all, std::int64_t edit);
    // The tag editor on the library list's selection (library/mawedittags.cpp):
    // one selected row opens it for that row's entry, several for all of them
    // in row order, none opens nothing. It stands where it stood last, held
    // within the main window's size, or the first time centred over the
    // library list, at least 80 pixels above the screen's bottom; the place
    // is stored in Globals::tageditwinleft and tageditwintop. With onlyReload
    // and one selected row the open editor only shows that row's entry (its
    // Previous and Next). A missing library list or host raises the
    // missing-object failure.
    static void EditTags(bool onlyReload);
    // The keyboard focus goes from the library list to the main playlist and
    // back; with neither focused, to the one of them that had it last
    // (LastFocus), else to the main playlist (library/search/listfocus.cpp).
    static void ActivateLibraryPlaylist();

    // ---- Adding and moving songs between lists (library/adding/playlistadding.cpp)
    // New entries of the songs of the source list's selected rows, in row
    // order, go to the playlist: through the target list when it shows the
    // playlist (at its end, or with top 1 as one block at row 0 with the
    // list scrolled to its top), else into the playlist itself (appended,
    // or before its first entry, in row order). The target list is
    // redrawn. Nothing without a playlist; a missing source or target list
    // raises the missing-object failure.
    static void AddToPlaylist(const platform::Ref<plitli>& playlist, const platform::Ref<songListsc>& source,
                              const platform::Ref<songListsc>& target, std::int64_t top);
    // Moves the selected entries between the main playlist and Requests, by
    // the list the playlist panel shows (library/search/listfocus.cpp).
    static void MoveBetweenRequestsAndPlaylist();

    // The song list that last got the keyboard focus.
    inline static platform::Ref<songListsc> LastFocus;

    // ---- List actions from keys (listcommands/listkeys.cpp) ---------------------------
    // The handler of the named list actions that keys and MIDI buttons fire
    // ("Lists: ..."): shortcuts of the list groups (13, 14, 15, 18, 22) move,
    // search, sort and add in the lists; any other group does nothing. The
    // last action handed over is kept (name and shortcut), whatever its group.
    void MlistKeyb(const QString& name, const platform::Ref<KeyShortcutContainer>& key);
    QString MlistKeybName;
    platform::Ref<KeyShortcutContainer> MlistKeybKey;

    // ---- The library search (library/search/searchmethod.cpp) -------------
    // Searches the library with the text, or with the library search
    // field's text when the text is empty, opening or closing search tabs
    // by the settings; every search run is told to the window's watcher
    // (window/mawwatch.h) with the text and mode it uses.
    void SearchMethod(const QString& text, std::int64_t mode);
    // While true, typing in the search field records nothing and the search
    // does nothing.
    bool DontDoSearch = false;
    // The four song lists take their column sets from the current tab anew;
    // headings and lists are redrawn (library/search/listmetrics.cpp).
    void LoadHeadings();

    // ---- The file-browser locations list (library/mawlocations.cpp) ------
    // Fills the locations list with one row per stored location, none
    // selected.
    static void LoadLocations();
    // Shows the library panel's locations list while the library list shows
    // a file-browser folder listing and hides it otherwise; the layout pass
    // runs only when that changes.
    static void Updatelocations();
    // The window's lists take the list text settings and row heights, the
    // song lists the current tab's column sets fitted to their widths
    // (library/search/listmetrics.cpp).
    static void Updatecolumns();

    // ---- The playlist autosave check (library/adding/autosave.cpp) -------
    // Run when the playlist source list leaves a playlist (which is not
    // used): with "autosave playlists" at 1 (the default) and more than
    // 10800 ticks (3 minutes) since the last write, the playlists changed
    // lately are written; with the setting off nothing happens, the stamp
    // included.
    void CheckAutoSavePlaylists(const platform::Ref<plitli>& playlist);
    // ---- The window object and its life (ui/main/window/) ----------------
    // The one main window: made on first use with its platform window laid
    // out and its named controls created, then kept in Globals::mainWindow;
    // the same window afterwards.
    static platform::Ref<maw> Instance();
    // The platform window's initial properties and its menu bar
    // (mawobject.cpp): 1020 by 724 asked for, at least 1024 by 600, at most
    // 20000 by 32000, titled "Zembrio", hidden. Makes the platform window.
    void Layout();
    // The 42 named controls (54 objects), in their order of creation: the
    // first half objects 1 to 30, the second 31 to 54 (mawcontrols.cpp).
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    // The design sizes Layout gave the window (the platform keeps the shown
    // size within the limits).
    std::int64_t designWidth = 0;
    std::int64_t designHeight = 0;

    // True once Construct has completed its last step; never set back.
    bool Constructed = false;
    // True once PrepareToClose has run.
    bool closedDown = false;
    // 1 from creation until ShowGrophics: the layout pass does nothing.
    std::int64_t locksetinterface = 1;
    std::int64_t lastCheckAutoSavePlaylists = 0;

    // ---- Placement of the interface devices by name (ui/main/placement/) --
    // Probes (mode 3) or places (mode 0; 2 and others without the pass's own
    // rules) the named device at the running top and moves the top down by
    // what it placed; variant 100 when the transition editor places its
    // sample and effects devices. See placebyname.cpp.
    bool UpdUIAddDev(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    // Places one control, or two side by side, by the common placement rules.
    void UpdUIAddDevM(std::int64_t& top, const platform::Ref<sc>& first, const platform::Ref<sc>& second);
    // The device branches, each for the names of its group; the same
    // arguments as UpdUIAddDev, with the name after the "Smaller" exchange.
    bool UpdUIAddDevMainDeck(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevSmallDecks(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevDeckRows(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevDeckPair(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevPanels(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevEditorPlayer(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevExtraDeck(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevTransition(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevWaveforms(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevChains(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevSubTabs(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevSampler(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevEffects(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);
    bool UpdUIAddDevSingle(const QString& name, std::int64_t& top, std::int64_t mode, std::int64_t variant);

    // ---- Steps of the layout pass (ui/main/layout/) ------------------------
    // The device column and the box groups: the short-window adaptation of
    // the tab's boxes, the column's left edge and the stack's top, the box
    // groups with the centring of the column, the space beside the devices.
    void UpdUIShortWindow(mawLayoutPass& pass);
    void UpdUIDeviceColumn(mawLayoutPass& pass);
    void UpdUIBoxGroups(mawLayoutPass& pass);
    void UpdUISpaceBeside(mawLayoutPass& pass);
    // The list boxes beside or below the devices, with the resize handles.
    void UpdUIListBoxes(mawLayoutPass& pass);
    // The library panels fitted to their boxes and the drag anchors rebuilt.
    void UpdUIRefreshLibraryPanels(mawLayoutPass& pass);
    // One run of the layout pass on this window, and its own steps: the rows
    // at the top (false: no current tab, drawing stays locked); the device
    // walk's preparation and the walk over the tab's devices, each under its
    // collapse handle in a collapsible tab (devicewalk.cpp); the completion:
    // side artwork, list boxes, library panels, mixer cue controls, status
    // bars, and the canvas drawn again (completion.cpp).
    void UpdUIRun(bool reloadLists, std::int64_t fromDrag, std::int64_t measuredHeight);
    bool UpdUIHeader(mawLayoutPass& pass);
    void UpdUIPrepareWalk(mawLayoutPass& pass);
    void UpdUIDeviceWalk(mawLayoutPass& pass);
    void UpdUISideArtwork(mawLayoutPass& pass);
    void UpdUIComplete(mawLayoutPass& pass);
    // Runs of the pass that got past the lock and the deferral, and runs that
    // completed (a first run that hands over to a second completes none).
    std::int64_t UpdUIPassesStarted = 0;
    std::int64_t UpdUIPassesCompleted = 0;
    // Whether the tab switched on a part of the library box that filters the
    // library list since the previous pass; on the way it carries out what
    // a change of the tab's options asks (validity.cpp).
    bool updUIValid();
    // Marks the window's fixed set of device panels as interface devices,
    // in a fixed order; the last step of the canvas's adders event. A panel
    // missing on the way raises and leaves the rest unmarked
    // (devicemarking.cpp).
    void Set_as_UIDevices();

    // Working values of the layout pass and its resize handles.
    std::int64_t colcount = 0;
    std::int64_t devtabind = 0;
    std::int64_t tabl = 0;
    std::int64_t updui_prehei = 0;
    std::int64_t updui_rh = 0;
    QStringList used;
    platform::Ref<TabClass> lasttabval;
    platform::Ref<TabClass> LastValidTab;
    // -1: the handle is absent.
    std::array<std::int64_t, 3> ResizeHandleIndex{-1, -1, -1};
    std::array<std::int64_t, 3> ResizeHandleLeft{};
    std::array<std::int64_t, 3> ResizeHandleTop{};
    std::array<std::int64_t, 3> ResizeHandleHeight{};
    std::array<std::int64_t, 3> ResizeHandleStartWidth{};
    std::array<std::int64_t, 3> ResizeHandleDirection{};
    std::array<bool, 3> ResizeHandleVert{};
    std::int64_t resizestartindex = -1;
    std::int64_t startval = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;

    // Scheduler state.
    std::int64_t ProcessThreadTimerCount = 0;
    std::int64_t ProcessThreadTimerticks = 0;
    std::int64_t timer3secticks = 0;
    std::int64_t lastdailyplaylogticks = 0;
    std::int64_t lastitunespushticks = 0;
    bool AddFolderThreadRefresh = false;
    platform::Ref<Pocture> SelectedArtwork;
    std::array<std::int64_t, 3> cuebuttontimer{};
    std::int64_t editorcuebuttontimer = 0;
    platform::Ref<windowm> forewindowset;
    std::int64_t forewindowset_ticks = 0;
    bool IsProtectedCheck = false;
    std::int64_t ProtectedTicks = 0;
    // True while the automix buttons show the start icon, which the panel
    // builds them with; false while they show the stop icon.
    bool lastsetstopicon = true;
    std::int64_t resamplechangedticks = 0;
    std::array<std::int64_t, 3> FadeStart{};
    std::array<double, 3> FadeStartValue{};

    // Decks, lists and library.
    std::array<std::int64_t, 3> CueEditIndex{};
    std::array<bool, 3> WaitingBPMSaveToFile{};
    std::array<platform::Ref<Pocture>, 3> OriginalArtValue;
    std::array<platform::Ref<zembrioartworkitem>, 2> originalartitem;
    double PlaylistElapsed = 0;
    std::int64_t lastnowplaying = 0;
    std::int64_t UpdTransPlaym = 0;
    double TempLastCrossfadervalue = 0;
    std::vector<platform::Ref<platform::FolderItem>> threadbasefolders;
    bool ScanArtworkUpdateInterface = false;

    // ---- The named controls (mawcontrols.cpp) ------------------------
    // Single controls are their own accessors; control arrays answer
    // nothing for an index without an element.
    platform::Ref<IdleTimer> SlowTimer;
    platform::Ref<IdleTimer> FastTimer;
    platform::Ref<mawPreferences> mawPrefs;
    platform::Ref<IdleTimer> MIDITIMER;
    mawControlArray<timedisplaysc, 1> remtimefieldSet;
    platform::Ref<timedisplaysc> remtimefield(std::int64_t index) const { return remtimefieldSet(index); }
    platform::Ref<plisterScrollBarsc> PlaylistScrollbar;
    platform::Ref<labelsc> subtimefield1;
    platform::Ref<EditorDisplayClasssc> EditorDisplay;
    mawControlArray<VertMiniLedSlidersc, 2> SpectrumDisplay;
    platform::Ref<AddToLibraryThread> AddFolderThread;
    mawControlArray<basicbuttonsc, 2> SaveCuePointButtonWD;
    platform::Ref<basicbuttonsc> Transitionoutbutton;
    platform::Ref<basicbuttonsc> Transitioninbutton;
    platform::Ref<genbutsc> movebutton;
    platform::Ref<DWindowBar> Bar;
    mawControlArray<DeckArt, 2> DeckArtDrop;
    mawControlArray<deckletterdisplay, 2> deckletter;
    mawControlArray<scContainer, 3> EffectsBottom;
    platform::Ref<basicbuttonsc> EditorSaveCuePointButton;
    platform::Ref<offsetplaybackgroundsc> OffsetPlayBackground;
    mawControlArray<DualAdjustsc, 2> DualAdjustBackground;
    mawControlArray<MainTabPanelsc, 2> devicetabpanel;
    platform::Ref<MainThreadTimer> MainThreadTimer1;
    mawControlArray<wavec, 2> entwa;
    // Every object CreateControls made, in creation order (1 to 54): the
    // window's registered controls, by name and element index.
    struct RegisteredControl {
        QString name;
        std::int64_t index = -1;
        platform::Ref<platform::Object> control;
    };
    std::vector<RegisteredControl> registeredControls;
    // The registered control of the name and element index (-1 for a single
    // control); nothing when there is none.
    platform::Ref<platform::Object> controlNamed(const QString& name, std::int64_t index = -1) const;

    // ---- Window events (mawevents.cpp) ---------------------------------
    // The window's answers to its platform window's events; the platform
    // window (ui/main/window/mawwindow.h) forwards each one here.
    void Event_Open();
    void Event_activate();
    void Event_deactivate();
    // True refuses the close: a user's close asks the application to quit.
    bool Event_cancelClose(bool appQuitting);
    void Event_EnableMenuItems();
    void Event_Maximize();
    void Event_Minimize();
    void Event_Restore();
    void Event_Moved();
    void Event_Resizing();
    void Event_Resized();
    void Event_Paint();
    // The Edit menu's three handlers, bound to the main window given.
    void AddMenuHandlers(const platform::Ref<windowm>& target);

    // ---- Handlers of the controls' events owned by the saved state -------
    void mawPrefs_Done();
    void mawPrefs_Putmaw(const platform::Ref<pprefFile>& file);
    void mawPrefs_GetmawState(const platform::Ref<pprefFile>& file);
    // ---- Handlers of the controls' events owned by the canvas ------------
    // Spectrum background element index: puts its spectrum display into it.
    bool SpectrumBackground_adders(std::int64_t index);
    void SpectrumBackground_DropObject(std::int64_t index, const platform::Ref<InternalDragItem>& item);
    void SpectrumDisplay_GetSpectrum(std::int64_t index, std::vector<double>& values);
    // ---- Handlers of the small panel controls (ui/main/layout/smallpanels.cpp)
    // The effect chain panel's index in the window's control array.
    std::int64_t effChainp_GetMyIndex(const platform::Ref<effChainpDisplayClass>& panel);
    // The deck letter picture to show on the display's on-screen deck: 2
    // while an automatic mix runs with the main playlist's navigator moved
    // on, otherwise the player the deck shows.
    std::int64_t deckletter_GetLetter(const platform::Ref<deckletterdisplay>& display);
    // The effect device's closing strip takes the skin picture "ef_bottom".
    void EffectsBottom_Open(const platform::Ref<scContainer>& bar);
    void movebutton_MouseDown(std::int64_t x, std::int64_t y);
    // The label's open event: its text size becomes 10.
    void subtimefield1_Open();
    // Does nothing: a drop on the editor's wave view is not taken.
    void EditorWave_DropObject(const platform::Ref<InternalDragItem>& item);

    // ---- Construction stages (ui/main/assembly/) -------------------------
    // The window step Construct runs first (mawwindow.cpp): the window
    // hidden, off every screen (left edge 7000), in skin colour 17, titled
    // "Zembrio", with the host canvas interf filling it and the drawn menu
    // bar across its top; the first stage fills the bar.
    void ConstructWindow();
    // Gives the canvas a background picture of its current size in the
    // window background colour, when the one it has is of another size;
    // the layout pass asks for it first, so a resized window has no stale
    // pixels beyond the old background's edges.
    void FitCanvasBackground();
    // A plain main controls container with the fade selector below the menu
    // bar, for a window built without its assembly.
    void BuildMainControls();
    // The four stages, in order: the assembly, deck wiring, sampler panels
    // and alternative decks; the transition-sample, composition and
    // tempo-modifier panels; the loop panels, collapse bars, lists and deck
    // players; the last stage, which ends with Constructed true.
    void ConstructStage1();
    void ConstructStage2();
    void ConstructStage3();
    void ConstructStage4();
    // Hides every panel on the canvas but the menu bar until the layout pass
    // places them (mawconstruct.cpp).
    void HidePanelsUntilPlaced();
    // The interface refresh hook, installed by the last stage and removed at
    // shutdown or when a construction stage fails.
    void InstallRefreshHook();
    static void RemoveRefreshHook();
    // The main window's answers to the model's requests and the transition
    // view's previewed transition (ui/main/assembly/modelrequests.cpp),
    // installed at the program's start.
    static void InstallModelRequests();

    // ---- The refresh hook's owners (ui/main/assembly/mawrefreshhook.cpp) --
    // The interface's part of a mix-mode change the setter announced
    // (automix/mixmodeswitch.cpp): the main list, the playlist clock, the
    // now-playing deck, the crossfader, the transition views, the mode
    // buttons, the filter modes, the automatic loading, the layout and the
    // prelisten chains follow the new mode; the setter keeps the mode it
    // left (Globals::PreviousMixMode) for the steps that compare. A missing
    // panel raises and leaves the remaining steps undone. Each one is told
    // to the window's watcher (window/mawwatch.h).
    void MixModeSwitch();
    // The main decks' equalisers brought in line: the treble, mid, bass and
    // gain knobs of mixer channel 0 go onto channel 1, or the other way
    // when only main player 1 plays outside an automatic mix on player 1
    // (deck/eqsync.cpp). The main list follows the real-time auto list
    // option through UpdateRealtimeAutolist (library/adding/).
    void SyncEQsInitial();

    // ---- The on-screen deck binding's calls (ui/main/registry/) ------------
    // Shows the artwork kept for main player 0, 1 or 2 on the deck artwork
    // square and the deck panel's mini artwork of the slot that shows it;
    // nothing for a player on no slot (deck/deckartwork.cpp). Each request
    // is recorded in order.
    void UpdateArt(std::int64_t player);
    std::vector<std::int64_t> UpdateArtRequests;
    // ---- The canvas: device registration, grips, spectrum and effect panels
    // (ui/main/canvas/) -------------------------------------------------------
    // The canvas's adders event: registers every device of the window on
    // the canvas in a fixed order, then the composition editors' devices,
    // then marks the interface devices; false. A device missing at its step
    // raises (missing object, index out of range) and stops the
    // registration there. Answered only while the window's construction
    // builds its canvas (registeringDevices).
    bool interf_adders();
    bool registeringDevices = false;
    // The canvas's open event: files of any type dragged onto it are taken
    // as file drops.
    void interf_Open();
    // A press over the open note window goes to the note window; whether it
    // took the press.
    bool interf_mousedownfalse(std::int64_t x, std::int64_t y);
    // A press on one of the window's grips records the grip drag and takes
    // the press; false lets the canvas route it to its controls.
    bool interf_mousedown(std::int64_t x, std::int64_t y);
    // The splitter cursor over a grip, the default pointer back off it.
    void interf_mousemove(std::int64_t x, std::int64_t y);
    // Continues a grip drag: the new size into the current tab, then the
    // layout pass.
    void interf_mousedrag(std::int64_t x, std::int64_t y);
    // Places the panels of an effect chain (or of the two deck chains side
    // by side) in rows of two columns from (left, top); the rows' height.
    std::int64_t interf_AddEffectsEvent(std::int64_t position, std::int64_t left, std::int64_t top,
                                        std::int64_t chainSlot, std::int64_t chainIndex);
    // Places one effect unit and, to its right, the second one (or a blank
    // one); their height without the interface zoom.
    std::int64_t interf_AddEffectUnitEvent(const platform::Ref<effe>& first, std::int64_t left, std::int64_t top,
                                           const platform::Ref<effe>& second);

    // ---- Deck loads, clearing, play and cue, drops on decks and deck artwork (ui/main/deck/)
    // (declarations of this group)
    // The automatic mix's load onto main player 0 or 1: ZembrioLoadTrack and
    // nothing else (deck/deckload.cpp).
    bool LoadTrack(std::int64_t deck, const platform::Ref<plit>& entry);
    // ZembrioLoadTrackInternal's code 0.
    bool ZembrioLoadTrack(std::int64_t deck, const platform::Ref<plit>& entry);
    // The common load steps; the codes:
    enum LoadResult : std::int64_t { LoadDone = 0, LoadNoEntry = 1, LoadNotLoaded = 2, LoadRefused = 3 };
    // A protected deck refuses (3) untouched; otherwise the deck is cleared,
    // no entry gives 1, and the file step's code follows.
    std::int64_t ZembrioLoadTrackInternal(std::int64_t deck, const platform::Ref<plit>& entry);
    // Resolves the entry's file and opens it on the deck: 2 when the other
    // main deck holds this very entry object or nothing could be opened, 0
    // when the deck holds it, cued, with its views and artwork.
    std::int64_t ZembrioLoadTrackFile(std::int64_t deck, const platform::Ref<plit>& entry);
    // The deck refuses loads and user ejects: "protectactivedeck" is on and
    // its player plays.
    static bool ProtectCheck(std::int64_t deck);
    // Semi or automatic mixing with the now-playing deck playing.
    static bool ProtectedModeActive();
    // The clear before a user's load (deck/clearaudio.cpp): nothing on a
    // protected deck; in semi or automatic mixing the crossfader goes to its
    // centre when the other deck is not playing, and clearing the other deck
    // drops the main playlist's second entry.
    void ClearDeckBeforeLoadUser(std::int64_t deck);
    // The user's eject: as above, and the main playlist follows: the other
    // deck's entry (second) or the now-playing deck's (first) goes and the
    // decks are reloaded; ejecting the now-playing deck hands the mix to
    // the other deck when that holds a track.
    void ClearDeckUser(std::int64_t deck);
    // Cues the player on-screen deck 0 or 1 shows (deck/deckcommands.cpp).
    static void CueTrack(std::int64_t slot, bool flag);
    // The deck waveform views' events (deck/deckdrops.cpp): a drop loads
    // through LoadToDeckFromDrag with the target "wave" and the view's
    // index; a dragged position (seconds) goes to the time displays of the
    // slot's deck panel and to its wave-deck display.
    void entwa_DropObject(const platform::Ref<wavec>& wave, const platform::Ref<InternalDragItem>& item);
    void entwa_PositionChange(const platform::Ref<wavec>& wave, double position, bool flag);
    // Connects the two events of the deck waveform views to the handlers
    // above; the window's control creation calls it.
    void ConnectDeckWaveViews();
    // The artwork picture of main player 0 or 1 (deck/deckartwork.cpp),
    // stored and shown; another player index raises OutOfRangeException.
    // The item (originalartitem) is set first, so both controls get the
    // matching pair.
    void OriginalArt(std::int64_t player, const platform::Ref<Pocture>& picture);

    // ---- The automatic mix's sequencing, the next song and the transition players (ui/main/automix/)
    // (declarations of this group)
    // Clears main deck 0 or 1 and loads the entry that belongs on it: the
    // current entry on the now-playing deck, the next on the other deck;
    // nothing when no such entry is left. A failing entry is tried at most
    // twice, the other threads let run between (automix/autoload.cpp).
    void LoadNextTrack(std::int64_t deck);
    // Moves the main playlist past the entry of main deck 0 or 1: past the
    // current entry for the now-playing deck, the second row removed for the
    // other deck; false for an empty list.
    static bool NextItem(std::int64_t deck);
    // Makes the deck the now-playing deck; the second also moves the
    // crossfader fully to it.
    static void SetNowPlaying(std::int64_t deck);
    static void SetDecktoAutomixAudible(std::int64_t deck);

    // ---- The hand-over, mix-mode switching and the now-playing displays (ui/main/automix/)
    // (declarations of this group)
    // The main window's side of an automatic hand-over the engine finished
    // (automix/handover.cpp): the outgoing deck is cleared (or parked at a
    // fade-out pause), a recording or export ends with the list or at an
    // automated pause, the main playlist moves on, the incoming deck becomes
    // the now-playing deck, the next entry loads onto the freed deck, the
    // crossfader follows and the next transition is armed. Nothing when the
    // engine reports no finished transition. Drawing of the canvas and the
    // export render are held meanwhile and released on every exit, also
    // when a step fails; the failure goes on to the caller.
    void CheckTransitionDone();
    // In manual mixing, the now-playing deck from what plays: the one deck
    // that plays, else the crossfader's side (exactly the middle is deck 0);
    // nothing in the automatic modes (automix/mainplaylist.cpp).
    static void UpdateNowPlaying();
    // Leaving manual mixing, or a hand change of the now-playing deck: the
    // main playlist's selection is cleared; in the automatic modes the
    // now-playing deck's entry goes to the head of the automatic part
    // (rTopRow), the other deck's right after it, each unless that row
    // already holds that very entry (library/adding/placeloadedsongs.cpp).
    static void PlaceLoadedSongsToPlaylist();

    // ---- MIDI buttons, absolute and relative controls (ui/main/midi/)
    // (declarations of this group)
    // Binds MIDITIMER's action and MidiInput's four events to the handlers
    // below; the window's control creation calls it.
    void BindMidiHandlers();
    // The MIDI poll, once per scheduler pass while MIDI input goes to the
    // main window: reads the input devices into MidiInput's queue, has the
    // dispatcher act on every queued message in arrival order, then brings
    // the controller LEDs up to date.
    void MIDITIMER_Action(const platform::Ref<IdleTimer>& timer);
    // A MIDI button press: toggles the effect parameter bound to the press,
    // then runs the named action down the key poller's path, with the key
    // binding's auto-repeat unless noRepeat is 1.
    void MidiInput_ButtonDown(const platform::Ref<ZembrioMidi>& sender, const QString& name,
                              const platform::Ref<KeyShortcutContainer>& key, std::int64_t noRepeat);
    // A MIDI button release: ends the action's auto-repeat and runs its
    // release down the key poller's path.
    void MidiInput_ButtonUp(const platform::Ref<ZembrioMidi>& sender, const QString& name,
                            const platform::Ref<KeyShortcutContainer>& key);
    // A knob or fader position (0 to 1): sets the named mixer, deck,
    // sampler or player control to it, or puts a list at that point of its
    // length. second is -1 for knobs, 1 for key-less buttons.
    void MidiInput_Control(const platform::Ref<ZembrioMidi>& sender, const QString& name, double value,
                           double second, const platform::Ref<MidiProperty>& property);
    // An encoder or jog movement (signed): moves the named list, control,
    // search or play position by it.
    void MidiInput_InfiniteControl(const platform::Ref<ZembrioMidi>& sender, const QString& name, double value,
                                   const platform::Ref<MidiProperty>& property);

    // ---- The tick scheduler, the fast pass and the position redraw pass (ui/main/scheduler/)
    // (declarations of this group)
    // Hands mactimer's events to the handlers below and the fast pass to
    // FastTimer's Action (tickscheduler.cpp).
    void WireTimerEvents();
    // Every firing: worker threads' queued interface requests, then the
    // canvas's held-back drag.
    void mactimer_actionfast();
    // Every firing from the second on: the scheduler pass, the fast pass,
    // then the idle test and search debounce behind an 11-tick gate and the
    // once-a-second tasks behind a 61-tick gate.
    void mactimer_actionslow();
    // The slow event's own timed steps after the scheduler pass and the fast
    // pass: the 11-tick step (idle check, a typed search that is due) and the
    // once-a-second step.
    void mactimer_slowsteps();
    // The scheduler pass: at least 3 ticks after the last one that ran,
    // shortcut fades, keyboard and MIDI polls; every fifth run the slow pass
    // and then the housekeeping pass.
    void Timers();
    // The housekeeping pass (scheduler/housekeepingpass.cpp): more than 60
    // ticks apart the date renewal and the file browser's clean-up; always
    // the note window's check; more than 20 ticks apart the main playlist's
    // due transition reset and the search field's focus check; in automatic
    // mode, more than 300 ticks apart and with "playlist counter position
    // update" 1, a redraw of the main playlist.
    void Timer3sec();
    std::int64_t timer1secticks = 0;
    std::int64_t timer5secticks = 0;
    // The once-a-second tasks of the slow event, in this order, all with the
    // slow event's `now` (scheduler/onceasecond.cpp): the tapped-BPM store,
    // a finished folder add, the iTunes take-over, the daily play logs and
    // the delayed album art. A failure ends them at its step.
    void OnceASecond(std::int64_t now);
    // More than 60 ticks after the last look: a library the watch thread
    // re-read (IsUpdated) is taken in with rtThread suspended, the library
    // and source lists shown anew and row 0 of the source list blinked;
    // rtThread is resumed on every way out, a failure included.
    void OnceASecond_iTunes(std::int64_t now);
    // The library selection has rested more than 10 ticks: its first row's
    // artwork goes to the playlist source list (once per burst).
    void OnceASecond_AlbumArt();
    // Steps every running shortcut fade (mawra::FadeDirection -1 out, 1 in,
    // started at FadeStart ticks from FadeStartValue) on the volume fader of
    // its player's on-screen deck, from the time since its start; the step
    // that reaches the fade's length ends it, and a length of 0 or less ends
    // it at once at its end value (deck/shortcutfades.cpp).
    void UpdateShortcutFades();
    // The slow event's stamps: [1] the 11-tick step, [2] the once-a-second
    // step; the rest stay 0.
    std::array<std::int64_t, 12> lasttcs{};

    // ---- The fast pass (fastpass.cpp) ----------------------------------
    // One pass in its fixed order; a failure ends the pass at its step.
    void FastTimer_Action();
    // Inverted by every pass that gets past the transition-view block, which
    // runs only in passes that find it true.
    bool offbb = false;
    // Transport lamps of on-screen deck 0 or 1, the playing flags of the
    // transition editor and the offset-play panel, and the playheads of the
    // editor and the prelisten player (fastlamps.cpp).
    void FastTimer_DeckLamps(std::int64_t slot);
    void FastTimer_PreviewFlags();
    void FastTimer_Playheads();
    // Meters and spectrum (fastmeters.cpp).
    void FastTimer_EffectMeters();
    void FastTimer_Spectrum();
    void FastTimer_LimiterMeters();
    void FastTimer_CompressorMeter();
    void FastTimer_MasterMeters();
    // Every second pass: the time marks of the transition and offset-play
    // views and the mean decode progress on the view of the mix mode
    // (counted); every pass: the transition view's fade edit mode follows
    // Shift while the mouse is over it (transitionviews.cpp).
    void FastTimer_TransitionViews();
    std::int64_t transitionViewBlocks = 0;
    void FastTimer_FadeEditMode();
    // A flashed menu title goes back more than 15 ticks after its flash
    // (fastresets.cpp).
    void FastTimer_MenuUnflash(std::int64_t now);
    // One cross-fade step of the deck artwork views the current tab shows:
    // the deck panels' mini artworks, the squares at the sides.
    void FastTimer_DeckArtworkFades();
    // More than 260 ticks after its last run: the playlist source list's
    // hidden artwork comes back after more than 1200 ticks without mouse
    // movement over the list (fastresets.cpp).
    void FastTimer_ArtworkReshow(std::int64_t now);
    std::int64_t artworkhiddenticks = 0;
    // A held pitch bend of decks A, B and C to G one step on towards its
    // limit (fastresets.cpp).
    void FastTimer_PitchBends();

    // ---- The deck position redraw pass (positionpass.cpp) --------------
    // Every firing: the alternative, composition and preview views' timers,
    // then each loaded on-screen deck's panels and position displays (none
    // while one of them is held), then the mixer's two level meters.
    void mactimer_ActionFastB();

    // ---- The slow pass, the decks' track ends and the recording supervision (ui/main/scheduler/)
    // (declarations of this group)
    // What the slow pass keeps from one pass to the next: tick stamps and
    // counters, each 0 until its step first runs. slowT is the pass's own
    // tick count, read once after the settings timer.
    struct SlowPassState {
        std::int64_t cfticks = 0;
        std::int64_t pauseafterthisticks = 0;
        std::int64_t clearoldticks = 0;
        std::int64_t nicecastticks = 0;
        std::int64_t fadeselticks = 0;
        std::int64_t lastautomixbuttonblinkticks = 0;
        std::int64_t waitrecticks = 0;
        std::int64_t miditickst = 0;
    };
    SlowPassState slowpass;
    std::int64_t slowT = 0;
    // The entry steps (scheduler/slowentry.cpp): the search field's caret,
    // the foreground keeper, the sources panel's and the transition sample
    // view's slow timers, the transition-sample timers (automatic mode), the
    // settings timer, then T, the two X/Y pads, the excepted controls'
    // expiry, the limiter meters (limiter off), "always rec", the canvas's
    // over-box and the tap counter.
    void SlowTimer_Entry();
    // A window the main window brought to the front is pulled back to the
    // front while its stamp is younger than 40 ticks; then the stamp clears.
    void SlowTimer_ForegroundKeeper();
    // The playlist-changed notice, the effect chains' value fields and the
    // resample read-outs (at most every 41 ticks).
    void SlowTimer_PanelRefreshes();
    // The pause-after-current-song buttons follow the engine, at most every
    // 31 ticks of T.
    void SlowTimer_PauseAfterButtons();
    // The two main decks' decoder messages and their end of track: cued
    // back in manual mixing, started again from the entry's start when set
    // to repeat (scheduler/deckends.cpp).
    void SlowTimer_MainDeckEnds();
    // The housekeeping rows (scheduler/slowhousekeeping.cpp): the fade
    // selector, the release of unused decoded files (more than 1800 ticks),
    // the transition completion, the now-playing file (more than 60 ticks),
    // the MIDI jog time-outs, the main playlist's timed events and the fade
    // selector's redraw (more than 30 ticks of T).
    void SlowTimer_Housekeeping();
    // The recording's automatic stop once neither main deck plays, and the
    // automix and record buttons lit again at most every 61 ticks
    // (scheduler/recordingwatch.cpp).
    void SlowTimer_RecordingWatch();
    // The recorded time in the main controls' record display, at most every
    // 31 ticks; empty while nothing records.
    void SlowTimer_RecordingTime();
    // Rewrites "NowPlaying.txt" for streaming software from the now-playing
    // deck's entry (library/logs/nowplayingfile.cpp).
    void UpdateNiceCastTitle();
    // Steps of the slow pass in their order. The play-time read-outs and
    // the list play clock; the end of the transition preview; the sampler
    // editor (false ends the pass); the
    // every-fourth-pass group with the first player event pumps; the clock;
    // the automix button icon; the remaining player event pumps; the
    // prelisten players' ends; the MIDI jog time-outs; the switch of the
    // current deck; the source-list row blink and the value read-out
    // expiry; the now-playing titles; the BPM read-out and the playlist
    // backup; the play-button blink of the decks, then of the editor player.
    void SlowTimer_PlayTimes();
    void SlowTimer_PreviewEnd();
    bool SlowTimer_SamplerEditor();
    void SlowTimer_FourthPassGroup();
    void SlowTimer_Clock();
    void SlowTimer_AutomixIcon();
    void SlowTimer_PlayerPumps();
    void SlowTimer_PrelistenEnds();
    void SlowTimer_MidiTimeouts();
    // The hand change of the now-playing deck (scheduler/currentdeckswitch.cpp):
    // by "auto clear current", in the automatic modes a main deck that plays
    // while the now-playing deck is paused becomes the now-playing deck,
    // and the decks' entries are placed in the main playlist.
    void SlowTimer_CurrentDeckSwitch();
    void SlowTimer_RowBlinkAndValueExpiry();
    void SlowTimer_NowPlayingTitles();
    void SlowTimer_BpmReadoutAndBackup();
    void SlowTimer_DeckPlayBlink();
    void SlowTimer_EditorPlayBlink();
    // The stamps of the display steps (scheduler/displays/), each 0 until
    // its step first runs: when music was last seen playing (the list play
    // clock), the last shown clock, the last phase change of the source
    // list's row blink, the last now-playing titles, the last BPM read-out,
    // the last runs of the deck and editor play-button blinks.
    struct SlowDisplayStamps {
        std::int64_t cloelt = 0;
        std::int64_t clocktimeupdateticks = 0;
        std::int64_t lasttick = 0;
        std::int64_t lasttitleupdate = 0;
        std::int64_t lastticks = 0;
        std::int64_t lastcuetick = 0;
        std::int64_t lasteditorcuetick = 0;
    };
    SlowDisplayStamps displays;

    // ---- The library's folder drops and row drags on the main road (ui/main/library/)
    // (declarations of this group)
    // The key poller's named actions, pressed and released (a key of the
    // keyboard or a MIDI button): the key-down dispatch tries the families
    // of action names in their fixed order; the release ends the held
    // deck actions and the held keys. Each press and release is also told
    // to the window's watcher (window/mawwatch.h), in order
    // (keys/keydispatch.cpp).
    void KeyInput_DeckKeyDown(const platform::Ref<ZembrioKeyCodeClass>& sender, const QString& name, bool held,
                              const platform::Ref<KeyShortcutContainer>& key);
    void KeyInput_DeckKeyUp(const platform::Ref<ZembrioKeyCodeClass>& sender, const QString& name,
                            const platform::Ref<KeyShortcutContainer>& key);

    // ==== Named commands: key actions, menus and list commands ==========
    using KeyRef = platform::Ref<KeyShortcutContainer>;

    // ---- Key entry, dispatch, menu-open keys, deck selection and release (ui/main/keys/) [dispatch]
    // Whether a family of the key-down dispatch ends the call.
    enum class KeyStep { Continue, EndCall };
    // The key poller's gate before it walks the shortcuts: the program in
    // front, the window assembled, no edit field holding the keys (unless
    // Caps Lock lets them through or Command is down), the shortcut editor
    // not active and the main window frontmost. Clears the edit-field count
    // first while the library's search field does not have the focus
    // (keys/keyfilters.cpp).
    bool KeyInput_AllowKeys(const platform::Ref<ZembrioKeyCodeClass>& sender);
    // The gate of "Lists: Switch Between Lists": the same without the edit
    // fields and the assembly.
    bool KeyInput_AllowKeys2(const platform::Ref<ZembrioKeyCodeClass>& sender);
    // A menu-item shortcut ("__" + menu + " Menu: " + item) to the canvas,
    // unchanged.
    void KeyInput_menufunction(const platform::Ref<ZembrioKeyCodeClass>& sender, const QString& name);
    // Every key typed while the main window is active: clears the
    // application's no-focus flag, stamps bpmtap1, closes the file
    // browser's video on Escape. Always false: the key is not consumed.
    bool Event_keyDown(const QString& key);
    // The list switch's key went down: the focus moves to the next list
    // shown (keys/listfocuskeys.cpp).
    void KeyInput_ToggleBetweenLists(const platform::Ref<ZembrioKeyCodeClass>& sender);
    // Step 4 (key group 21): "Menu Open: " + title, "Menu Open: List
    // Right-Click"; ends the call but after opening a menu of the menu bar
    // (keys/menuopenkeys.cpp).
    KeyStep KeyMenuOpen(const QString& name, const KeyRef& key);
    // Step 5 (key group 23): the interface-position keys ("Interface ...");
    // ends the call when the key belongs to another window in front.
    KeyStep KeyInterfacePosition(const QString& name, const KeyRef& key);
    // Step 18: the "Selected Deck" keys; true when one matched
    // (keys/deckselectkeys.cpp).
    bool KeySelectedDeck(const QString& name, const KeyRef& key);
    // Step 19: the press side of "mic", "talkover" and the temporary
    // crossfader keys; true when one matched (keys/heldkeys.cpp).
    bool KeyHeldPress(const QString& name, const KeyRef& key);
    // Step 15: the "Show/Hide devices" keys hide the panels around the
    // pointer or show them again (keys/devicevisibilitykeys.cpp).
    void KeyShowHideDevices(const QString& name, const KeyRef& key);
    // Step 16: "Tab " + 1..10, "Sub-Tab A/B " + 1..10 and "key group " +
    // 01..20 choose a tab or the shortcut group (keys/tabkeys.cpp).
    void KeyTabsAndGroups(const QString& name, const KeyRef& key);
    // Step 6: "Controller several switch..." steps a controller selector
    // (ind 1) round its positions, any other "Controller se..." sets it to
    // ind 0 (cut to the highest); the position shows on the canvas. Step 7:
    // "effects..." switches an effect, or (ind 1 = 700) moves knob ind 2 of
    // chain ind 0 on to the chain's next effect and names it
    // (keys/controllerkeys.cpp).
    void KeyControllerSelect(const QString& name, const KeyRef& key);
    void KeyEffectsNames(const QString& name, const KeyRef& key);
    // Step 9: the name to every composition editor view shown or hidden by
    // its own "Hide Deck"; key group 25 presses button ind 0 (from the left)
    // of the frontmost window. Step 13 (key group 11): ind 0 = 100 adds the
    // effect ind 1 to the transition edited (keys/handedkeys.cpp).
    void KeyEditorViews(const QString& name, const KeyRef& key);
    void KeyTransitionEffectAdd(const QString& name, const KeyRef& key);
    // Step 17 (key group 20): BPM tap and save keys and "Clicks Shuffle Add
    // Value"; an editor key without a composition ends the call. Steps 18
    // and 19: "Pause after current song", "Take Screenshot", "Artwork
    // Browser: play/pause" and the splitter keys; true when one matched
    // (keys/bpmpanelkeys.cpp).
    KeyStep KeyBpmTap(const QString& name, const KeyRef& key);
    bool KeyPauseAfterCurrent(const QString& name, const KeyRef& key);
    bool KeyScreenshot(const QString& name, const KeyRef& key);
    bool KeyArtworkPlayPause(const QString& name, const KeyRef& key);
    bool KeyOffsetPlayPreview(const QString& name, const KeyRef& key);
    bool KeySplitter(const QString& name, const KeyRef& key);
    // (declarations of this group)

    // ---- Crossfader, menu-item and control-step keys; the menu bar's native mirror (ui/main/keys/, ui/main/menus/) [steps]
    // Steps 10 (key group 10) and 11 ("crossfadetorightfast"): the
    // crossfader keys put the mixer's crossfader on a side or in the middle,
    // or move it one step towards one; a move with nothing left to do lets
    // go of its simulated hold (keys/crossfaderkeys.cpp). Held or not alike.
    void KeyCrossfader(const QString& name, bool held, const KeyRef& key);
    // Step 12: a name of a menu item ("__File Menu: New Playlist") goes to
    // the canvas as a main-menu choice; once per press, never held
    // (keys/menuitemkeys.cpp).
    void KeyMenuItem(const QString& name, const KeyRef& key);
    // Step 21: "selectedup" and "selecteddown" step the focused control by
    // +1 or -1 (SetControlValue); a fresh press restarts the tempo slider's
    // pacing (keys/controlstepkeys.cpp).
    void KeyControlStep(const QString& name, bool held, const KeyRef& key);
    // The drawn bar's window buttons (menus/mawmenubar.cpp): minimizes the
    // main window; asks the application to quit.
    void mawMenuBar_winhide();
    void mawMenuBar_winexit();
    // The sources panel's playlist source list reloads its rows, keeping its
    // selection and scroll position; nothing without the list.
    void UpdatePlaylistMenu();
    // (declarations of this group)

    // ---- Transition preset, panel, effect-editor and transition-editor keys (ui/main/keys/) [transitions]
    // Step 14 (key group 24).
    void KeyTransitionPanels(const QString& name, const KeyRef& key);
    // Step 18, before the "Selected Deck" keys: "transition: editor wave height alt".
    bool KeyTransitionWaveAlt(const QString& name, const KeyRef& key);
    // Step 18, after the "Selected Deck" keys: the transition editor's keys.
    bool KeyTransitionEditor(const QString& name, const KeyRef& key);
    // Step 19: "Transition: Play/Stop Preview".
    bool KeyTransitionPreview(const QString& name, const KeyRef& key);
    // (declarations of this group)

    // ---- Sampler keys (ui/main/keys/) and the song-list menu's tag, information, file and playlist choices (ui/main/listcommands/) [samplers]
    // Step 20 (key group 17): the sampler keys of the visible sampler and of
    // each sampler in use; any other key group does nothing here
    // (keys/samplerkeys.cpp).
    void KeySampler(const QString& name, const KeyRef& key);
    // The second half of the song-list menu's item chain: true when the
    // item text was one of its items (listcommands/songlistchoicesmore.cpp).
    bool songlistMenuChoiceMore(const platform::Ref<DMenu>& menu, const QString& item,
                                const platform::Ref<songListsc>& list);
    // (declarations of this group)

    // ---- The main-menu selection and its recording, export and playlist commands (ui/main/menus/) [mainmenu]
    // The canvas's main-menu choice (menus/mainmenuselection.cpp): the item
    // text is the chosen item's origText (else its text) when a menu is
    // given, the text otherwise; a disabled item does nothing. The text is
    // tested in a fixed order: the "Keyb Select Deck " letters, the tab
    // names of the "tabs" menu (which end the call), the "Editor " items, the
    // device names, the developer commands, then the fixed item texts (each
    // compared whole, letter case aside), and last the "Keyboard Group: "
    // items.
    void interf_MainMenuSelection(const platform::Ref<DMenu>& menu, const QString& text);
    // What a family of fixed item texts did with the text: nothing, its
    // command (the "Keyboard Group: " test follows), or its command and the
    // handler ends.
    enum class MenuCommand { NoMatch, Done, EndCall };
    // The families of fixed item texts. Recording, export, the playlist
    // programme and the mix mode (menus/playlistmenu.cpp); the main list's
    // documents and the application menu (menus/listappcommands.cpp);
    // playlists, tabs and the library, with the "Editor " items
    // (menus/playlisttabcommands.cpp); the play logs
    // (menus/playlogcommands.cpp); the interface and the tools
    // (menus/interfacetoolcommands.cpp); the edit commands and the settings
    // windows (menus/editsettingsmenu.cpp); the mix options
    // (menus/mixoptionsmenu.cpp); the view and the layout
    // (menus/viewlayoutmenu.cpp).
    MenuCommand MainMenuOutputCommand(const QString& item);
    MenuCommand MainMenuListAndAppCommand(const QString& item);
    MenuCommand MainMenuPlaylistTabCommand(const QString& item);
    void MainMenuEditorItem(const QString& item);
    MenuCommand MainMenuPlayLogCommand(const QString& item);
    MenuCommand MainMenuInterfaceToolCommand(const QString& item);
    MenuCommand MainMenuEditSettingsCommand(const QString& item);
    MenuCommand MainMenuMixOptionCommand(const QString& item);
    MenuCommand MainMenuViewCommand(const QString& item);
    // The item text that reached the handler last and how many did: what a
    // shortcut or a menu handed over, for following the roads in.
    QString lastMainMenuItem;
    std::int64_t mainMenuItems = 0;
    // (declarations of this group)

    // ---- Canvas pop-up menu results and the deferred action buffer (ui/main/menus/) [canvas]
    // A choice in a canvas menu that names no receiver (menus/mawpopupchoice.cpp):
    // the chosen menu (the submenu when given, else the top menu) is
    // recognised by its name, letter case aside, and its choice carried out;
    // then, unless the row ended the handling, a pop-up button that opened
    // the menu takes the chosen index as its row.
    void interf_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu);
    // The song-list menus handed on to songlistMenuMenuDone: how many, and
    // the last one, so that the hand-over can be followed.
    inline static std::int64_t songlistMenuHandOvers = 0;
    inline static platform::WeakRef<DMenu> songlistMenuHandedOver;
    // (declarations of this group)

    // ---- The song-list context menu and its loading, editing and ordering choices (ui/main/listcommands/) [songlist]
    // A song list's right click (listcommands/songlistmenu.cpp): the drawn
    // menu of what can be done with the list's selection, shown on the main
    // window's canvas at (x, y); the list, the row, the column and cellY
    // ride in the menu for the handler of the choice. Nothing is shown
    // without a list or a window. Every request is also recorded (the last
    // one's position, row, list and cell text).
    static void songlistMenu(std::int64_t x, std::int64_t y, std::int64_t row, const platform::Ref<songListsc>& list,
                             std::int64_t column, std::int64_t cellX, std::int64_t cellY, const QString& text);
    inline static std::int64_t songlistMenuRow = -1;
    inline static std::int64_t songlistMenuX = 0;
    inline static std::int64_t songlistMenuY = 0;
    inline static platform::Ref<songListsc> songlistMenuList;
    inline static QString songlistMenuText;
    // The menu songlistMenu shows, built for the click without showing it;
    // nothing without a list. A list of fewer than two rows gets the clicked
    // row as its only selected row.
    static platform::Ref<DMenu> songlistMenuBuild(std::int64_t row, const platform::Ref<songListsc>& list,
                                                  std::int64_t column, std::int64_t cellY, const QString& text);
    // The song-list menu closed with a choice (listcommands/songlistchoices.cpp):
    // the search item, the sample slots and the loading, editing and ordering
    // items, then the rest of the chain (songlistMenuChoiceMore).
    void songlistMenuMenuDone(const platform::Ref<DMenu>& menu);
    // "Rename" (listcommands/songlistrename.cpp): the file of the list's first
    // selected entry gets the name the user types, its extension kept; a
    // name that is empty, "." or "..", holds "/" or NUL, or names another
    // file of the folder is refused with a message, changing nothing. The
    // song's path and title follow only a rename that took place.
    static void songlistMenuRename(const platform::Ref<songListsc>& list);
    // The menus' load onto on-screen main deck 0 or 1 (library/adding/menuload.cpp):
    // the list's first selected entry through DeckSongLoad; no list means the
    // main playlist's list when it has the focus, else the library list.
    void MenuLoadSong(std::int64_t deck, const platform::Ref<songListsc>& list);
    // (declarations of this group)

    // ---- List key actions (ui/main/listcommands/) [listkeys]
    // (declarations of this group)

    // ---- Adding folders to the library, Check for New Files, refresh and artwork scan; the road from a drop (ui/main/library/import/) [import]
    // (declarations of this group)
    // One folder add waiting for the worker: the folders and files, the
    // playlist that receives the found files' entries (nothing: the current
    // library only) and the row before which they go. An add of the
    // library's own drops and choices empties "Last Added" when it starts;
    // a check of the watched folders leaves that to its callers.
    struct FolderAddRequest {
        std::vector<platform::Ref<platform::FolderItem>> items;
        platform::Ref<plitli> target;
        std::int64_t position = 0;
        bool clearLastAdded = true;
    };
    // Adds the supported audio files of the items to the current library on
    // the worker AddFolderThread, behind the folder-add progress window: a
    // folder gives the files of it and of its sub-folders (breadth-first),
    // a file itself. Unless the target is the library playlist, an entry for
    // every file found, known or new, also goes into the target before row
    // position when the slow pass completes the add. Returns at once. A
    // request made while an add runs waits its turn with its own items,
    // target and row. Nothing to add: "Last Added" is emptied (unless an
    // add runs) and nothing starts (import/mawaddtolibrary.cpp).
    void AddToLibrary(const platform::Ref<plitli>& target, std::int64_t position,
                      const std::vector<platform::Ref<platform::FolderItem>>& items);
    // The same add over the current library's watched folders, for the
    // library only; nothing when it has none.
    void CheckForNewFiles();
    // The worker's body (never called directly): walks threadbasefolders,
    // makes the tracks and sets AddFolderThreadRefresh on every way out, a
    // failure included, which then goes on to the unhandled-exception
    // handler (import/addfolderrun.cpp).
    void AddFolderThread_Run(AddToLibraryThread& thread);
    // The once-a-second tasks' completion of a finished add, once
    // AddFolderThreadRefresh is set: saves the song database after more than
    // 30 new tracks, closes the progress window, refreshes the groupings and
    // the lists, inserts the run's entries into its target and selects them
    // in the first song list that shows it and in every alternative deck
    // view that shows it, then starts the next waiting request
    // (scheduler/folderaddcompletion.cpp).
    void AddFolderThread_Complete();
    // Gives AddFolderThread its body and the watched-folders window its
    // check; run once the thread exists.
    void WireFolderAdd();
    // The requests waiting behind the running add, oldest first.
    std::vector<FolderAddRequest> folderAddRequests;
    // From the start of an add to its completion.
    bool folderAddRunning = false;

private:
    void StartFolderAdd(FolderAddRequest request);

public:

    // ---- New playlists and folders, renaming playlists (ui/main/library/playlists/) [playlists]
    // A new own playlist (NewPlaylist) or folder (NewFolder) of the current
    // library. Mode 0 opens the name window beside the sources panel, preset
    // with "New Playlist" ("New Folder") wholly selected; its confirmation
    // reaches the Internal step through the action buffer ("newplaylistnamed",
    // "newfoldernamed") with noPlacement 0. Mode 1 makes at once the first
    // free "Playlist n" ("Folder n"), names compared letter case aside, folders
    // counting too; noPlacement 1 keeps it at the top level. Other modes do
    // nothing. Every request is told to the window's watcher
    // (window/mawwatch.h) with its arguments.
    void NewFolder(std::int64_t mode, std::int64_t noPlacement);
    void NewPlaylist(std::int64_t mode, std::int64_t noPlacement);
    // Creates the playlist (a taken name gets " 2", " 3" ...), appends it,
    // sorts, places it by the selection unless noPlacement is 1, files it
    // under the sources panel's own top folder and shows it selected.
    static void NewPlaylistInternal(const QString& name, std::int64_t noPlacement);
    // The same for a folder: one the user made, not deletable by the
    // playlist rule, taking new playlists. Its target is the source list's
    // selection (none with noPlacement 1), replaced by the drawer list's
    // view while the tab shows the drawer list and the library list shows
    // no editable playlist.
    static void NewFolderInternal(const QString& name, std::int64_t noPlacement);
    // The placement rule: the target is the source list's selection, or the
    // drawer list's view while the tab shows the drawer list. Into a folder
    // the user made, else beside a playlist that sits in a folder, else
    // nowhere; the target folder is opened. Changes only IsOpen and the
    // parent id: callers append, sort and redraw.
    static void NewPlaylistSetToFolder(const platform::Ref<plitli>& playlist);
    // Sorts the playlists, rebuilds the source list and selects the view's
    // row.
    static void NewPlaylistPost(const platform::Ref<plitlivie>& view);
    // Files a playlist made elsewhere (from a selection, by a tool): appends
    // it, places it by the placement rule, files it under the sources
    // panel's own top folder and shows it selected.
    static void FileNewPlaylist(const platform::Ref<plitli>& playlist);
    // Opens the name window at the pointer, preset with the view's playlist's
    // name wholly selected, to rename it ("renameplaylist", the playlist as
    // the value); a playlist that is not one of the current library's own
    // opens nothing. y is the row's position, not used.
    static void RenamePlaylist(const platform::Ref<plitlivie>& view, std::int64_t y);
    // Sets the name as entered (empty and taken names too), stamps the
    // playlist as modified and rebuilds the source list.
    static void RenamePlaylistContinue(const QString& name, const platform::Ref<plitli>& playlist);

    // ---- Playlist from selection, deleting playlists and folders, selection BPM detection (ui/main/library/playlists/) [deletes]
    // (declarations of this group)
    // A new own playlist of copies of the list's selected entries (a
    // grouping entry stands for its entries), named "artist - album" after
    // what all of them share, else the shared album or artist, else a name
    // made from their most frequent tags; placed into the selected folder and
    // shown selected in the source list. With no list: the main playlist's
    // list when it has the focus, else the library list.
    static void NewPlaylistFromSelection(const platform::Ref<songListsc>& list);
    // Deletes the playlist or folder (with none given, the one the source
    // list and the library lists point at) after asking in the shared
    // question window; the answer comes back as "deleteplaylist". A play-log
    // session goes at once, so does an empty playlist; the library's own
    // playlists and those that may not be deleted are left alone.
    static void DeletePlaylist(const platform::Ref<plitli>& playlist);
    // Removes the playlist and, for a folder, everything inside it at any
    // depth, then rebuilds the source list and selects the row at the old
    // selection (or the new last row).
    static void DeletePlaylistContinue(const platform::Ref<plitli>& playlist);
    // Opens a batch BPM window on the list's selected rows (every row with
    // all), queues their entries in row order (a group entry stands for its
    // entries) and starts it. No window shows without a selected row.
    static void CalculateSelectionBPM(bool all, const platform::Ref<songListsc>& list);

    // ---- Library search, list focus and the Requests moves, list columns and row metrics (ui/main/library/search/) [search]
    // The library list, or the main playlist list, takes the keyboard focus
    // unless it has it (listfocus.cpp).
    static void ActivateLibrary();
    static void ActivatePlaylist();
    // The row height of a list whose column set stacks that many text lines
    // in its first column: one line high for one line, else lines + 0.4
    // lines, cut towards zero (listmetrics.cpp).
    static std::int64_t RowHeightForLines(std::int64_t lines, std::int64_t lineHeight);

    // ---- The two prelisten players: loading, playback and the editor player's controls (ui/main/library/prelisten/) [prelisten]
    // The list prelisten is PreviewPlayer (its entry mirrored in
    // mawra::PreviewItem), the playlist prelisten the editor player
    // mawra::editorplayer. A load always unloads first, so a refused or failed
    // load leaves the player empty.
    //
    // Loading (prelistenload.cpp). The list prelisten takes entries of the
    // library and drawer lists; with "file video file viewing" 1 a play
    // request on a movie or picture file shows it instead. True when
    // something was loaded or shown; with play the loaded entry starts.
    // Each request is told to the window's watcher (window/mawwatch.h),
    // loaded or not.
    static bool LoadTrackPreview(const platform::Ref<plit>& entry, bool play);
    // The playlist prelisten takes entries of the list the main playlist
    // panel shows; true when loaded, and with play the request goes on to
    // PlaySubPreview.
    static bool LoadTrackPreviewSub(const platform::Ref<plit>& entry, bool play);
    // Unloads the list prelisten; nothing is redrawn.
    static void ClearPreview();
    // Unloads the playlist prelisten and resets its displays and buttons.
    static void ClearSubPreview();
    // A load is refused while a protected main deck plays and the prelisten
    // would be heard on the master: external mixer, or one sound system
    // with no further channels.
    static bool PrelistenLoadRefused();

    // Playback (prelistenplay.cpp). Starting either prelisten stops the
    // other. Mode 0 is the user's request, which may first load the
    // library list's (or the focused drawer list's) selection; any other
    // mode plays or stops what is loaded.
    static void PlayPreview(std::int64_t mode);
    // The playlist prelisten's request, always with the selection test.
    static void PlaySubPreview();
    // The request for whichever prelisten the focus and the tab's panels
    // choose; true when the playlist prelisten was chosen.
    static bool PlayLastPreview();
    // Whether the playlist prelisten counts as the one used last, given the
    // panels of the current tab.
    static bool LastPreviewWasSub();
    // Playback of a prelisten is refused while a protected main deck plays,
    // there is no cue system and the output has 2 channels (a test that
    // differs from the loading one, on purpose).
    static bool PrelistenPlaybackRefused();
    // The list prelisten's events: its start refused by the rule above; its
    // play toggle taken over by PlayPreview(0).
    bool PreviewPlayer_DoNotAllowPlayback(const platform::Ref<ppla>& player);
    bool PreviewPlayer_overridePlay(const platform::Ref<ppla>& player);

    // The editor player's controls (editorplayercontrols.cpp). A release on
    // the timeline seeks the editor player there in one step; a position
    // change in the editor wave only moves the timeline's shown position.
    void EditorDisplay_SetPosition(const platform::Ref<EditorDisplayClasssc>& display, double seconds);
    void EditorWave_PositionChange(const platform::Ref<wavec>& wave, double seconds, bool flag);
    // The save-cue-point button takes the eject button's face and mask and
    // the save-cue-point icon; its press stores the editor player's play
    // position as the loaded entry's start point.
    void EditorSaveCuePointButton_openevent(const platform::Ref<basicbuttonsc>& button);
    void EditorSaveCuePointButton_action(const platform::Ref<basicbuttonsc>& button);

    // ---- Adding list entries to playlists and decks, saving the main playlist, the real-time auto list and playlist auto-save (ui/main/library/adding/) [adding]
    // (declarations of this group)
    // The confirmed name window of "saveautolist": the list the main
    // playlist panel shows (the main playlist or the Requests list) becomes
    // a new own playlist of the current library holding copies of its rows
    // in row order, named exactly as given (an empty or taken name too),
    // placed under the current top folder and the folder selected in the
    // sources, and the source list is rebuilt. Nothing for an empty list.
    static void SaveAutolist(const QString& name);
    // With the stored real-time auto list option on, the main playlist's
    // rows above its start entry (the entries played) are removed and the
    // start goes back to row 0. Run when the option changes.
    void UpdateRealtimeAutolist();

    // ---- The recently-played list, the daily play logs and the now-playing file (ui/main/library/logs/) [logs]
    // (declarations of this group)
    // A counted play of the entry's song at the date (logs/recentplays.cpp):
    // a new entry of the song alone (no cue points, transition or deck
    // state), carrying the date, goes to the top of the recently-played list
    // and of the current play-log session's playlist. Unless the
    // application quits, the library list is reloaded when it shows either.
    // Every call adds one entry: there is no limit and no test for repeats.
    static void AddToRecentPlit(const platform::Ref<plit>& entry, const std::optional<platform::Date>& played);
    // The same for the entry loaded on deck player `player` (mawra::pla),
    // with that player's play date.
    static void AddToRecent(std::int64_t player);
    // The daily play logs (logs/dailyplaylogs.cpp): with logging on and a
    // logging folder set, each dated entry of the recently-played list whose
    // line ("Artist - Title", four blanks, the short time of the play) its
    // day's file "logDDMMYYYY.txt" in "Zembrio Playlogs" does not hold yet
    // (compared ignoring case) is appended there. The files are the only
    // record of what was logged, so a run may be repeated at any time.
    void DailyPlayLogs();
    // The once-a-second step's share: more than 10800 ticks after the last
    // run, the daily play logs run again; the first step after the start runs
    // them.
    void DailyPlayLogsWhenDue(std::int64_t now);
    // "Clear Play Log": the outstanding plays reach the day files first, then
    // the recently-played list is emptied.
    void ClearPlayLog();
    // Album, artist and title of the last write of the now-playing file
    // (after "N/A" took the place of empty values); empty at the start.
    inline static QString lastnicecastalbum;
    inline static QString lastnicecastartist;
    inline static QString lastnicecasttitle;

    // ---- Offset Play deck roles, arming and panel; the transition buttons and navigator (ui/main/offsetplay/) [offset]
    // The answers to the Offset Play view's events and the background
    // panel's, bound when the window creates the two controls
    // (offsetplay/offsetplaybackground.cpp).
    void ConnectOffsetPlay();

    // Deck roles and queries (offsetplay/offsetplayroles.cpp). A deck index
    // is 0 for deck A and 1 for deck B (mawra::pla); an index without a deck
    // raises the out-of-range failure, a missing mixer panel or slider the
    // missing-object failure.
    // The deck that plays the song whose end the view shows, and the one
    // that waits: the playing state first, then a crossfader at an end, then
    // the filter sliders, then the volume sliders (the quieter side waits).
    std::int64_t OffsetPlay_Offset0(const platform::Ref<OffsetPlaysc>& view);
    std::int64_t OffsetPlay_Offset1(const platform::Ref<OffsetPlaysc>& view);
    // The role rule on the values read: next false for the now-playing deck,
    // true for the coming-next one. Comparisons are exact.
    static std::int64_t OffsetPlayRole(bool next, bool aPlays, bool bPlays, double crossfader, double filterA,
                                       double filterB, double volumeA, double volumeB);
    platform::Ref<ppla> OffsetPlay_GetDeck(const platform::Ref<OffsetPlaysc>& view, std::int64_t index);
    // The song's length in seconds, 0 for an empty deck.
    double OffsetPlay_NowPlayingDuration(const platform::Ref<OffsetPlaysc>& view, std::int64_t index);
    double OffsetPlay_NowPlayingPosition(const platform::Ref<OffsetPlaysc>& view, std::int64_t index);
    double OffsetPlay_DisplayNowPlayingPosition(const platform::Ref<OffsetPlaysc>& view, std::int64_t index);
    // The transition-preview player's position while it plays, else 0.
    double OffsetPlay_DisplayNowPlayingPositionPreview(const platform::Ref<OffsetPlaysc>& view, std::int64_t index);
    // The start time of the deck's entry, 0 without one.
    double OffsetPlay_ComingNextStartTime(const platform::Ref<OffsetPlaysc>& view, std::int64_t index);
    double OffsetPlay_Crossfaderval(const platform::Ref<OffsetPlaysc>& view);
    // Whether the two filter sliders or the two volume sliders differ.
    bool OffsetPlay_Sliderdifference(const platform::Ref<OffsetPlaysc>& view);

    // Engine arming (offsetplay/offsetplayarming.cpp). position is seconds
    // on the other deck of deck, or exactly -1 for no trigger; seconds
    // become samples at each deck's own rate, truncated toward zero. The
    // engine bridge disarms instead in the automatic mix modes.
    // Pair 0, the main decks.
    void OffsetPlay_Changed(const platform::Ref<OffsetPlaysc>& view, std::int64_t deck, double position);
    // Pair 1, the transition-preview players, with the times of the main
    // decks; a running preview is restarted first so the change is heard.
    void OffsetPlay_ChangedPreview(const platform::Ref<OffsetPlaysc>& view, std::int64_t deck, double position);
    // The longest wait, in ticks, for a preview player to report that it
    // stopped; after it the restart goes on.
    static constexpr std::int64_t offsetPlayStopWaitTicks = 120;
    // Waits for the player to stop, yielding to the other threads between
    // polls, at most offsetPlayStopWaitTicks; true when it stopped.
    static bool WaitForPreviewStop(const platform::Ref<ppla>& player);

    // The two Dual Adjust pads (dualadjust/mawdualadjust.cpp).
    // Connects pad `index`'s events to the handlers below.
    void ConnectDualAdjust(const platform::Ref<DualAdjustsc>& pad, std::int64_t index);
    // Names the target menu after the pad ("Dual Adjust 1" or "2") and shows
    // it on the canvas at the pad-local point.
    void DualAdjustBackground_OpenMenuE(DualAdjustsc& pad, const platform::Ref<DMenu>& menu, std::int64_t x,
                                        std::int64_t y, std::int64_t index);
    // Moves the target at `target` on side `side` to the axis value through
    // the on-screen control, sampler or effect that shows it.
    void DualAdjustBackground_AdjustControlE(std::int64_t target, std::int64_t side, double value);
    // The value an axis shows for its target, read back from the same
    // objects; false for a target that shows nothing.
    bool DualAdjustBackground_TargetValue(std::int64_t target, std::int64_t side, double& value);

    // The background panel and the preview button
    // (offsetplay/offsetplaybackground.cpp).
    // Places the view and a new remaining-time display on the background.
    bool OffsetPlayBackground_eadders(const platform::Ref<offsetplaybackgroundsc>& background);
    // "zoom", "active" and "play": mode 0 answers the control's value, mode
    // 2 applies the user's change; anything else answers empty.
    platform::Variant OffsetPlayBackground_interfacEvents(const platform::Ref<offsetplaybackgroundsc>& background,
                                                          const QString& name, const platform::Variant& value,
                                                          std::int64_t mode);
    void OffsetPlay_UpdateRemaininge(const platform::Ref<OffsetPlaysc>& view, const QString& text);
    void OffsetPlay_EnabledE(const platform::Ref<OffsetPlaysc>& view, bool enabled);
    // Starts the rehearsal of the hand-over on the transition-preview
    // players, or stops it when it runs; keep resumes the now-playing side
    // where it stopped unless the preview start moved. Nothing in the
    // automatic mix modes.
    void offsetplaypreviewbuttonaction(bool keep);

    // The transition navigator and the transition view's zoom buttons
    // (offsetplay/transitionnavigatorbuttons.cpp). The arrows show help
    // message "2", then, in the automatic mix modes only, step the transition
    // view one transition back or forward and mark its row in the main
    // playlist; a right click first turns the effects editor to the side
    // the step leaves.
    void TransitionNavigator_eLeft(const platform::Ref<TransitionNavigatorSC>& navigator);
    void TransitionNavigator_eRight(const platform::Ref<TransitionNavigatorSC>& navigator);
    // The export of the mix, as "Export as Audio..." starts it.
    void TransitionNavigator_eExport(const platform::Ref<TransitionNavigatorSC>& navigator);
    void Transitionoutbutton_openevent(const platform::Ref<basicbuttonsc>& button);
    void Transitioninbutton_openevent(const platform::Ref<basicbuttonsc>& button);
    void Transitionoutbutton_action(const platform::Ref<basicbuttonsc>& button);
    void Transitioninbutton_action(const platform::Ref<basicbuttonsc>& button);
    // (declarations of this group)
};

namespace Globals {

// The main window, while there is one.
inline platform::Ref<maw> mainWindow;

} // namespace Globals
