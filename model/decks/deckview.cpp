#include "model/decks/deckview.h"

namespace {

DeckView noView;
DeckView* installedView = nullptr;

} // namespace

DeckView& deckView() { return installedView ? *installedView : noView; }

DeckView* setDeckView(DeckView* view)
{
    DeckView* const before = installedView;
    installedView = view;
    return before;
}
