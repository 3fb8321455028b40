// Cueing and restarting a composition's parts, the length and fade tests,
// the headphone cue and what the engine composition says is playing. What
// plays is asked of the engine each time; nothing is kept here.
#include "composition/complayer.h"

#include "model/decks/ppla.h"
#include "platform/exceptions.h"

using platform::Ref;

void compLayer::CuePart(bool play, std::int64_t n)
{
    const Ref<compLayerPart> p = Curp();
    if (!p)
        return;
    if (stopAllOnPartChange == 1)
        stopAll();
    Cp_sub(play ? 2 : 1);
    if (!play && n == 0)
        try {
            p->Cue();
        } catch (const platform::MissingObjectException&) {
            // A layer without a deck to cue yet (the editor's player is not
            // made): the engine's cue above stands for it.
        }
    if (cuelengthmodev == 1)
        if (const Ref<ppla>& deck = clextp->plav)
            deck->Cue(false, 0, 0);
}

void compLayer::DeckCued()
{
    if (cuelengthmodev == 1)
        return;
    const Ref<compLayerPart> p = Curp();
    if (!p)
        return;
    if (!isPlayingAnySolo(p->listn()))
        CuePart(false, 1);
}

void compLayer::DeckSaveAsStartLink()
{
    if (const Ref<compLayerPart> p = Curp())
        p->DeckSaveAsStartLink(-1);
}

std::int64_t compLayer::isCue() const
{
    if (stopAllOnPartChange == 0)
        if (const Ref<compLayerPart> p = Curp())
            return p->isCuev;
    return isCuev;
}

void compLayer::isCue(std::int64_t value)
{
    // In real-time mode the value goes to the current part, and the
    // document's own cue stays on so that the part's decides.
    isCuev = 1;
    Cp_setInt(9, 0, 0, 1);
    const Ref<compLayerPart> p = Curp();
    if (RTMode() == 1 && p)
        p->isCue(value);
    else
        isCueSet(value);
}

bool compLayer::isCued() const
{
    const Ref<compLayerPart> p = Curp();
    if (!p)
        return false;
    for (const Ref<complayerLayer>& l : p->layer) {
        const Ref<ppla> deck = l ? l->pla() : nullptr;
        if (!deck || !deck->IsCued)
            return false;
    }
    return true;
}

bool compLayer::isPlayingAll() { return Cp_getint(2, 0, -1, 0) == 1; }

bool compLayer::isPlayingAllView() { return Cp_getint(2, 4, -1, 0) == 1; }

bool compLayer::isPlayingAny(std::int64_t layer) { return Cp_getint(2, 1, layer, 0) == 1; }

bool compLayer::isPlayingAnySolo(std::int64_t layer) { return Cp_getint(2, 1, layer, 1) == 1; }

bool compLayer::isPlayingPart(std::int64_t row) { return Cp_getint(2, 2, parttoPartDSP(row), 0) == 1; }

void compLayer::transitionToPart(std::int64_t row) { Cp_setInt(14, 0, 0, parttoPartDSP(row)); }

void compLayer::testLen(std::int64_t mode)
{
    if (mode == 0) {
        if (repeatModeB() != 1) {
            repeatMode(1);
            redrawView();
        }
        Cp_sub(6);
    } else if (mode == 1) {
        if (repeatModeB() != 0) {
            repeatMode(0);
            redrawView();
        }
        if (playmodeB() == 0) {
            playmode(1);
            redrawView();
        }
        Cp_sub(7);
    }
}

Ref<ppla> compLayer::pla() const
{
    const Ref<complayerLayer> l = Curl();
    return l ? l->pla() : nullptr;
}
