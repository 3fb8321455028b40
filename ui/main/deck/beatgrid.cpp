// The BPM an on-screen deck holds and the snapping of a time to that deck's
// beat grid.
#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "ui/registry/mawra.h"

#include <cmath>

double maw::PlayerBPM(std::int64_t slot) { return mawra::GuiPlayer(slot)->BPM(); }

double maw::SyncToTempo(std::int64_t slot, double time)
{
    const double bpm = PlayerBPM(slot);
    // Without a usable BPM there is no beat to snap to.
    if (!std::isfinite(bpm) || bpm <= 0)
        return time;
    const double beat = 60.0 / bpm;
    return std::round(time / beat) * beat;
}
