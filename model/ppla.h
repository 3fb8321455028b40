// The deck object, as far as the program has it yet: the entry it holds, its
// deck states, its loop, its tempo and the operations with which it sends its
// state to the engine. The deck player fills these in; until then the sending
// operations do nothing and a deck plays nothing.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct BC;
class Loopsc;
class bookmarkpl;
class pconv;
class pplaSettings;
class TempoControlModeClasssc;
class pitchslidersc;
class plit;
class pplaloop;
class pplastate;
class tempoModifiersc;

class ppla : public platform::Object {
public:
    ppla();

    // The settings prefix of the deck's states: "clp_" for a deck of a
    // composition document, else empty.
    QString DefaultPre() const { return clp ? QStringLiteral("clp_") : QString(); }
    // The play position in seconds, as the deck displays it.
    virtual double Position(std::int64_t) { return Positionval; }
    // Not 0 for the decks that play samples (transition-sample and
    // alternative decks).
    virtual std::int64_t isSmpDeck() { return smpDeck; }

    // The BPM of the loaded track at normal speed; 0 when it has none.
    virtual double DeckBPM() { return deckbpmv; }
    double BPM() { return DeckBPM(); }
    // Stores the BPM in the loaded entry, takes it as the deck's and records
    // the entry in the store of tapped BPM values; without an entry nothing
    // happens.
    void storebpm(double bpm);
    // The deck's BPM from its entry's, when it holds one.
    void UpdateBPM();
    // Stores the loaded entry's loop-list mode and sends it to the engine
    // players; MissingObjectException without an entry.
    void loopListMode(std::int64_t mode);
    // The deck state in effect: the loaded entry's own (made from the deck's
    // default state when the entry has none), else the default state.
    platform::Ref<pplastate> pst();
    // The state in effect's output tempo factor; 1 without a state.
    virtual double OutputTempo();
    // DeckBPM (whole while BPMs have no decimals) times the output tempo.
    double outBPM();
    // The BPM at which the deck loop holds a whole number of beats, brought
    // into the program's BPM range; 0 without a loop or a BPM.
    double loopBPM();

    // What the deck player does with the engine.
    virtual bool HasContent() { return false; }
    virtual bool IsPlaying() { return false; }
    // The active engine player has a loop.
    virtual bool state_loopactive();
    // Cues the entry at its start point (StartTime(4)); nothing without an
    // entry.
    virtual void Cue(bool play, std::int64_t mode, std::int64_t layer);
    // Sends tempo, rate and pitch of the state in effect to the engine.
    virtual void Rate() {}
    void RateDual() { Rate(); }
    virtual void tempoModeUpdate() {}
    virtual void updateChain(std::int64_t) {}
    virtual void UpdateEq(bool) {}
    virtual void UpdateFilter() {}
    virtual void UpdateGain(std::int64_t) {}
    void UpdateHigh(bool) { UpdateEq(false); }
    void UpdateMiddle(bool) { UpdateEq(false); }
    void UpdateLow(bool) { UpdateEq(false); }
    virtual void UpdatePan(bool) {}
    // Sends the deck state's silent A/B section to the engine players.
    virtual void updatesilentab();
    virtual void Volume() {}
    virtual void UpdateAutogain() {}

    platform::Ref<plit> TheItem;
    platform::Ref<pplastate> DefaultPlayerState;
    platform::Ref<pplastate> tempostate;
    // The composition document the deck belongs to, if any.
    platform::Ref<platform::Object> clp;
    std::int64_t clMode = 0;
    bool isTransitionPreview = false;
    std::int64_t mainpla = 0;
    std::int64_t transiMode = 0;
    // "main" for the two main decks.
    QString connector;
    bool IsCued = false;
    bool crossfaderfiltermode = false;
    bool wassongsamplerstarttimemode = false;
    platform::Ref<pplaloop> LoopInstance;
    double deckbpmv = 0;
    double Positionval = 0;
    std::int64_t smpDeck = 0;
    platform::Ref<pitchslidersc> cont_pitch;
    platform::Ref<TempoControlModeClasssc> cont_tempo;
    platform::Ref<tempoModifiersc> cont_tempoModifiers;
    platform::Ref<Loopsc> cont_loop;

    // Cue points and start time (pplacue.cpp).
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
    void CheckAutoCue(bool force, bool clear);
    double cuepoint(std::int64_t index);
    bool hasNegativeTime();
    double get_transitionstart();
    // Events of cueing; a handler overrides them.
    virtual void Cued() {}
    virtual void PlayerPaused() {}
    virtual void ShowLockedMessage() {}
    virtual std::int64_t cueModeEvent() { return 0; }
    bool BypassLock = false;
    bool nolock = false;
    bool hasnegativetimeb = false;

    // Levels, spectrum and progress (pplalevels.cpp).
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
    std::int64_t contscrollv = 10;
    bool NoFXFlag = false;

    // The active loop (pplaloop.cpp).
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
    double loopstartvalue = 0;
    double looplengthvalue = 0;

    // Loop editing (pplaloopedit.cpp).
    void LoopModify(std::int64_t type, std::int64_t steps, std::int64_t direct);
    void player_loopcrossfade(double x);

    // Loop memories and loop search (pplaloopmem.cpp).
    void looppGo(const platform::Ref<bookmarkpl>& memory, bool stayStopped, std::int64_t noCue);
    void updateLoopStart(double position, std::int64_t mode);
    void LoopSearchPosition(double position, double repeat);
    void UnloopSearchPosition(double position, bool flag);
    void updateLoopList() {}
    void LoopNext(std::int64_t) {}
    std::int64_t loopcuemode = 0;
    double searchpositionstart = 0;

    // The deck's engine players, decoder and setting block, which the
    // operations above use.
    std::array<BC*, 2> phanv{};
    std::int64_t HanUb = 0;
    double samplerate = 44100;
    platform::Ref<pconv> inspconv;
    platform::Ref<pplaSettings> Settingsp;
    // Routing index: 0 and 1 decks A and B, 2 to 9 prelisten, 10 and 11
    // transition preview.
    std::int64_t indd = 0;
    BC* phan(std::int64_t index) const { return index >= 0 && index < 2 ? phanv[std::size_t(index)] : nullptr; }
    // The player that plays at the moment: entry 0 unless a second one is
    // in use and the engine reports one of them active.
    BC* phana();
    // Least forms of the transport and engine settings these operations
    // drive (pplaloopsupport.cpp).
    virtual bool IsPaused(bool) { return !IsPlaying(); }
    virtual bool tLocked() { return false; }
    void player_controls(std::int64_t mode, double position, double repeat, double fade);
    virtual void StartedPlaying() { IsCued = false; }
    virtual void StoppedPlaying() {}
    virtual void oldDSPStuff() { UpdateSpectrum(); }
    virtual void CompLayerCueLen() {}
    void BC_Setfval(std::int64_t index, double value);
    void BC_setIVal(std::int64_t setting, std::int64_t index, std::int64_t value);
    bool DeckAB() const;
};
