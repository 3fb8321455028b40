// What the deck commands ask of a main deck by number: whether it plays and
// whether it holds a song; neither for a deck that is not there.
#pragma once

#include "model/decks/ppla.h"
#include "ui/registry/mawra.h"

#include <cstdint>

namespace maindeck {

inline bool playing(std::int64_t player)
{
    const platform::Ref<ppla> deck = mawra::deckPlayer(player);
    return deck && deck->IsPlaying();
}

inline bool hasContent(std::int64_t player)
{
    const platform::Ref<ppla> deck = mawra::deckPlayer(player);
    return deck && deck->HasContent();
}

} // namespace maindeck
