// The deck object: one per player the program shows (decks A and B, the
// alternative decks and their cue players, prelisten, editor, composition,
// recording review and sampler preview players). It opens a list entry's file
// through a decoder instance, owns the engine players that play it in their
// mixer slots and drives them: transport and cueing, start points, the
// active loop and loop memories, tempo, rate, pitch and BPM with the deck
// state, the mixer values and effect chains, recording, the play log and the
// hand-over fades. Its owner learns what happened through the event handlers
// in `events` and polls it for position and state. The deck owns its states
// and records; those that point back at it (a state's decks, the engine
// setting block, the play log) hold it weakly, so a dropped deck is freed.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

typedef struct BC BC;
class Loopsc;
class PlayerContainer;
class Song;
class bookmarkpl;
class bpmdisplaysc;
class compvidwin;
class converterSettings;
class deckaltviewsc;
class edittextwin;
class fadeInfo;
class pconv;
class plaLog;
class pplaSettings;
class splitterViewsc;
class wavec;
struct BC;
struct SC;
struct convs;

namespace platform {
class FolderItem;
}
class TempoControlModeClasssc;
class pitchslidersc;
class pconv;
class plit;
class pplaSettings;
class pplaloop;
class sc;
class songListsc;
class pplastate;
class tempoModifiersc;

// The handlers of the deck's events, called synchronously by the operation
// that raises the event. A missing handler does nothing and answers false
// or 0.
struct pplaEvents {
    std::function<void()> AutogainFound;
    std::function<void()> Cued;
    std::function<std::int64_t()> cueModeEvent;
    std::function<bool()> DoNotAllowPlayback;
    std::function<void()> EndPointReady;
    std::function<void()> eUpdateWaveform;
    std::function<void()> FilterUpdated;
    std::function<std::int64_t()> Getdelay;
    std::function<bool()> IsSecondDeck;
    std::function<void()> LoopStatus;
    std::function<double()> MyBPM;
    std::function<bool()> OppositeHasContent;
    std::function<bool()> overridePlay;
    std::function<void()> PlayerPaused;
    std::function<void()> PrePlayEvent;
    std::function<void()> Resetted;
    std::function<void(double)> SaveBPM;
    std::function<void()> savedStart;
    std::function<void()> ShowLockedMessage;
    std::function<void()> SongLoaded;
    std::function<void()> StartPointDataReady;
    std::function<void()> StoppedPlayingEvent;
    std::function<void()> TempoModeChanged;
    std::function<void()> TryFindingBPM;
    std::function<void()> Uncued;
    std::function<void()> VolumeChanged;
    std::function<void(bool)> updatetransitiondevice;

    static void raise(const std::function<void()>& event)
    {
        if (event)
            event();
    }
    static bool ask(const std::function<bool()>& event) { return event && event(); }
};

class ppla : public platform::Object {
public:
    ppla();

    // The settings prefix of the deck's states: "clp_" for a deck of a
    // composition document, else empty.
    QString DefaultPre() const { return clp ? QStringLiteral("clp_") : QString(); }
    // The play position in seconds, as the deck displays it (the kind has
    // no effect).
    virtual double Position(std::int64_t kind);
    // 1 for the decks that play samples: the transition-sample prelisten
    // decks, and alternative decks 3 and 4 (and their cue players) in
    // automatic mix mode.
    virtual std::int64_t isSmpDeck();

    // The BPM of the loaded track at normal speed; 0 when it has none.
    virtual double DeckBPM() { return deckbpmv; }
    double BPM() { return DeckBPM(); }
    // Stores the BPM in the loaded entry, takes it as the deck's, raises
    // events.SaveBPM with it and records the entry in the store of tapped BPM
    // values; without an entry nothing happens.
    void storebpm(double bpm);
    // The deck's BPM from its entry's, when it holds one.
    void UpdateBPM();
    // Stores the loaded entry's loop-list mode and sends it to the engine
    // players; MissingObjectException without an entry.
    void loopListMode(std::int64_t mode);
    // The deck state in effect: the loaded entry's own (made on first use and
    // the deck registered with it), else the default state.
    platform::Ref<pplastate> PlayerState();
    platform::Ref<pplastate> pst() { return PlayerState(); }
    // The state in effect's output tempo factor; 1 without a state.
    virtual double OutputTempo();
    // DeckBPM (whole while BPMs have no decimals) times the output tempo.
    double outBPM();
    // The BPM at which the deck loop holds a whole number of beats, brought
    // into the program's BPM range; 0 without a loop or a BPM.
    double loopBPM();

