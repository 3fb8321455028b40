// The controls of a deck that the deck state and tempo sync redraw: the
// pitch and tempo slider, the tempo-mode control (tempocontrolmode.h), the
// tempo modifiers panel (tempomodifiersc.h) and, as far as the program has
// it yet, the loop panel. The deck panels fill those in.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"

#include <cstdint>

class ppla;
class splitterViewsc;

// The loop panel's loop length display: a right click opens the loop sync
// menu while the panel's deck holds a track (loopsyncdisplay.cpp).
class looplendisplaysc : public sc {
public:
    looplendisplaysc() { s_name = QStringLiteral("looplength"); }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    platform::WeakRef<ppla> deck;
};

// The loop panel: a container whose background the re-skin pass sets, with
// its loop length display once the panel places one.
class Loopsc : public scContainer {
public:
    platform::Ref<looplendisplaysc> looplength;
    // Shows the deck's current loop memory again.
    virtual void update() {}
    // 1 once the loop end was edited in loop cue mode.
    std::int64_t ppla_endedited = 0;
    // The loop crossfade for every deck (Globals::loopcrossfade), applied at
    // once to the panel's deck when it holds a track.
    void Setloopcrossfade(double fade);
    // The deck the panel works on; the deck holds the panel as its
    // cont_loop, so the panel only looks back at it.
    platform::WeakRef<ppla> pla;
};

namespace Globals {

// Brings the other views of a deck's loop in line with it; the deck panels
// fill it in.
inline void updateLoopers(const platform::Ref<ppla>& deck, const platform::Ref<sc>& from, std::int64_t mode)
{
    (void)deck, (void)from, (void)mode;
}

// Refreshes the other transport strips whose deck holds the same song after
// a cue-point change made through the strip; the deck panels fill it in.
inline void updateBookmarkers(const platform::Ref<splitterViewsc>& strip) { (void)strip; }

} // namespace Globals
