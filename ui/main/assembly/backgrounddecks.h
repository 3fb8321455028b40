// The composition documents' background-file decks, which the main window
// builds with the documents: a document holds its deck, and the deck, its
// waveforms, its tempo control and the document's players hold the
// document, so the links are cut when the window lets the documents go.
#pragma once

namespace assembly {

void releaseBackgroundDecks();

} // namespace assembly
