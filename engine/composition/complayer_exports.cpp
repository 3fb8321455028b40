// The composition's C interface: life cycle and structure, the numbered
// setters and getters, pointers and the module-wide settings.

#include <algorithm>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition/complayer_streaminfo.h"
#include "composition/metronome.h"
#include "core/dcomp.h"
#include "core/vu.h"
#include "deck/player.h"
#include "effects/effchain.h"
#include "effects/transpoints.h"
#include "vorta.h"

namespace {

// Turns the application's numbered and indexed calls into changes and queries on a composition.
// The helpers here resolve part, half and layer numbers to an object or null, and the calls built
// on them skip their work when nothing is found. compLayer_mut and compLayer_mutun hold four locks
// around a longer change; calls that take writeLock, fillLock or memLock themselves must stay
// outside that bracket, as one thread can't take those twice. Around a rebuild of the layers,
// compLayer_listBuffers empties halves and players beforehand and compLayer_listBuffersPost
// collects stray players and units afterwards.
bool hasPart(compLayer* comp, int part)
{
    return part >= 0 && part < comp->nParts;
}

clPart* halfOf(compLayer* comp, int part, int which)
{
    return hasPart(comp, part) ? comp->half(part, which != 0 ? 1 : 0) : nullptr;
}

// Null for a bad part or layer number, so callers test the result once instead of each index. Any
// nonzero which means the second half.
clLayer* layerOf(compLayer* comp, int part, int layer, int which)
{
    clPart* h = halfOf(comp, part, which);
    return h != nullptr && layer >= 0 && layer < h->nLayers ? h->layers[layer] : nullptr;
}

int clampPart(compLayer* comp, int value)
{
    // With 3 parts, 7 becomes 2 and -1 becomes 0. With no parts the inner minimum is -1 or less
    // and the result is still 0, so 0 does not prove that a part exists.
    return std::max(0, std::min(comp->nParts - 1, value));
}

// The half the position displays follow: the current half of the current
// part, or its other half once a repetition has taken over.
clPart* displayHalf(compLayer* comp)
{
    // Needs at least one part, which compLayer_getf checks before calling.
    clPartAB* pair = comp->parts[comp->curPart];
    clPart* h = pair->parts[pair->current];
    clPart* other = pair->parts[1 - pair->current];
    if (h->counter > h->lenFrames && other->isPlayingAny(-1, 0))
        return other;
    return h;
}

// Recalculates a record that belongs to the half and returns it, so the values hold only until the
// next calculation into the same record.
effContInStepsParams* displayRecord(clPart* h, int which)
{
    if (which == 1) {
        h->calculateCurrentPositionLayer(h->layerViewPos, h->selectedLayer, h->getwLatency());
        return h->layerViewPos;
    }
    h->calculateCurrentPositionPart(h->partViewPos, 0, h->getwLatency());
    return h->partViewPos;
}

} // namespace

// ---- Life cycle and structure ------------------------------------------------------

VORTA_API compLayer* compLayer_new(int channels, int sampleRate)
{
    // The composition's buffer arrays have two entries, so a request for 6 channels becomes 2 and
    // one for 0 becomes 1.
    return new compLayer(std::clamp(channels, 1, 2), sampleRate);
}

VORTA_API void compLayer_delete(compLayer* comp)
{
    if (comp == nullptr)
        return;
    // The render thread works on this object, so it has to be cancelled and joined before the
    // delete.
    comp->endRender();
    delete comp;
}

VORTA_API void compLayer_listBuffers(compLayer* comp)
{
    comp->clearBeforeUpdateLayers();
}

VORTA_API void compileLayers_disconnectUnits(compLayer* comp)
{
    comp->clearBeforeUpdateLayers();
}

VORTA_API int compLayer_listBuffersPost(compLayer* comp)
{
    // Players come before units. Both walk the halves' players lists, so the layers must already
    // have their new players when this is called.
    comp->unreturnedPlayers();
    comp->tempomodelist_unreturnedUnits();
    return 0;
}

VORTA_API int compLayer_releaseActivePlayersMemory(compLayer* comp, int)
{
    comp->releaseActivePlayersMemory();
    return 0;
}

VORTA_API int complayer_openingNewclFile(compLayer* comp, int, int)
{
    comp->openingNewclFile();
    return 0;
}

VORTA_API int complayer_noallocation_for_memoryobjects(compLayer* comp, int, int value)
{
    // memoryObjects holds memLock for its whole pass and returns early while the value is nonzero.
    // Once this call has set it, no pass is under way and none will start allocating.
    MutLock hold(comp->memLock);
    comp->noAllocation = value;
    return 0;
}

VORTA_API int compLayer_setNoOutputBusy(compLayer* comp, int value)
{
    MutLock hold(comp->outputLock);
    comp->outputBusy = value;
    return 0;
}

