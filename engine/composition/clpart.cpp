// Parts, layers and part pairs: construction, shape, the solo and mute rules,
// activation and the numbered setters of the C interface.

#include "composition/clpart.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "composition/complayer.h"
#include "composition/compvocoder.h"
#include "core/vu.h"
#include "deck/player.h"
#include "effects/transpoints.h"
#include "vorta.h"

bool compskipmuted = false;

clPart::clPart(int channelCount, int rate)
    : channels(channelCount),
      sampleRate(rate),
      partFxPos(new effContInStepsParams),
      partViewPos(new effContInStepsParams),
      layerFxPos(new effContInStepsParams),
      layerViewPos(new effContInStepsParams),
      layerInitPos(new effContInStepsParams),
      meter(new vun),
      partLock(newmut()),
      fxLock(newmut())
{
    // channelCount can be at most 2, the size of mixBuf and layerBuf. With one channel the second
    // pointers stay null, which delete[] accepts. The trailing parentheses zero the samples.
    for (int c = 0; c < channels; ++c) {
        mixBuf[c] = new float[kBlock]();
        layerBuf[c] = new float[kBlock]();
    }
}

clPart::~clPart()
{
    delete partFxPos;
    delete partViewPos;
    delete layerFxPos;
    delete layerViewPos;
    delete layerInitPos;
    destroymut(partLock);
    destroymut(fxLock);
    // Layers belong to the half and go with it; players are borrowed, so their pointers are simply
    // dropped.
    for (clLayer* layer : layers)
        delete layer;
    delete meter;
    for (int c = 0; c < 2; ++c) {
        delete[] mixBuf[c];
        delete[] layerBuf[c];
    }
}

void clPart::setnLayers(int n)
{
    n = std::max(0, n);
    // Surplus layers must be deleted before resize discards their pointers. Layers that remain
    // keep their settings, new slots get a fresh layer, and new player slots stay null until
    // players are given.
    for (size_t i = n; i < layers.size(); ++i)
        delete layers[i];
    layers.resize(n, nullptr);
    players.resize(n, nullptr);
    for (clLayer*& layer : layers)
        if (layer == nullptr)
            layer = new clLayer;
    nLayers = n;
}

int clPart::len() const
{
    // In render mode 2 the last pass is four seconds longer, 192000 frames at 48000 Hz, and
    // fadeinfadeout_of_layers then starts its fade-out that much later.
    if (owner != nullptr && owner->rendering && owner->renderModeSetting == 2 && repeatIndex >= nPlays - 1)
        return lenFrames + 4 * sampleRate;
    return lenFrames;
}

bool clPart::disabledOrZero() const
{
    return disabled == 1 || lenFrames == 0 || nLayers == 0;
}

int clPart::nSolosGet() const
{
    // Stops at the first solo, so the result is 0 or 1 however many layers are soloed.
    for (const clLayer* layer : layers)
        if (layer->solo)
            return 1;
    return 0;
}

bool clPart::silenced(int layer, bool anySolo) const
{
    const clLayer* l = layers[layer];
    return compskipmuted && ((anySolo && !l->solo) || l->mute);
}

bool clPart::audible(int layer, bool anySolo) const
{
    const clLayer* l = layers[layer];
    // While any layer is soloed only the solo flag counts. With compskipmuted off every layer is
    // audible here, and the gain stage at the end of output does the muting.
    return !compskipmuted || (anySolo ? l->solo : !l->mute);
}

void clPart::activate(bool on)
{
    const bool anySolo = nSolosGet() != 0;
    // A silenced layer's player is switched off even when on is true, so a change of mute or solo
    // takes effect on the players only at the next activate.
    for (int i = 0; i < nLayers; ++i)
        if (players[i] != nullptr)
            players[i]->active = silenced(i, anySolo) ? false : on;
}

bool clPart::active() const
{
    const bool anySolo = nSolosGet() != 0;
    // The first player of a layer that is not silenced answers for the whole half, as activate
    // gives all of those the same flag. Without such a player the half counts as inactive.
    for (int i = 0; i < nLayers; ++i)
        if (players[i] != nullptr && !silenced(i, anySolo))
            return players[i]->active;
    return false;
}

// ---- Pairs ------------------------------------------------------------------------

namespace {

bool locksBefore(const clPart* a, const clPart* b)
{
    // std::less orders pointers to unrelated objects consistently, which the built-in comparison
    // does not promise.
    if (a->pair != b->pair)
        return std::less<const clPartAB*>()(a->pair, b->pair);
    return a->halfIndex < b->halfIndex;
}

} // namespace

void lockHalves(clPart* a, clPart* b)
{
    // Makes both argument orders lock alike; otherwise two threads could each hold one half and
    // wait for the other.
    if (!locksBefore(a, b))
        std::swap(a, b);
    a->partmutlo();
    b->partmutlo();
}

