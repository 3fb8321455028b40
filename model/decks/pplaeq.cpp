// The deck's equaliser band gains and shapes and its filter, from the deck
// state and the program-wide band shapes to every engine player.
#include "model/bridge/eqmodule.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <cmath>

// Each band's index in the array is the band number the engine gets, so the order low, mid, midhi,
// high must stay. While NoFXFlag is set nothing is sent.
void ppla::UpdateEq(bool instant)
{
    if (NoFXFlag)
        return;
    const pplastate& state = *pst();
    const double bands[4] = {state.lowval, state.midval, state.midhival, state.hival};
    eachPlayer([&](BC* player) {
        for (int band = 0; band < 4; ++band)
            VORTA(SettripleqGain)(player, band, false, instant, float(bands[band]));
    });
}

// Unlike the gains, the shapes go out without a look at NoFXFlag. Each band has two columns of
// values; Q and mix are divided by 100 on the way, the frequencies are not.
void ppla::UpdateEQPreferences()
{
    using namespace EQModule;
    eachPlayer([&](BC* player) {
        for (std::size_t band = 0; band < 4; ++band) {
            VORTA(SettripleqPreferences)(player, int(band), float(FilterFreqF[band][0]),
                                         float(FilterQF[band][0] / 100), float(FilterMixF[band][0] / 100),
                                         float(FilterFreqF[band][1]), float(FilterQF[band][1] / 100),
                                         float(FilterMixF[band][1] / 100));
        }
    });
}

std::int64_t ppla::FilterMode() { return pst()->filtertypeval; }

void ppla::UpdateFilter()
{
    if (NoFXFlag)
        return;
    const pplastate& state = *pst();
    // The square spreads the low end of the range: 0 gives 0.5, 0.5 gives 6.375 and 1 gives 24.
    const double resonance = 0.5 + std::pow(state.filterqval, 2.0) * 23.5;
    eachPlayer([&](BC* player) {
        // Both filters are sent every time, so a change of type also passes false to the one left
        // behind.
        VORTA(SetLowpassParameters)(player, state.filtertypeval == 0, float(state.filterfval), float(resonance));
        VORTA(SetHighpassParameters)(player, state.filtertypeval == 1, float(state.filterfval), float(resonance));
    });
}