    // A file is loaded: engine player 0 exists.
    virtual bool HasContent();
    // Engine player kind 0 plays (a brake in progress does not count).
    virtual bool IsPlaying();
    // The active engine player has a loop.
    virtual bool state_loopactive();
    // Cues the entry at its start point (StartTime(4)); nothing without an
    // entry.
    virtual void Cue(bool play, std::int64_t mode, std::int64_t layer);
    // Sends tempo, rate and pitch of the state in effect to the engine.
    virtual void Rate();
    void RateDual() { Rate(); }
    virtual void tempoModeUpdate();
    virtual void updateChain(std::int64_t mode);
    virtual void UpdateEq(bool instant);
    virtual void UpdateFilter();
    virtual void UpdateGain(std::int64_t flag);
    void UpdateHigh(bool) { UpdateEq(false); }
    void UpdateMiddle(bool) { UpdateEq(false); }
    void UpdateLow(bool) { UpdateEq(false); }
    virtual void UpdatePan(bool immediate);
    // Sends the deck state's silent A/B section to the engine players.
    virtual void updatesilentab();
    virtual void Volume();
    virtual void UpdateAutogain();

    platform::Ref<plit> TheItem;
    platform::Ref<pplastate> DefaultPlayerState;
    platform::Ref<pplastate> tempostate;
    // The composition document the deck belongs to, if any. The document
    // holds its decks, so the way back does not keep it alive.
    platform::WeakRef<platform::Object> clp;
    std::int64_t clMode = 0;
    bool isTransitionPreview = false;
    std::int64_t mainpla = 0;
    std::int64_t transiMode = 0;
    // "main" for the two main decks.
    QString connector;
    bool IsCued = false;
    bool crossfaderfiltermode = false;
    // The deck's filter mode: the filter type of the deck state that governs
    // it (0 low pass, 1 high pass), which the mixer's selector sets.
    std::int64_t FilterMode();
    bool wassongsamplerstarttimemode = false;
    platform::Ref<pplaloop> LoopInstance;
    double deckbpmv = 0;
    // The deck's tempo slider: the one of the panel or view that shows the
    // deck, or the deck's own (cont_pitchCreate). The slider's way back to
    // the deck is weak.
    platform::Ref<pitchslidersc> cont_pitch;
    // The controls below belong to the panel or view that shows the deck,
    // which holds the deck: the deck holds them weakly.
    platform::WeakRef<TempoControlModeClasssc> cont_tempo;
    // The tempo control display of the deck panel that shows the deck; held
    // weakly, the panel holds the deck.
    platform::WeakRef<TempoControlModeClasssc> cont_tempocontroldisp;
    platform::WeakRef<tempoModifiersc> cont_tempoModifiers;
    platform::WeakRef<Loopsc> cont_loop;
    // The volume slider and gain knob of the alternative deck view the deck
    // is bound to; held weakly, the view owns them and holds the deck.
    platform::WeakRef<sc> cont_vol;
    platform::WeakRef<sc> cont_gain;

