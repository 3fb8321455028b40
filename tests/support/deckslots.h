// Binds the on-screen slots to main decks the way the deck binding does, for
// tests that need a slot to show a given deck: each slot takes its deck's
// state, with the deck as the state's GUI player.
#pragma once

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/checked.h"
#include "ui/main/mawra.h"

#include <cstdint>

namespace guitest {

inline void showDecks(std::int64_t left, std::int64_t right)
{
    const std::int64_t decks[2]{left, right};
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const platform::Ref<ppla> deck = decks[slot] < mawra::pla.size() ? mawra::pla[qsizetype(decks[slot])] : nullptr;
        platform::Ref<pplastate> state = deck ? deck->PlayerState() : nullptr;
        if (deck && !state) {
            deck->DefaultPlayerState = platform::New<pplastate>();
            state = deck->PlayerState();
        }
        if (state)
            state->ap[0] = deck;
        mawra::PlayerStateGUI[slot] = state;
    }
}

} // namespace guitest
