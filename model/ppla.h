// The deck object, as far as the program has one yet: the entry it holds,
// its default deck state, BPM and output tempo (which an effect of the deck's
// chains reads), its play position and whether it plays samples.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class plit;
class pplastate;

class ppla : public platform::Object {
public:
    // The deck's BPM.
    virtual double BPM() const { return DeckBPM; }
    // The deck's output tempo factor (1 = the recorded tempo; 1 without a
    // deck state).
    virtual double OutputTempo() const { return outputTempo; }
    // The settings prefix of the deck's states: "clp_" for a deck of a
    // composition document, else empty.
    QString DefaultPre() const { return clp ? QStringLiteral("clp_") : QString(); }
    // The play position in seconds.
    virtual double Position(std::int64_t) { return Positionval; }
    // Not 0 for the decks that play samples (transition-sample and
    // alternative decks).
    virtual std::int64_t isSmpDeck() { return smpDeck; }
    // Stores the BPM in the loaded entry, takes it as the deck's and records
    // the entry in the store of tapped BPM values; without an entry nothing
    // happens.
    void storebpm(double bpm);
    // The deck's BPM from its entry's, when it holds one.
    void UpdateBPM();
    // The loaded entry's loop-list mode; MissingObjectException without one.
    void loopListMode(std::int64_t mode);

    platform::Ref<plit> TheItem;
    platform::Ref<pplastate> DefaultPlayerState;
    // The composition document the deck belongs to, if any.
    platform::Ref<platform::Object> clp;
    double DeckBPM = 0;
    double outputTempo = 1;
    double Positionval = 0;
    std::int64_t smpDeck = 0;
};
