#include "ui/kit/values/sliders/pitchsliderreadouts.h"

#include "model/decks/deckview.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/kit/values/sliders/pitchslidermapping.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"

#include <algorithm>

namespace pitchsliderreadout {

namespace {

// The range of tempo or rate in percent; 0 stands for 100, as the slider
// writes it.
double percentRange(std::int64_t range) { return range != 0 ? double(range) : 100.0; }

// The speed factor of tempo or rate as the deck state holds it: its base
// over the state's BPM while the deck has a BPM, else the factor. A state
// without a BPM of its own reads as unchanged.
double heldFactor(ppla& deck, const pplastate& state, double base, double factor)
{
    if (deck.BPM() == 0)
        return factor;
    return state.bpm != 0 ? base / state.bpm : 1.0;
}

// The three values for tempo or rate: the signed fraction, the factor and
// the factor less 1.
struct Speed {
    double fraction, factor, less1;
};

Speed speedOf(ppla& deck, const pplastate& state, double base, double factor, std::int64_t range,
              const Temporary& temporary, bool equal)
{
    const double r = percentRange(range);
    if (temporary.active) {
        const double fraction = r * (2 * temporary.position - 1) / 100;
        return {fraction, 1 + fraction, fraction};
    }
    const double f = heldFactor(deck, state, base, factor);
    const double g = pitchslidermap::APplyrange_get01(f, r, equal);
    return {r * (2 * g - 1) / 100, f, f - 1};
}

double pitchOf(const pplastate& state, const Temporary& temporary)
{
    if (temporary.active)
        return double(state.pitchrangev) * (2 * temporary.position - 1) * 0.001;
    return double(state.pitchv) * 0.001;
}

// The values of the state's view mode; all 0 in a mode that is none of the
// three.
Speed valuesOf(ppla& deck, const Temporary& temporary, bool equal)
{
    const pplastate& state = *deck.PlayerState();
    switch (state.viewmodev) {
    case 0:
        return speedOf(deck, state, state.tempobo(), state.tempov, state.temporangev, temporary, equal);
    case 1:
        return speedOf(deck, state, state.ratebo(), state.ratev, state.raterangev, temporary, equal);
    case 2: {
        const double pitch = pitchOf(state, temporary);
        return {pitch, pitch, pitch};
    }
    default:
        return {0, 0, 0};
    }
}

} // namespace

double valuePercentNewer(ppla& deck, const Temporary& temporary, bool equal)
{
    return valuesOf(deck, temporary, equal).fraction;
}

double valuePercent100(ppla& deck, const Temporary& temporary) { return valuesOf(deck, temporary, false).factor; }

double valuePercent(ppla& deck, const Temporary& temporary) { return valuesOf(deck, temporary, false).less1; }

double readoutValue(ppla& deck, const Temporary& temporary, std::int64_t style, bool equal)
{
    if (style == 0 || deck.PlayerState()->viewmodev == 2)
        return valuePercentNewer(deck, temporary, equal);
    double v = valuePercent100(deck, temporary);
    if (style == 2)
        v = 1 / v;
    return std::min(v, 9.999);
}

void DispString(ppla& deck, const Temporary& temporary, std::int64_t style, bool equal)
{
    const bool content = deck.HasContent();
    platform::Ref<smalltimedisplaysc> percent;
    if (!deckView().percentReadout(deck, percent))
        return;
    if (percent) {
        percent->ispitch = deck.PlayerState()->viewmodev == 2;
        percent->Digits_f(content ? readoutValue(deck, temporary, style, equal) : -1000);
    }
    if (deck.cont_bpmdisp)
        deck.cont_bpmdisp.Get()->BPMf(false, content && deck.BPM() != 0 ? deck.outBPM() : 0);
}

} // namespace pitchsliderreadout