    // ---- Identity, lifecycle, accessors and events --------------------------
    // Gives the deck its states, setting block and play log, after the
    // creator has set the identity fields: name is the deck family
    // (connector), index its number in the family (connectorInd).
    void Construct(const QString& name, std::int64_t index);
    // Break the back-references of the deck's states, setting block and play
    // log so that the deck can be released. Neither frees engine objects:
    // the owner unloads a loaded deck first.
    void Destruct();
    void prepareDeletenewer();
    void prepareDeleteOLD();
    // Decks A and B; and those or an alternative deck C to G.
    bool DeckAB() const;
    bool DeckAB_or_CDEFG() const;
    platform::Ref<plit> GetItem() const { return TheItem; }
    platform::Ref<plit> ti() const { return TheItem; }
    platform::Ref<Song> oso() const;
    QString title() const;
    // No deck is ever locked against commands; the operations that ask
    // always proceed.
    virtual bool tLocked() const { return false; }
    // Unloads the deck when the loaded entry's song has that library
    // identifier.
    void Clearfile(std::int64_t libraryId);
    // Sends the headphone routing and the spectrum switch again.
    void oldDSPStuff();
    void resetAudioClip();
    // Decoded far enough to show: fully, or past 60 display points.
    bool Decodecheckpoint();
    void FinishedDecode();
    void DoneAndCue();
    bool DoneOrEmpty();
    // Engine player index (nothing outside 0..1), and the one that is
    // active now among 0..HanUb (player 0 when none is).
    BC* phan(std::int64_t index) const;
    BC* phana();
    // Calls send with each present engine player, 0 to HanUb in index order:
    // every engine value of the deck goes to all its players.
    template <class Send>
    void eachPlayer(Send send) const
    {
        for (std::int64_t i = 0; i <= HanUb; ++i) {
            if (BC* const player = phan(i))
                send(player);
        }
    }

    pplaEvents events;

    std::int64_t connectorInd = 0;
    std::int64_t indd = 0;
    std::int64_t ind_ = 0;
    // The engine players; an entry is null when absent. HanUb is the highest
    // index in use (1 only for a composition's main player).
    std::array<BC*, 2> phanv{};
    // Set while phanv holds players a composition lent the deck
    // (loadFromHandles): the composition frees them, never the deck.
    bool borrowedPlayers = false;
    std::int64_t HanUb = 0;
    platform::Ref<converterSettings> convertersettingsp;
    platform::Ref<pplaSettings> Settingsp;
    platform::Ref<plaLog> plalogp;
    platform::Ref<fadeInfo> fadeinfop;
    platform::Ref<pplastate> deb_pst;
    platform::Ref<pconv> inspconv;
    platform::Ref<pconv> lastconv;
    platform::Ref<platform::FolderItem> TheFile;
    platform::Ref<platform::FolderItem> lastf;
    platform::Ref<plit> lastitem;
    // The view showing the deck's wave; held weakly, the view belongs to its
    // panel and holds the deck.
    platform::WeakRef<wavec> wave;
    // The alternative deck view the deck is bound to; held weakly, the view
    // owns its players.
    platform::WeakRef<deckaltviewsc> cont_bkalt;
    // The deck panel and the BPM readout (or none) that show the deck; held
    // weakly, the window holds them and they hold the deck.
    platform::WeakRef<PlayerContainer> cont_bk;
    platform::WeakRef<bpmdisplaysc> cont_bpmdisp;
    platform::Ref<edittextwin> notesw;
    platform::Ref<compvidwin> videowin;
    double samplerate = 44100;
    double temprateadjust = 0.5;
    double BendAmountValue = 0;
    double LastSetPosition = 0;
    double loopstartvalue = 0;
    double looplengthvalue = 0;
    double forbaratev = 0;
    double CrossfaderValue = 0;
    std::array<double, 10> export_val{};
    std::array<convs*, 1> recHandle{};
    std::int64_t createIfNoConv = 0;
    std::int64_t clmodeb = 0;
    std::int64_t closeAp = 0;
    std::int64_t cont_bk_mode = 0;
    std::int64_t contscrollv = 10;
    std::int64_t BendDirection = -1;
    std::int64_t kflag1 = 15;
    std::int64_t trp10x = 1;
    std::int64_t LastPlayTicks = 0;
    std::int64_t playwait = 0;
    std::int64_t transeffdone = 0;
    std::int64_t forwardbackwarddirection = 0;
    std::int64_t forwardbackwardspeed = 0;
    std::int64_t isrecordthisdelaystop = 0;
    std::int64_t loopcuemode = 0;
    std::int64_t wholewave = 0;
    // 0 while the auto-pause cycle must start (again) on this deck; the cycle
    // sets 1, and every position change but a faded stop and a loop search
    // clear it, so that a seek starts a new passage where the deck now is.
    std::int64_t reset1 = 0;
    bool BypassLock = false;
    bool cuemode = false;
    bool decodefinished = false;
    bool done = false;
    bool FinishedPlayingValue = false;
    bool ForwardBackwardWasPaused = false;
    bool hasnegativetimeb = false;
    bool hastransition = false;
    // The engine holds this deck's fade-in as the incoming side of the
    // hand-over (updateTransi 2), until the roles are cleared.
    bool armedIncoming = false;
    bool IsHeadphonesValue = false;
    bool IsLooping = false;
    bool IsRepeatOneval = false;
    bool lastisplaying = false;
    bool NoBPMFlag = false;
    bool Nofx = false;
    bool NoFXFlag = false;
    bool nolock = false;
    bool StartedPlayingEventCalled = false;