void unlockHalves(clPart* a, clPart* b)
{
    a->partmutun();
    b->partmutun();
}

clPartAB::clPartAB(int channelCount, int rate)
    : parts{new clPart(channelCount, rate), new clPart(channelCount, rate)}
{
    for (int i = 0; i < 2; ++i) {
        parts[i]->pair = this;
        parts[i]->halfIndex = i;
    }
    // The new halves have no layers yet, so these two calls reach no player.
    parts[0]->activate(true);
    parts[1]->activate(false);
}

clPartAB::~clPartAB()
{
    delete parts[0];
    delete parts[1];
}

clPart* clPartAB::nGet(int which)
{
    clPart* other = parts[1 - current];
    if (which == 0)
        return parts[current];
    if (which == -1)
        return other->active() ? other : nullptr;
    return other;
}

void clPartAB::switchAB()
{
    // Flipped first, so current already means the incoming half in the two calls below: from 0,
    // half 1 is switched on and then half 0 off.
    current = 1 - current;
    parts[current]->activate(true);
    parts[1 - current]->activate(false);
}

// ---- Exports ----------------------------------------------------------------------

VORTA_API int clPart_setI(clPart* part, int index, int, int, int value)
{
    if (index >= 0 && index <= 2) {
        MutLock hold(part->mainLock);
        if (index == 0)
            part->nPlays = value;
        else if (index == 1)
            part->disabled = value;
        else
            part->isCue = value != 0;
    } else if (index == 3) {
        part->fxwRepeat = value;
    }
    return 0;
}

VORTA_API int clPart_setf(clPart* part, int index, int, int, float value)
{
    const double rate = part->sampleRate;
    auto fade = [&] {
        // value is a fraction of the longest fade: 0.5 at 48000 Hz with fadeMaxSecs 10 gives
        // 240000 frames, and no fade is shorter than 512. The result is stored in frames, so
        // setting index 9 later does not rescale a fade already set.
        return static_cast<float>(std::max(512.0, value * rate * std::clamp(part->fadeMaxSecs, 0.1f, 120.0f)));
    };
    switch (index) {
    case 0: part->fadeInFrames = fade(); break;
    case 1: part->fadeOutFrames = fade(); break;
    case 2: part->lenFrames = static_cast<int>(value * rate); break;
    // The range is doubled, so 0.5 stands for unity gain.
    case 3: part->gainTarget = 2.0 * value; break;
    case 4: part->bpm = value; break;
    case 6: part->fxLenFrames = static_cast<int>(value * rate); break;
    case 9: part->fadeMaxSecs = std::clamp(value, 0.1f, 120.0f); break;
    default: break;  // 5 (crossfade position), 7 and 8 change nothing
    }
    return 0;
}

VORTA_API float clPart_getf(clPart*, int, int, int)
{
    return 0.0f;
}

VORTA_API int clPart_setcompVocoder(clPart* part, compVocoder* vocoder)
{
    part->vocoder = vocoder;
    return 0;
}

VORTA_API int clPart_partmutlo(clPart* part)
{
    part->partmutlo();
    return 0;
}

VORTA_API int clPart_partmutun(clPart* part)
{
    part->partmutun();
    return 0;
}

VORTA_API int clLayer_setint(clLayer* layer, int index, int, int, int value)
{
    switch (index) {
    case 0: layer->solo = value != 0; break;
    case 1: layer->mute = value != 0; break;
    case 2: layer->skip = value != 0; break;
    case 3: layer->loopBeats = value; break;
    default: break;
    }
    return 0;
}

VORTA_API int clLayer_setFloat(clLayer* layer, int index, int, int, float value)
{
    if (index == 0)
        layer->loopSecs = value;
    return 0;
}

VORTA_API int clPartAB_getCounter(clPartAB* pair, int whole, int flip)
{
    const clPart* h = pair->parts[pair->current];
    if (whole != 0)
        return h->counter;
    // flip inverts the choice made by fxwRepeat. With counter 300, pass 2 and a length of 1000,
    // fxwRepeat on gives 2300 for flip 0 and 300 for flip 1.
    if ((h->fxwRepeat != 0) != (flip != 0))
        return h->counter + h->fxRepeatIndex * h->lenFrames;
    return h->counter;
}

VORTA_API int clPartAB_setCounter(clPartAB* pair, int, int value)
{
    // Both halves lose their pass indices but only the current one takes the position, so
    // getCounter then returns exactly this value for either flip.
    for (clPart* h : pair->parts)
        h->repeatIndex = h->fxRepeatIndex = 0;
    pair->parts[pair->current]->counter = value;
    return 0;
}
