// The controls and windows of the decks as a deck sees them (model/decks/deckview.h).
#pragma once

// Installs them for the whole run: each request reads the controls the deck
// holds at that moment, so it may come before any is made.
void InstallDeckView();
