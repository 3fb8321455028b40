// Tempo, link offset and all-part settings of a composition: the BPM most
// parts share, the current part's BPM set, halved or doubled, the selected
// layer's link offset, and one crossfade or cue setting for every part.
// What reaches the engine goes through the parts' and decks' own setters.
#include "composition/complayer.h"

#include "model/decks/ppla.h"

using platform::Ref;

double compLayer::CommonBPM() const
{
    const std::vector<Ref<compLayerPart>> parts = partAllArr();
    double best = 0;
    std::int64_t bestCount = -1;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const double b = parts[j]->bpmv;
        if (b == 0)
            continue;
        std::int64_t count = 0;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (i != j && parts[i]->bpmv == b)
                ++count;
        // Strictly more: on a tie the earliest part keeps the lead.
        if (count > bestCount) {
            best = b;
            bestCount = count;
        }
    }
    if (best != 0)
        return best;
    return getBPM();
}

double compLayer::getBPM() const
{
    const Ref<compLayerPart> p = Curp();
    return p ? p->bpm() : 0;
}

void compLayer::setBPM(double bpm, std::int64_t mode)
{
    // Halving and doubling start from the stored BPM, and the result is
    // applied as heard.
    if (mode == 1)
        bpm = getBPM() / 2;
    else if (mode == 2)
        bpm = getBPM() * 2;
    if (const Ref<compLayerPart> p = Curp())
        p->bpmFromScaled(bpm);
    redrawView();
}

double compLayer::linkAdjust() const
{
    const Ref<compLayerPart> p = Curp();
    const Ref<complayerLayer> l = p ? p->selLayer() : nullptr;
    return l && l->item ? l->item->linkAdjust : 0;
}

void compLayer::linkAdjust(double value)
{
    const Ref<compLayerPart> p = Curp();
    const Ref<complayerLayer> l = p ? p->selLayer() : nullptr;
    if (!l || !l->item)
        return;
    l->item->linkAdjust = value;
    if (const Ref<ppla> deck = l->pla()) {
        // The start without the link offset, which the cue then reads again
        // with the new one.
        deck->saveAsStart(l->item->StartTime(2, false), QStringLiteral("nolink2"));
        deck->Cue(false, 0, 0);
    }
}

void compLayer::setAllPartsCrossf(double x)
{
    if (x == -1.0) {
        const Ref<compLayerPart> p = Curp();
        if (!p)
            return;
        x = p->crossfv;
    }
    for (const Ref<clFolder>& folder : fold)
        for (const Ref<compLayerPart>& each : folder->part)
            each->Crossf(x);
}

void compLayer::setAllPartsCue(std::int64_t a)
{
    if (a == -1) {
        const Ref<compLayerPart> p = Curp();
        if (!p)
            return;
        a = p->isCuev;
    }
    for (const Ref<clFolder>& folder : fold)
        for (const Ref<compLayerPart>& each : folder->part)
            each->isCue(a);
}
