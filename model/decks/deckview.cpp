#include "model/decks/deckview.h"

namespace {

DeckView none;
DeckView* installed = nullptr;

} // namespace

DeckView& deckView() { return installed ? *installed : none; }

DeckView* setDeckView(DeckView* view)
{
    DeckView* const before = installed;
    installed = view;
    return before;
}
