#include "ui/transitions/smpmod.h"

#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace smpmod {

namespace {

void cueToStart(const Ref<ppla>& player)
{
    if (player)
        player->Cue(false, 0, 0);
}

} // namespace

void resetSmpPlayDone()
{
    for (std::size_t view = 3; view < 5; ++view)
        if (const Ref<deckaltviewsc>& deck = playbackOptions::deckaltview[view])
            cueToStart(deck->pla);
}

double fadeFromKnob(double knob) { return knob > 0 ? 30 * std::pow(knob, 1.66) : 0.0; }

double knobFromFade(double seconds)
{
    // Before 0 (the fade-out not begun) the mark stands at 0.
    if (!(seconds > 0))
        return 0;
    return std::min(1.0, std::pow(seconds / 30, 1 / 1.66));
}

void resetprelisten()
{
    for (std::size_t i = 0; i < 2; ++i) {
        if (const Ref<effChain>& chain = effm::Container[30 + i][9])
            chain->reset(1);
        if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview_transitionsampleprelisten[i])
            cueToStart(view->pla);
    }
}

} // namespace smpmod
