// The alternative deck view. It has one definition, with the deck's other
// views.
#pragma once

#include "ui/decks/deckviews.h"
