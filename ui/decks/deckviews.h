// The views a deck tells about its file, as far as the program has them yet:
// the waveform view (wave/wavec.h), the alternative deck view
// (deckaltview.h), the deck's player panel (panel/playercontainer.h) and its
// video window (its notes window is ui/dialogs/edittextwin.h). The deck panels fill them in; until
// then what the deck tells them changes nothing.
#pragma once

#include "ui/decks/deckaltview.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/dialogs/edittextwin.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"

class ppla;

// The control container of a video window.
class movcont : public sc {
public:
    platform::Ref<ppla> pla;
};

// The movie player of a video window, which follows its deck.
class movp : public platform::Object {
public:
    virtual void updRate(double) {}
    virtual void Synctoaudioplayer(double) {}
    virtual void Play() { playing = true; }
    virtual void Stop() { playing = false; }
    bool playing = false;
};

class compvidwin : public platform::Object {
public:
    virtual void Close() {}

    platform::Ref<ppla> pla;
    platform::Ref<movcont> cont;
    platform::Ref<movp> mp;
};