VORTA_API void compLayer_mut(compLayer* comp)
{
    // Taken in the documented order and released in reverse by compLayer_mutun. Only mainLock may
    // be taken again inside the bracket, so settings 2 and 50 of compLayer_setint, which run
    // memoryObjects, would block forever there.
    mutlo(comp->mainLock);
    mutlo(comp->writeLock);
    mutlo(comp->fillLock);
    mutlo(comp->memLock);
}

VORTA_API void compLayer_mutun(compLayer* comp)
{
    mutun(comp->memLock);
    mutun(comp->fillLock);
    mutun(comp->writeLock);
    mutun(comp->mainLock);
}

VORTA_API void compLayer_mut_output(compLayer* comp)
{
    mutlo(comp->outputLock);
}

VORTA_API void compLayer_mutun_output(compLayer* comp)
{
    mutun(comp->outputLock);
}

VORTA_API void compLayer_setLayer(compLayer* comp, int part, int layer, int which, BC* player)
{
    clPart* h = halfOf(comp, part, which);
    if (h == nullptr || layer < 0 || layer >= h->nLayers)
        return;
    BC* old = h->players[layer];
    // Buffers are detached only when the slot is being cleared; a player replaced by another is
    // left as it is. Neither case returns the old player to its pool: compLayer_listBuffersPost
    // does that.
    if (player == nullptr && old != nullptr)
        for (int i = 0; i < 3; ++i)
            old->setBuffer(i, nullptr, 100);
    // The slot changes under the half's own lock, which keeps out others that take this lock to
    // use the players.
    h->partmutlo();
    h->players[layer] = player;
    // True when this half is the one its pair currently points to, with which reduced to 0 or 1 as
    // in halfOf.
    if (player != nullptr)
        player->activeHalf = (which != 0 ? 1 : 0) == comp->parts[part]->current;
    h->partmutun();
}

VORTA_API void compLayer_setLayerStreamInfo(compLayer* comp, int part, int layer, int which, clStreamInfo* info)
{
    if (clLayer* l = layerOf(comp, part, layer, which))
        l->streamInfo = info;
}

VORTA_API void compLayer_setLayerStreamInfoNoIndex(clLayer* layer, clStreamInfo* info)
{
    layer->streamInfo = info;
}

VORTA_API clLayer* compLayer_setLayerEffectChainNoIndex(clLayer* layer, int n, VortaEffChain* chain)
{
    // Other values of n change nothing, and the layer is returned either way. The layer itself
    // must not be null.
    if (n == 0 || n == 1)
        layer->chains[n] = static_cast<effChain*>(chain);
    return layer;
}

VORTA_API int compLayer_partAboutToDelete(clPart* h)
{
    h->aboutToDelete = true;
    return 0;
}

VORTA_API BC* compLayer_getBCHandle(compLayer* comp, int flag, int which)
{
    return comp->getBCHandle(flag, which);
}

VORTA_API int compLayer_setDebugOption(compLayer* comp, int which, int value)
{
    // The two entries are linked: while entry 1 is nonzero, each memory pass that is allowed to
    // run resets entry 0 to 0.
    if (which == 0 || which == 1)
        comp->debugOptions[which] = value;
    return 0;
}

VORTA_API void setCompLayer_globalSetting(int which, int a, int value)
{
    switch (which) {
    case 0:
        // The half length follows by integer division: 1001 gives 500, and 100000 is capped to
        // 66150 and gives 33075. Zero or a negative value switches the buffer off and restores 512
        // and 256.
        if (value > 0) {
            compwidebuffer = 1;
            compwidebufferlen = std::min(66150, value);
        } else {
            compwidebuffer = 0;
            compwidebufferlen = 512;
        }
        compwidebufferlenha = compwidebufferlen / 2;
        break;
    case 1: compskipmuted = value != 0; break;
    case 10:
        if (a == 0)
            debug_playback_trylock_enable = value != 0;
        break;
    default: break;
    }
}

VORTA_API int fjxn6666(void)
{
    return 0;
}

VORTA_API void compLayer_sub(compLayer* comp, int command)
{
    comp->sub(command);
}

// ---- Numbered settings -------------------------------------------------------------------

