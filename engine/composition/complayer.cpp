// The composition object: construction and destruction, its parts, the two
// pools of players the layers borrow and the pool of tempo-mode units those
// players borrow.

#include "composition/complayer.h"

#include <algorithm>

#include "composition/clpart.h"
#include "composition/metronome.h"
#include "core/dcomp.h"
#include "deck/player.h"
#include "effects/effchain.h"
#include "effects/mbandlim.h"
#include "effects/transpoints.h"
#include "tempo/tempomode.h"

// Builds and tears down a composition and manages what its layers borrow. The pooled players are
// made once in the constructor; getFreePlayer lends one by clearing freeInPool, and unallocPlayer
// empties it and sets the flag again. Tempo units are made on demand and stay in their slots for
// reuse until tempomodelist_uninit deletes them. When the parts have been rebuilt,
// unreturnedPlayers and tempomodelist_unreturnedUnits walk the players of all halves and take back
// whatever none of them refers to.
int compwidebuffer = 0;
int compwidebufferlen = 512;
int compwidebufferlenha = 256;
bool debug_playback_trylock_enable = false;

namespace {

// The tempo-unit pool is reached from the memory pass (under writeLock) and
// from the application's releases (under mainLock); this lock keeps its slots
// whole between them. It is taken by no audio thread.
mutex* tempoPoolLock()
{
    // Made on first use and shared by every composition in the process, since it belongs to the
    // function and not to an object.
    static mutex* lock = newmut();
    return lock;
}

// The main lock may be taken again by the thread that holds it: the
// application sets part settings (clPart_setI, which takes it) inside
// compLayer_mut, which holds it already.
mutex* newReentrantMutex()
{
    auto* m = static_cast<mutex*>(mallocthru(64, 0));
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(m, &attributes);
    // The mutex has taken its settings at init, so the attribute object can go at once.
    pthread_mutexattr_destroy(&attributes);
    return m;
}

float* newChannel(int frames)
{
    // The empty parentheses zero the samples, so a new ring or block starts as silence. Release it
    // with delete[].
    return new float[frames]();
}

} // namespace

compLayer::compLayer(int channelCount, int rate)
    : channels(channelCount), sampleRate(rate)
{
    metro = new metronome(channels, sampleRate);
    tempomode_debug_set(0);
    for (auto& pool : playerPool)
        for (BC*& player : pool) {
            player = new BC(0, 0, 0, false, channels == 1, true, 1);
            player->freeInPool = true;
        }
    tempomodelist_init();
    masterPosition = new effContInStepsParams;
    multibandLimiter = new mbandlim(sampleRate, channels);
    ringLock = newmut();
    memLock = newmut();
    // Mono fills index 0 alone and leaves index 1 null. The arrays have two entries, so channels
    // must not exceed 2; compLayer_new clamps it.
    for (int c = 0; c < channels; ++c) {
        backgroundBuffers[c] = newChannel(kBackgroundFrames);
        ring[c] = newChannel(kRing);
        shareRing[c] = newChannel(kRing);
        renderBlock[c] = newChannel(kRenderBlock);
    }
    createLim();
    setCurPart(0, 0, 0);
    mainLock = newReentrantMutex();
    writeLock = newmut();
    fillLock = newmut();
    outputLock = newmut();
    // The output runs the limiter under outputLock; changes through the
    // exports wait for it.
    multibandLimiter->ownerLock = {[](void* owner) { mutlo(static_cast<compLayer*>(owner)->outputLock); },
                                   [](void* owner) { mutun(static_cast<compLayer*>(owner)->outputLock); }, this};
}

compLayer::~compLayer()
{
    delete metro;
    destroymut(ringLock);
    destroymut(memLock);
    delete multibandLimiter;
    // Parts go first, while the pooled players their halves point at still exist. Units go after
    // unallocPlayers, because a player may be holding one until then.
    setNParts(0);
    unallocPlayers();
    tempomodelist_uninit();
    for (auto& pool : playerPool)
        for (BC* player : pool)
            delete player;
    // Both indexes, whatever the channel count: delete[] on the null entry of a mono object does
    // nothing.
    for (int c = 0; c < 2; ++c) {
        delete[] backgroundBuffers[c];
        delete[] renderBlock[c];
        delete[] ring[c];
        delete[] shareRing[c];
    }
    dcomp_delete(limiter);
    delete masterPosition;
    destroymut(mainLock);
    destroymut(writeLock);
    destroymut(fillLock);
    destroymut(outputLock);
}

void compLayer::createLim()
{
    dcomp_delete(limiter);
    limiter = dcomp_createClipLimiter(sampleRate, channels);
}

// ---- Parts -------------------------------------------------------------------

void compLayer::setNParts(int n)
{
    // Takes no lock, although fill and write walk the parts under fillLock and writeLock, so the
    // caller has to keep those passes out. A negative count becomes 0 and empties the list.
    n = std::max(0, n);
    // Going from 5 parts to 2 deletes pairs 2, 3 and 4 before resize drops their pointers; pairs 0
    // and 1 are kept untouched.
    for (size_t i = n; i < parts.size(); ++i)
        delete parts[i];
    nParts = n;
    parts.resize(n, nullptr);
    for (clPartAB*& pair : parts) {
        if (pair != nullptr)
            continue;
        pair = new clPartAB(channels, sampleRate);
        for (clPart* h : pair->parts) {
            h->owner = this;
            // Halves share the composition's own mainLock, so that lock must exist before the
            // first part is made.
            h->mainLock = mainLock;
        }
    }
    if (curPart >= nParts)
        curPart = 0;
}

