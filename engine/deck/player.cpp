// The deck player object: construction, the processing units and buffers,
// attaching a decoded file, and the exports that create, delete and query a
// player.

#include "deck/player.h"

#include <cmath>

#include "core/dcomp.h"
#include "core/deq.h"
#include "core/stresample.h"
#include "core/vu.h"
#include "core/zeroedblock.h"
#include "deck/playeritem.h"
#include "deck/spectrum.h"
#include "deck/tripleq.h"
#include "decode/conv.h"
#include "effects/eff.h"
#include "effects/effchain.h"
#include "vorta.h"

float playinf_set = 0;
float playoutf_set = 0;
float playinf_set_m = 0;
float playoutf_set_m = 0;
int pauseddelay_set = 0;

namespace {

constexpr double kSemitone = 1.059463;

// An unset factor (-1) takes the value; a set one is multiplied by it.
void combine(float& factor, double value)
{
    // Unset, then 0.5, then 1.5 gives 0.5 and finally 0.75.
    factor = factor == -1 ? static_cast<float>(value) : static_cast<float>(factor * value);
}

void freeChannels(float** buffers)
{
    // Both slots are visited even for a mono player, and nulling them keeps a second unalloc()
    // from freeing the same block twice.
    for (int c = 0; c < 2; ++c) {
        freethru(buffers[c]);
        buffers[c] = nullptr;
    }
}

void allocChannels(float** buffers, int channels, int frames)
{
    for (int c = 0; c < channels; ++c)
        buffers[c] = zeroedFloats(frames);
}

float fadeStep(int fileRate, float seconds)
{
    // The share of a fade covered per file frame: 44100 Hz and 0.4 s give 1/17640. Zero seconds,
    // the initial value of the globals, gives infinity.
    return static_cast<float>(1.0 / (static_cast<double>(fileRate) * seconds));
}

} // namespace

// The length argument is ignored, and a plain player gets secondary 0 whatever was passed.
BC::BC(int, int fileRateArg, int outputRateArg, bool plainArg, bool mono, bool directArg, int secondaryArg)
    : jumpFadeStep(fadeStep(fileRateArg, 0.4f)),
      playInFadeStep(fadeStep(fileRateArg, playinf_set)),
      playOutFadeStep(fadeStep(fileRateArg, playoutf_set)),
      shortFadeInStep(fadeStep(fileRateArg, playinf_set_m)),
      shortFadeOutStep(fadeStep(fileRateArg, playoutf_set_m)),
      outputRate(static_cast<float>(outputRateArg)),
      plain(plainArg),
      mtx(newmut()),
      channels(mono ? 1 : 2),
      secondary(plainArg ? 0 : secondaryArg),
      fileRate(fileRateArg),
      direct(directArg),
      fillMutex(newmut())
{
    for (float& p : effParams)
        p = -1;
}

BC::~BC()
{
    destroymut(mtx);
    // With the pointer null, unalloc() and unallocSamplerate() skip their locking; otherwise they
    // would lock a destroyed mutex.
    mtx = nullptr;
    destroymut(fillMutex);
    unalloc();
    unallocsOnFileOpen();
    unallocSamplerate();
}

// ---- play items --------------------------------------------------------------

void BC::allocSamplerate()
{
    // The old items have to go first because the loop below overwrites their pointers. The roles
    // are null afterwards, so both callers here follow up with setcurm(1).
    unallocSamplerate();
    // Five seconds at the file rate, 220500 frames at 44100 Hz, so fileRate must be final before
    // this call.
    mic.ringLength = 5 * fileRate;
    for (mplayeritem*& item : items)
        item = new mplayeritem(this);
    debug_set_isprelisten(false);
}

void BC::unallocSamplerate()
{
    if (mtx != nullptr)
        mutlo(mtx);
    for (mplayeritem*& item : items) {
        delete item;
        item = nullptr;
    }
    // The roles refer to the items just deleted, so they are cleared before the mutex is released.
    current = previous = spare = nullptr;
    if (mtx != nullptr)
        mutun(mtx);
}

