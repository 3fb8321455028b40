// The views a deck tells about its file, as far as the program has them yet:
// the waveform view (wave/wavec.h), the alternative deck view
// (deckaltview.h), the deck's player panel (panel/playercontainer.h) and its
// video window (ui/library/video/compvidwin.h; its notes window is
// ui/kit/dialogs/edittextwin.h). The deck panels fill them in; until then
// what the deck tells them changes nothing.
#pragma once

#include "ui/decks/deckaltview.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/library/video/compvidwin.h"

class ppla;


