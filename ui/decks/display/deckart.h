// The artwork of a deck's loaded entry, shown in the deck's player panel in
// place of the jog wheel when the current tab asks for it. The panel only
// creates and sizes it; until the artwork store comes, it shows nothing.
#pragma once

#include "ui/kit/controls/sc.h"

class DeckArt : public sc {};
