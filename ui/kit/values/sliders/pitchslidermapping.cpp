#include "ui/kit/values/sliders/pitchslidermapping.h"

#include "base/common/numbertext.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/numbers.h"

#include <cmath>

namespace pitchslidermap {

namespace {

constexpr double lowestFactor = 0.0002;

// A range of 0 stands for the whole of 100 percent, when writing and when
// reading alike.
double fractionOf(double range) { return range != 0 ? range / 100 : 1.0; }

// The factor the deck state holds for tempo or rate, as the slider reads it:
// a target BPM over the deck's BPM while the deck has one, else the factor.
double heldFactor(ppla& deck, double target, double factor)
{
    const double deckBpm = deck.BPM();
    if (deckBpm == 0)
        return factor;
    if (target == -1)
        target = deckBpm;
    return target / deckBpm;
}

} // namespace

double APplyrange(double s, double r, bool equal)
{
    const double c = s * fractionOf(r);
    double f = 1 + c;
    if (equal && s < 0)
        f = 1 / (1 + std::fabs(c));
    return f < lowestFactor ? lowestFactor : f;
}

double APplyrange_get01(double f, double r, bool equal)
{
    const double q = fractionOf(r);
    double e;
    if (equal) {
        const double d = f < 1 ? (1 - 1 / f) / q : (f - 1) / q;
        e = (1 + d) / 2;
    } else if (f >= 1) {
        e = 0.5 + Module2::clip01((f - 1) / q) * 0.5;
    } else {
        e = 0.5 - Module2::clip01((1 - f) / q) * 0.5;
    }
    return Module2::clip01(e);
}

double positionOf(ppla& deck, bool equal)
{
    const pplastate& state = *deck.PlayerState();
    switch (state.viewmodev) {
    case 0:
        return Module2::clip01(
            APplyrange_get01(heldFactor(deck, state.tempobo(), state.tempov), double(state.temporangev), equal));
    case 1:
        return Module2::clip01(
            APplyrange_get01(heldFactor(deck, state.ratebo(), state.ratev), double(state.raterangev), equal));
    case 2:
        if (state.pitchrangev == 0)
            return 0.5;
        return Module2::clip01((double(state.pitchv) / double(state.pitchrangev) + 1) / 2);
    default:
        return 0;
    }
}

void store(ppla& deck, double p, bool equal)
{
    deck.temprateadjust = 0.5;
    pplastate& state = *deck.PlayerState();
    const double s = 2 * p - 1;
    const double deckBpm = deck.BPM();
    switch (state.viewmodev) {
    case 0: {
        const double f = APplyrange(s, double(state.temporangev), equal);
        if (deckBpm != 0)
            state.tempob = deckBpm * f;
        else
            state.tempov = f;
        break;
    }
    case 1: {
        const double f = APplyrange(s, double(state.raterangev), equal);
        if (deckBpm != 0)
            state.rateb = deckBpm * f;
        else
            state.ratev = f;
        break;
    }
    case 2:
        state.pitchv = platform::Trunc(double(state.pitchrangev) * s);
        break;
    default:
        return;
    }
    deck.Rate();
}

namespace {

// new, or the unchanged value when the step from old to new passes it.
double stopAt(double old, double next, double unchanged)
{
    if ((next > unchanged && unchanged > old) || (next < unchanged && unchanged < old))
        return unchanged;
    return next;
}

// One step of tempo or rate: a BPM target while the deck has a BPM, else a
// factor.
void step(double deckBpm, double targetNow, double& target, double& factor, double steps)
{
    if (deckBpm != 0)
        target = stopAt(targetNow, std::round(targetNow * 10) / 10 + 0.1 * steps, deckBpm);
    else
        factor = stopAt(factor, factor + 0.001 * steps, 1.0);
}

} // namespace

void adjust(ppla& deck, double steps)
{
    pplastate& state = *deck.PlayerState();
    switch (state.viewmodev) {
    case 0:
        step(deck.BPM(), state.tempobo(), state.tempob, state.tempov, steps);
        break;
    case 1:
        step(deck.BPM(), state.ratebo(), state.rateb, state.ratev, steps);
        break;
    case 2:
        state.pitchv = platform::Trunc(double(state.pitchv) + steps);
        break;
    default:
        break;
    }
    state.Clstreaminfo_update();
    deck.Rate();
}

double convertpercentagetorate(std::int64_t viewmode, std::int64_t style, double x, bool equal)
{
    if (viewmode == 2)
        return x;
    switch (style) {
    case 0: return APplyrange(x, 0, equal);
    case 1: return x;
    case 2: return 1 / x;
    default: return 0;
    }
}

} // namespace pitchslidermap