VORTA_API int compLayer_setint(compLayer* comp, int n, int index, int, int value)
{
    switch (n) {
    case 0:
        // Every part pair holds its buffers at once: a count beyond the
        // limit is refused before anything is made or deleted.
        if (value > VORTA_COMPOSITION_MAX_PARTS)
            return -1;
        comp->setNParts(value);
        // Shrinking to 3 parts moves a selected part 5 to 2. A current part 5 has already been set
        // to 0 by setNParts, so the next line leaves it there.
        comp->selPart = std::max(0, std::min(value - 1, comp->selPart));
        comp->curPart = std::max(0, std::min(value - 1, comp->curPart.load()));
        break;
    case 1: {
        // Selecting here also moves the current part to the selection; setting 13 selects without
        // moving it.
        MutLock hold(comp->mainLock);
        comp->selPart = clampPart(comp, value);
        comp->setCurPart(comp->selPart, 0, 0);
        break;
    }
    case 2:
        if (comp->selPart < comp->nParts) {
            // Both halves get the same selection, so it survives a switch between them. The memory
            // pass then runs at once instead of waiting for write, which runs it about once in 100
            // calls.
            for (clPart* h : comp->parts[comp->selPart]->parts)
                h->selectedLayer = value;
            comp->memoryObjects();
        }
        break;
    case 3:
        // Refused before either half changes, as the part count is.
        if (value > VORTA_COMPOSITION_MAX_LAYERS)
            return -1;
        // Both halves must keep the same layer count, since layers are addressed by one number in
        // either. An unknown part is ignored and still returns 0.
        if (hasPart(comp, index))
            for (clPart* h : comp->parts[index]->parts)
                h->setnLayers(value);
        break;
    case 4:
    case 5: {
        MutLock hold(comp->mainLock);
        (n == 4 ? comp->playModeSetting : comp->repeatModeSetting) = value;
        comp->setCurPart(comp->curPart, 0, 0);
        break;
    }
    case 6: comp->renderRepeats = value; break;
    case 7: comp->renderLayer = value; break;
    case 8: comp->limiterOn = value != 0; break;
    case 9: comp->compToHeadphones = value != 0; break;
    case 10: comp->partCueMode = value; break;
    case 11: comp->directOutput = value != 0; break;
    case 12: comp->renderDry = value; break;
    case 13: {
        MutLock hold(comp->mainLock);
        comp->selPart = clampPart(comp, value);
        break;
    }
    case 14: {
        MutLock hold(comp->mainLock);
        // A bad index skips the cue and reset, but the current part is chosen anew all the same.
        if (hasPart(comp, value)) {
            comp->currentHalf(value)->cue_wmut(0, 0, nullptr, true, false);
            comp->parts[value]->reset_wmut();
        }
        comp->setFirstPlayingAsCurPart();
        break;
    }
    case 15:
        // Stored in frames: 2 at a sample rate of 44100 gives 88200. Values other than 0, 1 and 2
        // leave the old latency in place.
        if (value == 0 || value == 1 || value == 2)
            comp->wideLatency = value * comp->sampleRate;
        break;
    // This setting and the next take their number from index, not from value.
    case 16: comp->renderNoFile = index; break;
    case 17:
        comp->renderMaxFrames = index;
        // The count restarts with each new limit, so frames rendered earlier don't count against
        // it.
        comp->renderedFrames = 0;
        break;
    case 18: comp->timelineRate = value; break;
    case 19: comp->fadeFxMode = value; break;
    case 20: comp->minimalSmooth = value; break;
    case 21: comp->layerTails = value != 0; break;
    case 22: comp->playerAutoGainMode = value; break;
    case 23: comp->layerBpmFromPart = value; break;
    case 24: comp->muted = value != 0; break;
    case 25: comp->manualMode = value; break;
    case 26: comp->smallBlocks = value; break;
    case 27: comp->noAutoCue = value; break;
    case 28: comp->metronomePartSync = value; break;
    case 29: comp->metronomeOn = value != 0; break;
    case 50: comp->memoryObjects(); break;
    default: break;
    }
    return 0;
}

VORTA_API void compLayer_setf(compLayer* comp, int n, int, int, float x)
{
    switch (n) {
    case 0: comp->setCrossf(0, x); break;
    // Doubled so that 0.5 means unchanged volume, the 1.0 the composition starts with, and 1 means
    // twice that.
    case 1: comp->volumeTarget = 2.0 * x; break;
    case 2: comp->jump(x, 0); break;
    case 3: comp->metro->setParamF(1, 2.0 * x); break;
    case 4: comp->setHeadphonef(x, 0); break;
    default: break;
    }
}

