// The deck object, as far as the program has it yet: the entry it holds, its
// deck states, its loop, its tempo and the operations with which it sends its
// state to the engine. The deck player fills these in; until then the sending
// operations do nothing and a deck plays nothing.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Loopsc;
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
    // The loaded entry's loop-list mode; MissingObjectException without one.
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
    virtual bool state_loopactive() { return false; }
    // Cues the entry again at its start point.
    virtual void Cue(bool, std::int64_t, std::int64_t) {}
    // Sends tempo, rate and pitch of the state in effect to the engine.
    virtual void Rate() {}
    void RateDual() { Rate(); }
    virtual void tempoModeUpdate() {}
    virtual void updateChain(std::int64_t) {}
    // Releases the deck's transition effect chains from the engine.
    virtual void updateChainRel() {}
    virtual void UpdateEq(bool) {}
    virtual void UpdateFilter() {}
    virtual void UpdateGain(std::int64_t) {}
    void UpdateHigh(bool) { UpdateEq(false); }
    void UpdateMiddle(bool) { UpdateEq(false); }
    void UpdateLow(bool) { UpdateEq(false); }
    virtual void UpdatePan(bool) {}
    virtual void updatesilentab() {}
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
};
