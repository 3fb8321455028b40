// The views a deck tells about its file, as far as the program has them yet:
// the waveform view, the alternative deck view, the deck's player panel, its
// notes window and its video window. The deck panels fill them in; until then
// what the deck tells them changes nothing.
#pragma once

#include "ui/kit/sc.h"

class ppla;

class wavec : public sc {
public:
    // The deck was unloaded.
    virtual void plaResetted() {}
    // Marks the view for redrawing.
    virtual void Refresh() {}
};

class deckaltviewsc : public sc {
public:
    virtual void fileopened() {}
    virtual void Updateplayer() {}
};

class PlayerContainer : public sc {};

// The control container of a video window.
class movcont : public sc {
public:
    platform::Ref<ppla> pla;
};

class compvidwin : public platform::Object {
public:
    virtual void Close() {}

    platform::Ref<ppla> pla;
    platform::Ref<movcont> cont;
};

class edittextwin : public platform::Object {
public:
    // Hides the window.
    virtual void Closer() {}
};
