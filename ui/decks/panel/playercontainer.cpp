// The deck player panel's defaults, the creation of its controls and their
// places inside the panel.
#include "ui/decks/panel/playercontainer.h"

#include "ui/decks/deckviews.h"

void PlayerContainer::Constructor()
{
    helpWheret = QStringLiteral("Decks");
    wid = 512;
    hei = 144;
    s_AcceptDragAndDrop = true;
    scContainer::Constructor();
}

void PlayerContainer::Construct() { scContainer::Construct(); }

bool PlayerContainer::adders() { return adderse(); }