    // ---- Opening a track ----------------------------------------------------
    // Loads the entry: file is the resolved audio file or nothing, conv a
    // decoder instance the owner has already, or nothing to get one for the
    // entry. The owner tests HasContent afterwards, and unloads a loaded
    // deck before it opens another file.
    void OpenFile(const platform::Ref<platform::FolderItem>& file, const platform::Ref<plit>& entry,
                  const platform::Ref<pconv>& conv);
    void ExtAudioFileOpen(const platform::Ref<platform::FolderItem>& file, const platform::Ref<plit>& entry,
                          const platform::Ref<pconv>& conv);
    void extaudiofileopen_after_inspconv();

    // ---- Play, stop, pause and fades ----------------------------------------
    void Play();
    void Stop();
    void playPause(bool wait, std::int64_t noOverride);
    // Start or stop where the deck stands with fade kind kind + 2.
    void playfaded(std::int64_t kind);
    void stopfaded(std::int64_t kind);
    void PausedInternal(bool paused);
    // The engine play command to every present player; position and repeat
    // length in seconds, fade in seconds (see the fade kinds of FadeOfKind).
    void player_controls(bool play, double position, double repeat, double fade);
    void player_controls(std::int64_t mode, double position, double repeat, double fade);
    void player_controls_play();
    void player_controls_stop();
    void StartedPlaying();
    void StoppedPlaying();
    void StopEvents();
    void UpdateIsPlaying();
    void Cpp_playEvents();
    // The fade value sent for a fade kind: 1 a short fade, 2 1.2 s either
    // way, 3 the "For Fade Out" template's length, else the engine's own.
    static double FadeOfKind(std::int64_t kind);
    // Seconds of the file as engine frames: truncated toward zero, kept
    // inside the engine's 32-bit range (NaN gives 0).
    int toFrames(double seconds) const;

    // ---- Position, direction and play state ---------------------------------
    // Moves the deck: stands at value when stop, else plays from it (the
    // flag has no effect).
    void Position(bool stop, bool flag, std::int64_t kind, double value);
    void PositionwCrossfadeMode(std::int64_t kind, double value);
    void PositionwCrossfadeModePOS(std::int64_t kind, double offset);
    double player_state_positiondisplay(std::int64_t kind);
    bool player_state_playing(std::int64_t kind);
    bool player_state_playinga();
    bool player_state_playingf();
    bool IsPaused(bool flag = false);
    bool IsPlayingNoLoopsearch();
    void resetPlay();
    void resetPlayZero();
    void reverse();
    void SetReverse();
    void SetForwardBackward(std::int64_t direction, std::int64_t speedKind);
    void BrakeStart(double length);
    void BendAmount(double value);

