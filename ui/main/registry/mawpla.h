// A main deck player, deck A or B of the main window. The deck object does
// all the playing; this class adds the player's number and keeps the main
// window up to date on five of the deck's events: the play date and the
// automix crossfader when it starts, the main playlist's transitions and
// the Offset Play view after a reset, a finished decode or a load, the
// on-screen deck binding after a load, and the song lists after a new BPM.
#pragma once

#include "model/decks/ppla.h"

#include <cstdint>

class mawpla : public ppla {
public:
    // Connects the deck's events to the handlers below.
    mawpla();

    // The player's number: its place in mawra::pla (0 deck A, 1 deck B).
    // Set once right after creation; it never changes.
    std::int64_t index = 0;

    // ---- Event handlers (mawpla.cpp) ---------------------------------------
    // Before the engine player starts: the first start's date, the crossfader
    // to the starting deck in automatic mixing, the playlist clock's start.
    void Event_PrePlayEvent();
    // After the deck was unloaded: transitions and Offset Play refreshed, the
    // percent display of the slot that shows the player cleared.
    void Event_Resetted();
    // After a new BPM was stored: both song lists redrawn, library first.
    void Event_SaveBPM(double bpm);
    // After a file was opened: Offset Play, transition players, binding.
    void Event_SongLoaded();
    // After the file finished decoding: transitions recomputed, refreshed
    // unless the main sound system is close to a transition.
    void Event_updatetransitiondevice(bool flag);
};
