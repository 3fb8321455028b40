/*
 * Turns the change between successive tempo estimates into a smoothed share of half the width,
 * which upd works out and DrawContent paints from the middle.
 */
#include "ui/decks/bpmtapmetersc.h"

#include "base/globals/skincolors.h"
#include "ui/kit/gfx/grophicscustom.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

void bpmtapmetersc::Clr()
{
    val = 0;
    bpo = 0;
    Draw(nullptr, false, false);
}

void bpmtapmetersc::upd(double bpm)
{
    if (bpo == 0) {
        bpo = bpm;
        return;
    }
    const double t = std::max(-1.5, std::min(1.5, bpm - bpo)) / 1.5;
    // From a reference of 120, an estimate of 120.75 gives 0.5; a second 120.75 gives t 0 and
    // brings val down to 0.4.
    val = val == 0 ? t : 0.8 * val + 0.2 * t;
    Draw(nullptr, false, false);
    bpo = bpm;
}

void bpmtapmetersc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(MoreGlobals::ListColors[0]);
    g->fillEntire();
    if (val == 0)
        return;
    g->ForeColor(MoreGlobals::ListColors[1]);
    const std::int64_t half = Diwid() / 2;
    const std::int64_t h = Dihei();
    if (val > 0)
        g->FillRect(half, 0, std::int64_t(double(half) * val), h);
    else
        g->FillRect(std::int64_t(double(half) + val * double(half)), 0, std::int64_t(std::abs(val) * double(half)), h);
}