    // ---- Unloading ----------------------------------------------------------
    // Unloads a deck whose players it created: the players leave their mixer
    // slots before they are deleted. The flag has no effect.
    void Reset(bool flag);
    // Forgets players that belong to a composition, leaving them alive.
    void ResetfromHandles(bool flag);

    // ---- What the unload calls of recording, start points and transitions ---
    // Sizes the composition part to the entry's cue span; a composition
    // part has no such length yet, so this does nothing.
    virtual void CompLayerCueLen() {}
    virtual std::int64_t isrecordthis(std::int64_t index);
    virtual void recordThis(std::int64_t noReturnView, const QString& name);
    virtual void saveAsStart(double position, const QString& options);
    // For a transition preview player, recomputes the main list's
    // transitions a second later; then raises updatetransitiondevice.
    virtual void updatetransitiondevicem(bool flag);
    void markTranseffDone() { transeffdone = 1; }

    // ---- Tempo, rate, pitch, tempo mode and BPM ----
    void Rate1() {}
    // Stores the search rate and sends the rate again.
    void forbarate(double value);
    // The range of the control the state shows (percent, or tenths of a
    // semitone for the pitch).
    std::int64_t tempoRateRange();
    // Sets a slider range from the range table and stores it as the default.
    void adjusttempomax(std::int64_t index, std::int64_t coarse, std::int64_t target);
    // Decks A and B take tempo, rate and pitch from the first alternative deck
    // while the constant-tempo option is on.
    void Constanttempocheck();
    void cont_pitchCreate();
    // Sets the deck's BPM, sends it, and (keep 0) moves the state's speed
    // between factors and target BPMs.
    void DeckBPM(std::int64_t keep, double bpm);
    double lastrateset = 0;

    // ---- Engine settings, volume, gain, pan, headphones, equaliser ----
    // Registers the deck's engine setting block in its mixer slot.
    void updateSettings();
    void BC_Setfval(std::int64_t index, float value);
    void BC_setIVal(std::int64_t setting, std::int64_t index, std::int64_t value);
    void VolumeNoFade();
    double GetDisplayLastGain();
    bool IsHeadphones() const { return IsHeadphonesValue; }
    void IsHeadphones(bool value);
    void micInputSet(std::int64_t mode);
    void UpdateEQPreferences();
    std::int64_t micInput = 0;
    std::int64_t micinputlatency = 0;

    // ---- Effect chains ----
    virtual void updateChainRel();

    // ---- Cue points and start time ----
    // The start time of the loaded entry: 0 normal, 1 never the alternative
    // start, 4 cue; 0 without an entry.
    double StartTime(std::int64_t mode);
    // Positions the engine players at position (-1: where they are), plays
    // or stands cued there.
    void Cue(double position, bool play, std::int64_t mode);
    void CueAlt() { Cue(false, 0, 0); }
    void CueNoUser(double position, bool play);
    void StartPointAcquired();
    // Measures the automatic start by silence detection and cues at it.
    virtual void CheckAutoCue(bool force, bool clear);
    double cuepoint(std::int64_t index);
    bool hasNegativeTime();
    double get_transitionstart();

    // ---- Levels, spectrum and progress ----
    double GetLevel();
    // Elements 0 to 18 of values, which grows to 19 when it is shorter.
    void GetSpectrum(std::vector<double>& values);
    void UpdateSpectrum();
    double Duration();
    double playedPerc();
    double playedPercSec(std::int64_t which, std::int64_t whole);
    double Contscroll() const { return double(contscrollv) / 10; }
    void UpdatePoints() { UpdateLoop(); }
    void Silentab(std::int64_t index, double position);
    static std::int64_t WithBytes(std::int64_t frames) { return frames * 4; }

    // ---- The active loop ----
    void LoopIn(double x);
    void LoopOut(double x);
    void UpdateLoop();
    double GetLoopStart();
    double GetLoopLength();
    bool player_state_loopwithin(std::int64_t which);
    bool loopactive_or_waiting();
    bool loopingnotset();
    void LoopStart(double x);
    void LoopLength(double x);
    void loopUpdateB() {}
    // The song's loop memory at the entry's cursor, without making one;
    // nothing without an entry or when the cursor lies outside the list.
    platform::Ref<bookmarkpl> loopMemoryAtCursor() const;