clPart* compLayer::half(int part, int which)
{
    return parts[part]->parts[which];
}

// The answer changes when the pair's current index does, so fetch it anew instead of keeping it.
// The part index is not checked here.
clPart* compLayer::currentHalf(int part)
{
    clPartAB* pair = parts[part];
    return pair->parts[pair->current];
}

// ---- Player pools ----------------------------------------------------------------

BC* compLayer::getFreePlayer(clStreamInfo*, int, int pool)
{
    // Any nonzero pool number means the second pool. The two never lend for each other: with all
    // 200 of one in use the result is null, even if the other has players left.
    for (BC* player : playerPool[pool != 0 ? 1 : 0])
        if (player->freeInPool) {
            player->freeInPool = false;
            return player;
        }
    return nullptr;
}

void compLayer::returnPlayer(BC* player, clStreamInfo*, int)
{
    if (player == nullptr)
        return;
    unallocPlayer(player);
    player->cl_isfree_set(true, 0);
}

void compLayer::unallocPlayer(BC* player)
{
    player->resetFile();
    player->unallocSamplerate();
    player->unalloc();
    // Marked free last, once it has been emptied, so the next borrower does not find the old file
    // in it.
    player->freeInPool = true;
}

void compLayer::unallocPlayers()
{
    for (auto& pool : playerPool)
        for (BC* player : pool)
            unallocPlayer(player);
}

void compLayer::unreturnedPlayers()
{
    auto held = [&](const BC* player) {
        for (clPartAB* pair : parts)
            for (clPart* h : pair->parts)
                for (BC* p : h->players)
                    if (p == player)
                        return true;
        return false;
    };
    // Reclaims players that are lent out but sit in no half's players list. Run it after the new
    // players are stored there, or a fresh loan looks abandoned.
    for (auto& pool : playerPool)
        for (BC* player : pool)
            if (!player->freeInPool && !held(player))
                player->cl_isfree_set(true, 1);
}

// ---- Tempo-unit pool ------------------------------------------------------------------

tempoMode* compLayer::tempomodelist_getUnit(int rate, int channelCount, int type)
{
    MutLock hold(tempoPoolLock());
    for (int i = 0; i < kTempoUnits; ++i) {
        tempoMode* unit = tempoUnits[i];
        // An idle unit is reused only if rate, channels and mode all match; one that differs stays
        // in its slot.
        if (unit != nullptr && tempoUnitFree[i] && unit->sampleRate == rate && unit->channels == channelCount
            && unit->mode == type) {
            tempoUnitFree[i] = false;
            return unit;
        }
    }
    // With all 200 slots occupied the loop below stores nothing. The unit is then lent untracked,
    // and tempomodelist_returnUnit deletes it because it finds no slot for it.
    tempoMode* unit = newtempoMode(rate, channelCount, 0, false);
    for (int i = 0; i < kTempoUnits; ++i)
        if (tempoUnits[i] == nullptr) {
            tempoUnits[i] = unit;
            tempoUnitFree[i] = false;
            break;
        }
    return unit;
}

void compLayer::tempomodelist_returnUnit(tempoMode* unit)
{
    if (unit == nullptr)
        return;
    MutLock hold(tempoPoolLock());
    for (int i = 0; i < kTempoUnits; ++i)
        if (tempoUnits[i] == unit) {
            tempoUnitFree[i] = true;
            return;
        }
    delete unit;
}

void compLayer::tempomodelist_init()
{
    std::fill(std::begin(tempoUnits), std::end(tempoUnits), nullptr);
    std::fill(std::begin(tempoUnitFree), std::end(tempoUnitFree), true);
}

void compLayer::tempomodelist_uninit()
{
    // Deletes lent units as well as idle ones, so the players must have let go of theirs first;
    // both callers run unallocPlayers before this.
    MutLock hold(tempoPoolLock());
    for (tempoMode*& unit : tempoUnits) {
        delete unit;
        unit = nullptr;
    }
    std::fill(std::begin(tempoUnitFree), std::end(tempoUnitFree), true);
}

void compLayer::tempomodelist_unreturnedUnits()
{
    MutLock hold(tempoPoolLock());
    for (int i = 0; i < kTempoUnits; ++i) {
        if (tempoUnits[i] == nullptr || tempoUnitFree[i])
            continue;
        bool used = false;
        for (clPartAB* pair : parts)
            for (clPart* h : pair->parts)
                for (BC* p : h->players)
                    used = used || (p != nullptr && p->tempoUnit == tempoUnits[i]);
        // The unit is kept and merely marked idle, ready for the next matching request.
        if (!used)
            tempoUnitFree[i] = true;
    }
}

// ---- Releasing everything --------------------------------------------------------

void compLayer::releaseActivePlayersMemory()
{
    MutLock hold(mainLock);
    unallocPlayers();
    tempomodelist_uninit();
}

void compLayer::openingNewclFile()
{
    // Holding writeLock and fillLock keeps the write and fill passes out of the players while they
    // are emptied. The tempo units stay pooled, unlike in releaseActivePlayersMemory.
    mutlo(mainLock);
    mutlo(writeLock);
    mutlo(fillLock);
    unallocPlayers();
    mutun(fillLock);
    mutun(writeLock);
    mutun(mainLock);
}
