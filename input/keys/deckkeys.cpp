/*
 * Matches an action name against the deck indexes and records the match when that deck has a
 * player.
 */
#include "input/keys/deckkeys.h"

#include "input/keys/decknames.h"
#include "input/midi/midimod.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"

using platform::Ref;

namespace keybmod {

Ref<ppla> deckbykeyindex(std::int64_t index, std::int64_t& resolved)
{
    // Only the reported index is replaced; the lookup below still gets 2.
    resolved = index == 2 ? mawra::SwitchDeckKeysv : index;
    return midiMod::deckByInd(index);
}

void playerkeys(const QString& name, bool held, const Ref<KeyShortcutContainer>&, std::int64_t)
{
    for (std::int64_t index = 0; index <= 13; ++index) {
        // Only index 2 answers to "Deck Selected"; the other decks to their
        // own prefix.
        const QString action = index == 2 ? NoDeckString(name, index, true) : NoDeckString(name, index, false);
        // Deck prefixes all differ, so a name gets past this for at most one index.
        if (action.isEmpty())
            continue;
        std::int64_t resolved = index;
        if (!deckbykeyindex(index, resolved))
            continue;
        ++playerkeysCount;
        playerkeysLast = {index, resolved, action, held};
    }
}

} // namespace keybmod