    // ---- Loop editing ----
    void LoopModify(std::int64_t type, std::int64_t steps, std::int64_t direct);
    void player_loopcrossfade(double x);

    // ---- Loop memories and loop search ----
    void looppGo(const platform::Ref<bookmarkpl>& memory, bool stayStopped, std::int64_t noCue);
    void updateLoopStart(double position, std::int64_t mode);
    void LoopSearchPosition(double position, double repeat);
    void UnloopSearchPosition(double position, bool flag);
    void updateLoopList() {}
    void LoopNext(std::int64_t) {}
    double searchpositionstart = 0;

    // ---- Loading from handles, reloading and video -------------------------
    // Adopts the engine players and decoder of the entry's composition
    // stream; they stay the composition's.
    void loadFromHandles(const platform::Ref<plit>& entry);
    // Unloads and repeats the last open request, with its decoder instance.
    void reLoad();
    // Takes the entry in place of the loaded one when both wrap one song;
    // the engine is not touched.
    void replaceplit_ofsamesong(const platform::Ref<plit>& entry);
    void openAsVideo();

    // ---- Deck timer and messages --------------------------------------------
    // The periodic pass of the deck's panels: play log, tempo modifiers,
    // video window, delayed stop of the deck's recording.
    void timer();
    // The decoder watch of the scheduler's slow pass (the code has no effect).
    void messages(std::int64_t code);
    // 1 asks the next timer pass to redraw the tempo modifiers panel.
    std::int64_t updtempomodifier = 0;

    // ---- Transition hand-over settings --------------------------------------
    // Type 0 clears the engine player's automix block, 1 sends the outgoing
    // side of the entry's transition, 2 the incoming side.
    void updateTransi(std::int64_t type);
    // The song list the deck's entries come from; held weakly, the list
    // belongs to its view or panel.
    platform::WeakRef<songListsc> list;

    // ---- Saved start points -------------------------------------------------
    void saveAsStartT();
    // Seconds played past the start time (mode 1 keeps a negative value).
    double secsplayedOverCue(std::int64_t mode);
    double secsplayedOverCueScaled(std::int64_t mode);

    // ---- Recording a deck ---------------------------------------------------
    // The name a recording of the deck gets without a given one.
    QString recordthistempname();
    // The fade-in the engine player applies while it plays, in frames.
    void rec_UpdateFades(std::int64_t start, std::int64_t length);

    // ---- Single-deck fades --------------------------------------------------
    // A fade-in and a fade-out of this deck alone (seconds, -1 for none), the
    // fade-out fadeOutAt after the start time; filterMode as the hand-over's.
    void updateFadeInOut(double fadeIn, double fadeOut, double fadeOutAt, std::int64_t filterMode);

    // ---- Repeat (pplaoptions.cpp) -------------------------------------------
    // The options menu and the notes window are the interface's
    // (ui/decks/deckoptionsmenu.h, ui/decks/decknotes.h).
    bool IsRepeatOne() const { return IsRepeatOneval; }
    // Stores the flag and has the main window bring its transition players
    // up to date.
    void IsRepeatOne(bool value);

    // ---- Transport strips bound to the deck ----------------------------------
    // The cue-point strip (bm) and the loop-memory strip (lpp) that the
    // strip's pset last bound to this deck; the key actions reach them here.
    // Held weakly: each strip belongs to its panel and holds the deck.
    platform::WeakRef<splitterViewsc> bm;
    platform::WeakRef<splitterViewsc> lpp;

private:
    // The automix parameter block to engine player 0.
    void sendAutomix(int fadeOutStart, int fadeOutLength, double fadeOutKnee, double fadeOutKneeDepth,
                     int fadeInLength, double fadeInKnee, double fadeInKneeLevel, std::int64_t filterMode,
                     int mixOutPoint, int nextStart);
};
