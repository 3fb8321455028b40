// What the waveform view tells the zoom strips attached to it.
#include "ui/decks/wave/wavec.h"

void wavec::zoomStripsRedraw() {}

void wavec::zoomStripsStepped() {}

void wavec::zoomShortcutButtonRedraw() {}
