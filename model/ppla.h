// The deck object, as far as the program has it yet: the entry it holds, its
// deck states, its loop, its tempo and the operations with which it sends its
// state to the engine. The deck player fills these in; until then the sending
// operations do nothing and a deck plays nothing.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

typedef struct BC BC;
class Loopsc;
class TempoControlModeClasssc;
class pitchslidersc;
class pconv;
class plit;
class pplaSettings;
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

    // What the deck player does with the engine.
    virtual bool HasContent() { return false; }
    virtual bool IsPlaying() { return false; }
    virtual bool state_loopactive() { return false; }
    // Cues the entry again at its start point.
    virtual void Cue(bool, std::int64_t, std::int64_t) {}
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
    virtual void updatesilentab() {}
    virtual void Volume();
    virtual void UpdateAutogain();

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

    // ---- Identity and engine players, as the deck's data model names them ----
    // Routing index (0 deck A, 1 deck B, 2 to 9 prelisten, 10 and 11
    // transition preview), number within the family, effect-chain deck number.
    std::int64_t indd = 0;
    std::int64_t connectorInd = 0;
    std::int64_t ind_ = 0;
    // The engine player handles, each in a memory block of its own; HanUb is
    // the highest index in use.
    std::array<platform::Ref<platform::MemoryBlock>, 2> phanv;
    std::int64_t HanUb = 0;
    platform::Ref<platform::MemoryBlock> phan(std::int64_t index) const;
    platform::Ref<pconv> inspconv;
    double samplerate = 44100;
    bool Nofx = false;
    bool NoFXFlag = false;
    platform::Ref<pplaSettings> Settingsp;
    double BendAmountValue = 0;
    double forbaratev = 0;
    std::int64_t forwardbackwarddirection = 0;
    std::int64_t transeffdone = 0;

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
    // Raised by storebpm with the new BPM.
    virtual void SaveBPM(double) {}
    double temprateadjust = 0.5;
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
    bool IsHeadphonesValue = false;
    std::int64_t micInput = 0;
    std::int64_t micinputlatency = 0;

    // ---- Effect chains ----
    void updateChainRel();

private:
    // Calls fn(handle) for each present engine player, 0 to HanUb in order.
    template <class Fn>
    void eachPlayer(Fn fn) const;
};

// The handle an engine player block holds (null for none), and a block for
// a handle.
BC* playerHandle(const platform::Ref<platform::MemoryBlock>& block);
platform::Ref<platform::MemoryBlock> playerBlock(BC* handle);

template <class Fn>
void ppla::eachPlayer(Fn fn) const
{
    for (std::int64_t i = 0; i <= HanUb && i < std::int64_t(phanv.size()); ++i) {
        if (BC* handle = playerHandle(phanv[std::size_t(i)]))
            fn(handle);
    }
}
