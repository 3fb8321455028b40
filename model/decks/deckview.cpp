/*
 * Keeps the one installed deck view, which deckView() reads and setDeckView() swaps.
 */
#include "model/decks/deckview.h"

#include "base/common/installedanswer.h"

namespace {

constinit InstalledAnswer<DeckView> deckViewAnswer;

} // namespace

DeckView& deckView() { return deckViewAnswer.get(); }

DeckView* setDeckView(DeckView* view) { return deckViewAnswer.set(view); }