void BC::debug_set_isprelisten(bool on)
{
    for (mplayeritem* item : items)
        if (item != nullptr)
            item->prelisten = on;
}

// ---- units and buffers -------------------------------------------------------

void BC::alloc()
{
    if (allocated) {
        // An unchanged output rate keeps every unit and buffer and only resets their state;
        // another rate rebuilds them, since the limiter, spectrum, equaliser and sweep filters are
        // created for one rate.
        if (allocRate == static_cast<int>(outputRate)) {
            resetFile();
            return;
        }
        unalloc();
    }
    meter = new vun;
    const int rate = static_cast<int>(outputRate);
    if (rate == 0 || channels == 0)
        return;
    if (!plain) {
        // Only a non-plain player with secondary 0 gets a limiter, so other code must expect a
        // null pointer here.
        if (secondary == 0) {
            limiter = dcomp_create(rate, channels, 0);
            limiter->peakWindow = 64;
            limiter->stride = 2;
            limiter->riseWindow = 128;
            dcomp_setlookahead(limiter, 0.02f);
            dcomp_setvalue(limiter, 0, 1);
            dcomp_setvalue(limiter, 4, 0.9f);
            dcomp_setvalue(limiter, 1, 0.002f);
            dcomp_setvalue(limiter, 2, 5);
            dcomp_setvalue(limiter, 3, 0.99f);
        }
        spectrum = CreateSpectrum(rate, channels);
        equaliser = Createtripleq(rate, channels, false);
    }
    sweep[0].filter = deq_create(rate, 0, channels, false, 0);
    sweep[1].filter = deq_create(rate, 1, channels, false, 0);
    allocChannels(filterScratch, channels, 1);
    resampler = new resa(channels, kStep, 0);
    // A direct player has no ring of its own; its ownRing pointers stay null.
    if (!direct)
        allocChannels(ownRing, channels, ringLength);
    allocChannels(mixBuffer, channels, kStep);
    allocChannels(resampled, channels, kResampled);
    allocChannels(overflow, channels, kResampled);
    allocChannels(effScratch, channels, kEffectScratch);
    // Remembered so that the next alloc() can tell whether the units still fit the output rate.
    allocRate = rate;
    allocatedChannels = channels;
    allocated = true;
    // The sweep filters start at their (open) positions, not at the
    // filter's own initial design.
    resetFilters();
}

void BC::unalloc()
{
    if (mtx != nullptr)
        mutlo(mtx);
    allocated = false;
    dcomp_delete(limiter);
    freeChannels(mic.ring);
    freeChannels(filterScratch);
    freeChannels(ownRing);
    freeChannels(resampled);
    freeChannels(mixBuffer);
    freeChannels(overflow);
    freeChannels(effScratch);
    delete meter;
    for (SweepFilter& s : sweep)
        deq_freethru(s.filter);
    delete resampler;
    Destructtripleq(equaliser);
    DeleteSpectrum(spectrum);
    // freeChannels() has already nulled the buffers; this does the same for the units, so a later
    // resetFile() sees null instead of deleted objects.
    NULL_afterunalloc();
    allocRate = 0;
    allocatedChannels = 0;
    if (mtx != nullptr)
        mutun(mtx);
}

void BC::NULL_afterunalloc()
{
    limiter = nullptr;
    meter = nullptr;
    for (SweepFilter& s : sweep)
        s.filter = nullptr;
    resampler = nullptr;
    equaliser = nullptr;
    spectrum = nullptr;
}

void BC::allocsOnFileOpen(BCopenstruct* open)
{
    // An existing unit is kept. The argument may be null, as it is from player_create().
    if (tempoUnit == nullptr)
        tempoCreate(open);
}

void BC::unallocsOnFileOpen()
{
    tempoRelease();
}