VORTA_API int compLayer_getint(compLayer* comp, int n, int sub, int index, int value)
{
    // Guards the queries that look up the current part: with no parts, curPart is 0 but there is
    // nothing at that index.
    const bool any = comp->nParts > 0;
    switch (n) {
    case 0: return any ? comp->currentHalf(comp->curPart)->counter : 0;
    case 1: return comp->curPart;
    case 2:
        if (!any)
            return 0;
        switch (sub) {
        case 0: return comp->currentHalf(comp->curPart)->isPlayingAll(-1, 0) ? 1 : 0;
        case 1: return comp->currentHalf(comp->curPart)->isPlayingAny(index, value) ? 1 : 0;
        // The part asked about is index here, so it gets its own range check; the cases above use
        // the current part.
        case 2: return hasPart(comp, index) && comp->currentHalf(index)->isPlayingAny(-1, value) ? 1 : 0;
        case 4: return hasPart(comp, comp->selPart) && comp->currentHalf(comp->selPart)->isPlayingAll(-1, 0) ? 1 : 0;
        // Other sub numbers report rendering, but only while parts exist; query 3 reports it
        // regardless.
        default: return comp->rendering ? 1 : 0;
        }
    case 3: return comp->rendering ? 1 : 0;
    case 4: {
        if (!any)
            return 0;
        clPartAB* pair = comp->parts[comp->curPart];
        const clPart* h = pair->nGet(0);
        const bool nextStarted = pair->nGet(-1) != nullptr;
        // Counts the next repetition as soon as the other half has started, but never past the
        // last: with nPlays 4, index 2 reads 3 once that happens, and index 3 stays 3.
        return h->repeatIndex + (h->repeatIndex < h->nPlays - 1 && nextStarted ? 1 : 0);
    }
    case 5: {
        if (!any)
            return 0;
        const clPart* h = comp->currentHalf(comp->curPart);
        // Capped at the part's length, whereas query 0 returns the counter even when it has run
        // past the end.
        return std::min(h->lenFrames, h->counter);
    }
    case 6: return -1;
    default: return 0;
    }
}

VORTA_API float compLayer_getf(compLayer* comp, int n, int which, int variant, float x)
{
    switch (n) {
    case 0: return comp->totalPositionSecs();
    case 1: return comp->totalDurationSecs();
    case 2:
    case 4:
    case 5: {
        if (comp->nParts <= 0)
            return 0;
        clPart* h = displayHalf(comp);
        effContInStepsParams* record = displayRecord(h, which);
        if (n == 2)
            return static_cast<float>(variant == 0 ? record->position : record->oncePosition);
        if (n == 4) {
            const float length = static_cast<float>(variant == 0 ? record->loopLength : record->onceLength);
            // The half's length as a share of the record's, at most 1: 48000 frames against 96000
            // give 0.5. A zero length divides to infinity or NaN, and min then returns 1.
            return std::min(1.0f, h->lenFrames / length);
        }
        if (variant == 0) {
            record->findefl_from_pos(x);
            const int pos = record->loopStart;
            // The start is wrapped into one length, so 2500 with a length of 1000 gives 500. x
            // equal to 1 is left unwrapped, because an end at exactly 1000 would turn into 0; a
            // zero length skips the division.
            return static_cast<float>(x != 1 && record->onceLength != 0 ? pos % record->onceLength : pos);
        }
        record->findefl_once_from_pos(x);
        const int pos = record->onceStart;
        return static_cast<float>(x != 1 && record->loopLength != 0 ? pos % record->loopLength : pos);
    }
    case 3: return comp->nParts > 0 ? comp->currentHalf(comp->curPart)->meter->get() : 0;
    case 6: return comp->limiterOn ? std::min(1.0f, comp->limiter->reductionMeter) : 0;
    default: return 0;
    }
}

VORTA_API void compLayer_setptr(compLayer* comp, int n, int kind, int part, int layer, int which, void* pointer)
{
    if (n == 0) {
        // Cast back through VortaEffChain first, the type callers hand over, because a void
        // pointer must return to its original type before moving to a related class. A null
        // pointer stays null and clears the chain.
        auto* chain = static_cast<effChain*>(static_cast<VortaEffChain*>(pointer));
        if (kind == 0) {
            comp->masterChain = chain;
        } else if (kind == 1) {
            if (clPart* h = halfOf(comp, part, which))
                h->partChain = chain;
        } else if (kind == 2 || kind == 3) {
            if (clLayer* l = layerOf(comp, part, layer, which))
                l->chains[kind - 2] = chain;
        }
    } else if (n == 3) {
        // fill reads backgroundPlayer under fillLock and write reads it under writeLock. With both
        // held, neither pass can still be inside the old player when this returns.
        mutlo(comp->mainLock);
        mutlo(comp->writeLock);
        mutlo(comp->fillLock);
        comp->backgroundPlayer = static_cast<BC*>(pointer);
        mutun(comp->fillLock);
        mutun(comp->writeLock);
        mutun(comp->mainLock);
    }
}

VORTA_API void* compLayer_getptr(compLayer* comp, int n, int part, int index, int which)
{
    switch (n) {
    case 0:
        if (!hasPart(comp, part))
            return nullptr;
        // Index 2 yields the pair and other values one of its halves, two different types behind
        // the same void pointer, so the caller must cast to match. The composition keeps
        // ownership.
        if (index == 2)
            return comp->parts[part];
        return comp->half(part, index != 0 ? 1 : 0);
    case 1: return layerOf(comp, part, index, which);
    case 2: return comp->multibandLimiter;
    case 3: return comp->metro;
    default: return nullptr;
    }
}
