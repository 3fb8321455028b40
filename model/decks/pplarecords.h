// Small records a deck owns beside its states: the engine setting block,
// the play log and the fade times of the hand-over. Each points back at its
// deck, weakly, until the deck is detached (ppla::Destruct).
#pragma once

#include "model/decks/pplasettings.h"
#include "platform/date.h"
#include "platform/ref.h"

#include <cstdint>
#include <optional>

class ppla;

// The deck's play log: the track time played forward, sampled at most every
// two seconds (model/decks/pplalog.cpp).
class plaLog : public platform::Object {
public:
    // One sample of the deck's position.
    void timer();
    // Decides, as the deck unloads its track, whether the play counts: more
    // than 80 % of the play-log share of the playable length.
    virtual void finish();

    std::optional<platform::Date> dat; // when forward play was last counted
    double lastpos = 0;                // -1: the deck was not playing
    platform::WeakRef<ppla> p;         // the deck, held weakly: it holds the log
    std::int64_t st = 0;               // ticks of the last sample
    double totplayed = 0;              // seconds played since the last finish
};

// Fade times of the automatic hand-over, seconds.
class fadeInfo : public platform::Object {
public:
    double fadeinLength = 0;
    double fadeinStart = 0;
    double fadeOutLength = 0;
    double fadeOutStart = 0;
};