void BC::resetFile()
{
    // A player made without its memory objects (a composition's, under
    // "no allocation") has no file and no locks to take.
    if (fillMutex == nullptr || mtx == nullptr)
        return;
    // The fill mutex comes before the player mutex, as in BC_setConv(); taking them in opposite
    // orders on two threads could deadlock.
    MutLock fillHold(fillMutex);
    MutLock hold(mtx);
    loopoutm();
    if (limiter != nullptr)
        limiter->reset();
    tempoReset();
    for (SweepFilter& s : sweep)
        s.appliedPosition = s.appliedResonance = -1;
    appliedTempo = 1;
    appliedPitch = 0;
    tempoIdle = false;
    loopPause = false;
    wasPaused = true;
    unallocsOnFileOpen();
    for (mplayeritem* item : items)
        if (item != nullptr)
            item->clearConv();
    for (SweepFilter& s : sweep)
        if (s.filter != nullptr)
            s.filter->reset();
    if (resampler != nullptr)
        resampler->reset();
    // Only the count is cleared; the old samples stay in the overflow buffers.
    overflowCount = 0;
    if (equaliser != nullptr)
        equaliser->reset();
    attachedReader = nullptr;
}

void BC::openFile(BCopenstruct* open)
{
    resetFile();
    econv* file = open->reader != nullptr ? open->reader->decodedFile : nullptr;
    // Both rates are set before the allocations below, which size the microphone ring by fileRate
    // and build the units for outputRate. Without a decoded file the rate falls back to 44100.
    fileRate = file != nullptr ? file->sampleRate : 44100;
    outputRate = static_cast<float>(open->outputRate);
    autogainTarget = autogain = 1;
    allocSamplerate();
    allocsOnFileOpen(open);
    alloc();
    setcurm(1);
    for (mplayeritem* item : items)
        item->setConv(open->reader);
    // Set after alloc(), which at an unchanged output rate runs resetFile() again and clears this
    // pointer; the items get their reader late for the same reason.
    attachedReader = open->reader;
}

void BC::setConv(convs* reader)
{
    // No lock is taken here; BC_setConv() holds both mutexes around the call.
    for (mplayeritem* item : items)
        if (item != nullptr)
            item->setConv(reader);
    attachedReader = reader;
}

int BC::duration() const
{
    if (attachedReader == nullptr || attachedReader->decodedFile == nullptr)
        return 0;
    return attachedReader->decodedFile->duration();
}

int BC::durationSecs() const
{
    // Whole seconds, rounded down: 100000 frames at 44100 Hz give 2. A rate of zero gives 0
    // instead of a division by zero.
    return fileRate > 0 ? duration() / fileRate : 0;
}

int BC::totalLength() const
{
    // Asks the first item's reader, not attachedReader, which duration() uses.
    const mplayeritem* first = items[0];
    if (first == nullptr || first->reader == nullptr || first->reader->decodedFile == nullptr)
        return 0;
    return first->reader->decodedFile->duration();
}

void BC::cl_isfree_set(bool free, int keep)
{
    freeInPool = free;
    // Any value but 1 also detaches the file and resets the playing state.
    if (keep != 1)
        resetFile();
}

int BC::readerCallerHandle() const
{
    if (attachedReader == nullptr || attachedReader->decodedFile == nullptr)
        return 0;
    return attachedReader->decodedFile->callerHandle;
}

// ---- tempo-control effects ---------------------------------------------------

