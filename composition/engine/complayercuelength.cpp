// Cue-length mode: with it on, a cued part starts every layer one part
// length after the layer's own start (before it, for a layer that plays
// backwards). The alternative starts are worked out from the layers' own
// starts each time the mode is set, so switching it on twice gives the same
// starts; the storage's layers keep theirs.
#include "composition/complayer.h"

#include "model/decks/ppla.h"
#include "platform/softlib.h"

using platform::Ref;

void compLayer::CueLengthMode(std::int64_t value)
{
    cuelengthmodev = value;
    clextp->Cp_cuelengthmode();
    Cuelengthmode_apply();
}

void compLayer::Cuelengthmode_apply()
{
    for (const Ref<clFolder>& folder : fold)
        for (const Ref<compLayerPart>& p : folder->part)
            for (const Ref<complayerLayer>& l : p->layer) {
                if (!l || !l->item)
                    continue;
                plit& entry = *l->item;
                entry.rareMade().pstarttimeAltMode = std::int32_t(cuelengthmodev);
                if (cuelengthmodev != 1)
                    continue;
                const Ref<pplastate>& state = entry.pst();
                double length = p->lenSecs();
                // A part scaled to the rate of its first layer plays that
                // layer at its own length; the other layers go by their rate.
                if (!(p->scaleLengthToRatev == 1 && p->listn() == 0))
                    length = p->lenSecsScaled() * (state ? state->outputtempo() : 1.0);
                const double own = entry.StartTime(1, false);
                entry.rareMade().pstarttimeAlt = state && state->reverse == 1 ? own - length : own + length;
            }
    if (const Ref<ppla>& deck = clextp->plav)
        deck->Cue(false, 0, 0);
}

void compLayer::CuePartUI(bool alternative, std::int64_t keep)
{
    CuePart(alternative, keep);
    if (clextp->UI_partchangemode == 1) {
        // The list's selection events run for the current part once more.
        const Ref<compLayerList>& parts = list(0);
        parts->listn(parts->listn(), true);
    }
}

// ---- Small engine calls ---------------------------------------------------------

void compLayer::cp_releaseactiveplayersmemory()
{
    if (xh)
        VORTA(compLayer_releaseActivePlayersMemory)(xh, 0);
}

void compLayer::Cp_setDebugOption(std::int64_t option, std::int64_t value)
{
    if (xh)
        VORTA(compLayer_setDebugOption)(xh, int(option), int(value));
    if (option >= 0 && option < std::int64_t(cp_debugoption_set.size()))
        cp_debugoption_set[std::size_t(option)] = value;
}

void compLayer::setpartposition(double fraction) { Cp_setf(2, 0, 0, fraction); }
