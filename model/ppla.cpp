#include "model/ppla.h"

#include "model/bpmratingdict.h"
#include "model/plit.h"

void ppla::storebpm(double bpm)
{
    if (!TheItem)
        return;
    TheItem->BPM(bpm);
    UpdateBPM();
    BPMRatingDict::Add(TheItem);
}

void ppla::UpdateBPM()
{
    if (TheItem)
        DeckBPM = TheItem->BPM();
}

void ppla::loopListMode(std::int64_t mode) { TheItem->loopListModev = mode; }
