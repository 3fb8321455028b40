/*
 * Gives a player its mixer state and works out its tempos. The state belongs to the loaded item
 * and is made at first request; the default state stands in while nothing is loaded.
 */
#include "model/ppla.h"

#include "app/globalsettings.h"
#include "model/bookmarks.h"
#include "model/bpmratingdict.h"
#include "model/plit.h"
#include "model/pplastate.h"
#include "ui/decks/bpmlib.h"

#include <cmath>

using platform::Ref;

ppla::ppla() : LoopInstance(platform::New<pplaloop>()) {}

Ref<pplastate> ppla::pst()
{
    if (!TheItem)
        return DefaultPlayerState;
    if (!TheItem->PlayerState) {
        auto state = platform::New<pplastate>(platform::Self(this));
        // A transition-preview player starts from a neutral mixer.
        if (DefaultPlayerState)
            state->Copy(DefaultPlayerState, false, isTransitionPreview);
        TheItem->PlayerState = state;
    }
    return TheItem->PlayerState;
}

double ppla::OutputTempo()
{
    const Ref<pplastate> state = pst();
    return state ? state->tempoOut() : 1;
}

void ppla::storebpm(double bpm)
{
    if (!TheItem)
        return;
    TheItem->BPM(bpm);
    // Read back from the item, so deckbpmv holds the tempo the item answers after the change.
    UpdateBPM();
    BPMRatingDict::Add(TheItem);
}

void ppla::UpdateBPM()
{
    if (TheItem)
        deckbpmv = TheItem->BPM();
}

double ppla::outBPM()
{
    double bpm = DeckBPM();
    // Rounded before the tempo factor is applied: 127.6 at 1.05 gives 128 * 1.05 = 134.4.
    if (Globals::BPMDetectionDecimal == 0)
        bpm = std::round(bpm);
    return bpm * OutputTempo();
}

double ppla::loopBPM()
{
    const double length = LoopInstance ? LoopInstance->loopout : 0;
    const double bpm = DeckBPM();
    if (length == 0 || bpm == 0)
        return 0;
    // Assumes the loop holds whole beats: 2 seconds at 118 BPM is about 3.93 beats, rounded to 4,
    // which gives 120 BPM before bpmGap.
    const double beats = std::round(length / (60 / bpm));
    return BpmLib::bpmGap(60 / (length / beats));
}
