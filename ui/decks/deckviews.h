// The views a deck tells about its file, as far as the program has them yet:
// the waveform view (wave/wavec.h), the alternative deck view
// (deckaltview.h), the deck's player panel (panel/playercontainer.h) and its
// video window (its notes window is ui/kit/dialogs/edittextwin.h). The deck panels fill them in; until
// then what the deck tells them changes nothing.
#pragma once

#include "ui/decks/deckaltview.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"

class ppla;

// The control container of a video window.
class movcont : public sc {
public:
    platform::Ref<ppla> pla;
};

// The movie player of a video window, which follows its deck, and of the
// picture window. It plays no picture yet: it keeps the state a platform
// movie control has (a movie, position and duration in seconds, playing).
class movp : public platform::Object {
public:
    virtual void updRate(double) {}
    virtual void Synctoaudioplayer(double) {}
    virtual void Play() { playing = ispl = true; }
    virtual void Stop() { playing = ispl = false; }
    // A movie is loaded.
    virtual bool hascontent() { return loaded; }
    // Stops and returns to the start time of the shown entry.
    virtual void Cue()
    {
        Stop();
        position = starttime;
    }
    // Stops a playing movie, starts a standing one.
    virtual void Playpause()
    {
        if (ispl)
            Stop();
        else
            Play();
    }
    // The player's own position setter: a seek, so the auto-pause cycle
    // starts a new passage (reset1 0). Setting `position` directly does not.
    virtual void PositionSet(double seconds)
    {
        position = seconds;
        reset1 = 0;
    }
    // The platform control's state: playing, the movie's position and
    // duration in seconds.
    bool playing = false;
    double position = 0;
    double duration = 0;
    bool loaded = false;
    // The player's flag: set when the movie starts playing, cleared when it
    // stops.
    bool ispl = false;
    // 0 while the auto-pause cycle must start (again) on the movie.
    std::int64_t reset1 = 0;
    QString title;
    double starttime = 0;
};

class compvidwin : public platform::Object {
public:
    virtual void Close() {}

    platform::Ref<ppla> pla;
    platform::Ref<movcont> cont;
    platform::Ref<movp> mp;
};

