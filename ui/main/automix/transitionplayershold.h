// Holds back the loading of the transition players while a hand-over moves
// the main playlist and the decks: every load asked for meanwhile would take
// a pair the list passes only on its way, so it waits and runs once, when
// the hand-over has switched the decks and re-armed them.
#pragma once

namespace automix {

class TransitionPlayersHold {
public:
    TransitionPlayersHold();
    // On a failing hand-over the waiting load is dropped: the failure is on
    // its way, and the next load the window asks for catches up.
    ~TransitionPlayersHold();
    TransitionPlayersHold(const TransitionPlayersHold&) = delete;
    TransitionPlayersHold& operator=(const TransitionPlayersHold&) = delete;

    // Ends the hold and runs the load asked for during it. The engine's
    // failure to open a transition player's entry stays with that player:
    // the hand-over is complete, the other player still loads, and the
    // failed one holds its entry, so it is not opened again until the pair
    // moves.
    void release();

private:
    bool outer_;
};

} // namespace automix