void BC::setEffParams(effChain* chain, int mode, bool direct)
{
    for (float& p : effParams)
        p = -1;
    if (mode == 0)
        effRate = effTempo = baseEffRate = baseEffTempo = -1;

    float R = -1, T = -1, P = -1;
    {
        MutLock hold(chain->mtx);
        // A chain whose settings[0] is 1 contributes nothing: the loop never starts and R, T and P
        // stay unset.
        for (int i = 0; i < chain->effectCount && chain->settings[0] != 1; ++i) {
            const effect* e = chain->effects[i];
            if (e == nullptr || !e->enabled || e->type != 12)
                continue;
            // These are overwritten, not combined: with several matching effects the last one
            // supplies all 30, while the factors below multiply across effects.
            for (int k = 0; k < 30; ++k)
                effParams[k] = e->fAuto[10 + k];
            for (int k = 1; k <= 9; ++k) {
                float v = e->fAuto[k];
                if (v == -1)
                    continue;
                // Maps 0..1 to -12..+12 semitones: 0.75 gives 6, a factor of about 1.414.
                double semis = (v * 2.0 - 1) * 12;
                switch (k) {
                case 1: combine(R, v); break;
                case 2: combine(R, v * 2.0); break;
                case 3: combine(R, std::pow(kSemitone, semis)); break;
                // Rounding snaps to whole semitones: 0.77 gives 6.48, which becomes 6.
                case 4: combine(R, std::pow(kSemitone, std::round(semis))); break;
                case 5: combine(P, std::pow(kSemitone, semis)); break;
                case 6: combine(P, std::pow(kSemitone, std::round(semis))); break;
                // Twice the range, two octaves each way: 0.75 gives 12 semitones, a factor of
                // about 2.
                case 7: combine(P, std::pow(kSemitone, (v * 2.0 - 1) * 24)); break;
                case 8: combine(T, v); break;
                case 9: combine(T, v * 2.0); break;
                }
            }
        }
    }
    // A pitch change is a speed change with the opposite tempo change.
    if (P != -1) {
        // The unset mark is replaced by the neutral factor first, or -1 would enter the
        // arithmetic. With only P = 2 set, T becomes 0.5 and R becomes 2, whose product stays 1.
        if (T == -1)
            T = 1;
        if (R == -1)
            R = 1;
        T /= P;
        R *= P;
    }
    if (mode == 1) {
        // An unset base counts as 1: base 1.2 with T 0.5 gives 0.6. Without a T from the chain the
        // base passes through alone.
        if (T != -1)
            effTempo = (baseEffTempo == -1 ? 1 : baseEffTempo) * T;
        else if (baseEffTempo != -1)
            effTempo = baseEffTempo;
        if (R != -1)
            effRate = (baseEffRate == -1 ? 1 : baseEffRate) * R;
        else if (baseEffRate != -1)
            effRate = baseEffRate;
    } else if (direct) {
        effRate = R;
        effTempo = T;
    } else {
        // Kept apart from the effect factors so that later mode 1 calls can multiply onto them; -1
        // is stored too and means unset.
        baseEffRate = R;
        baseEffTempo = T;
    }
}

// ---- exports -----------------------------------------------------------------

VORTA_API BC* player_create(int lengthFrames, int fileRate, int outputRate, bool plain, bool mono, bool direct,
                            int secondary)
{
    auto* player = new BC(lengthFrames, fileRate, outputRate, plain, mono, direct, secondary);
    player->allocSamplerate();
    player->alloc();
    player->allocsOnFileOpen(nullptr);
    // Needs the items that allocSamplerate() has built.
    player->setcurm(1);
    return player;
}

VORTA_API void player_delete(BC* player)
{
    // The destructor destroys both mutexes, so no other thread may still hold or wait for one.
    delete player;
}

VORTA_API void BC_setConv(BC* player, convs* reader)
{
    // Holding the fill mutex keeps a fill step from working on the reader while it is replaced.
    MutLock fillHold(player->fillMutex);
    MutLock hold(player->mtx);
    player->setConv(reader);
}

VORTA_API bool BC_getIsActive(BC* player)
{
    return player->active;
}

VORTA_API void MutexLock(BC* player)
{
    // Each call needs a matching MutexUnlock(). The holder must not go on to take the fill mutex,
    // for instance through BC_setConv(), because that reverses the lock order.
    mutlo(player->mtx);
}

VORTA_API void MutexUnlock(BC* player)
{
    mutun(player->mtx);
}
