// The "Selected Deck" keys: they choose the deck that the actions named
// "Deck Selected: ..." address, for keys and MIDI controls alike.
#include "ui/main/maw.h"

#include "platform/text.h"
#include "ui/registry/mawra.h"

#include <array>

namespace {

struct Selection {
    const char* name;
    std::int64_t deck;
};

// "Selected Deck l/r" (-1 here) switches between the two main decks.
constexpr std::int64_t leftOrRight = -1;
constexpr std::array<Selection, 10> selections{{
    {"Selected Deck l/r", leftOrRight},
    {"Selected Deck left", 0},
    {"Selected Deck right", 1},
    {"Selected Deck list", 3},
    {"Selected Deck Main Playlist", 4},
    {"Selected Deck Deck C", 5},
    {"Selected Deck Deck D", 6},
    {"Selected Deck Deck E", 7},
    {"Selected Deck Deck F", 8},
    {"Selected Deck Deck G", 9},
}};

} // namespace

bool maw::KeySelectedDeck(const QString& name, const KeyRef&)
{
    for (const Selection& selection : selections) {
        if (!platform::TextEquals(name, QLatin1String(selection.name)))
            continue;
        std::int64_t deck = selection.deck;
        if (deck == leftOrRight)
            deck = mawra::SwitchDeckKeysv == 0 ? 1 : 0;
        mawra::SwitchDeckKeys(0, deck);
        return true;
    }
    return false;
}
