// The engine threads of a sound system (fill, conversion, pre-render), the
// lock set that orders them, the decode jobs and the mixer slot table.

#include <pthread.h>
#include <sched.h>

#include <algorithm>

#include "composition/complayer.h"
#include "core/Globals.h"
#include "deck/player.h"
#include "decode/conv.h"
#include "system/sys.h"

namespace {

constexpr long kMs = 1'000'000;
constexpr long kSleepSlice = 5 * kMs;

// Sleeps about ns nanoseconds, in slices, and ends early once the thread's
// running flag is cleared, so that ending a system never waits long.
void nap(long ns, const std::atomic<bool>& running)
{
    while (ns > 0 && running) {
        long slice = std::min(ns, kSleepSlice);
        timespec t{0, slice};
        nanosleep(&t, nullptr);
        ns -= slice;
    }
}

void* fillthreadrun(void* p)
{
    auto* sc = static_cast<SC*>(p);
    sc->fillrun();
    sc->fillRunning = false;
    return nullptr;
}

void* dspbrun(void* p)
{
    auto* sc = static_cast<SC*>(p);
    sc->dspbRun();
    sc->dspbRunning = false;
    return nullptr;
}

template <int I>
void* scconvthreadrun(void* p)
{
    auto* sc = static_cast<SC*>(p);
    sc->convrunsub(I);
    sc->convRunning[I] = false;
    return nullptr;
}

// Creates a thread with default attributes; false when it could not be made.
bool startThread(pthread_t& handle, void* (*entry)(void*), SC* sc)
{
    return pthread_create(&handle, nullptr, entry, sc) == 0;
}

// A thread that ended by itself (the system fell asleep) is joined before
// its successor starts.
void reap(pthread_t handle, bool& started)
{
    if (started)
        pthread_join(handle, nullptr);
    started = false;
}

} // namespace

void SC::lockW()
{
    for (mutex* m : lockConv)
        mutlo(m);
}

void SC::unlockW()
{
    for (mutex* m : lockConv)
        mutun(m);
}

void SC::lockF()
{
    mutlo(lockFill);
}

void SC::unlockF()
{
    mutun(lockFill);
}

void SC::lockM()
{
    mixTurns.ask();
    mutlo(lockMix);
    mixTurns.took();
}

void SC::lockMForBlock()
{
    mixTurns.letAskersIn();
    mutlo(lockMix);
}

void SC::unlockM()
{
    mutun(lockMix);
}

void SC::lockWF()
{
    lockW();
    lockF();
}

void SC::unlockWF()
{
    unlockF();
    unlockW();
}

void SC::lockWM()
{
    lockW();
    lockM();
}

void SC::unlockWM()
{
    unlockM();
    unlockW();
}

void SC::lockWFM()
{
    lockW();
    lockF();
    lockM();
}

void SC::unlockWFM()
{
    unlockM();
    unlockF();
    unlockW();
}

VORTA_API void System_Lock(SC* sc)
{
    sc->lockM();
}

VORTA_API void System_Unlock(SC* sc)
{
    sc->unlockM();
}

void SC::startFillThread()
{
    if (fillRunning)
        return;
    reap(fillThread, fillStarted);
    fillRunning = true;
    fillStarted = startThread(fillThread, fillthreadrun, this);
    if (!fillStarted)
        fillRunning = false;
}

void SC::startDSPBThread()
{
    if (dspbRunning)
        return;
    reap(dspbThread, dspbStarted);
    dspbRunning = true;
    // An empty ring. The output callback alone moves frames read, so the
    // ring is emptied by bringing frames written to it.
    framesWritten = framesRead.load();
    dspbStarted = startThread(dspbThread, dspbrun, this);
    if (!dspbStarted)
        dspbRunning = false;
}

void SC::startConvThreads()
{
    for (int i = 0; i < 3; ++i)
        startConvThreadSub(i);
}

void SC::startConvThreadSub(int i)
{
    static void* (*const entries[3])(void*) = {scconvthreadrun<0>, scconvthreadrun<1>, scconvthreadrun<2>};
    if (conversionThreadsEnabled == 0 || convRunning[i])
        return;
    reap(convThreads[i], convStarted[i]);
    convRunning[i] = true;
    convStarted[i] = startThread(convThreads[i], entries[i], this);
    if (!convStarted[i]) {
        convRunning[i] = false;
        return;
    }
    // Time-sharing at priority 20; where the system refuses that priority the
    // thread keeps the default one.
    sched_param param{};
    param.sched_priority = 20;
    if (pthread_setschedparam(convThreads[i], SCHED_OTHER, &param) != 0) {
        param.sched_priority = 0;
        pthread_setschedparam(convThreads[i], SCHED_OTHER, &param);
    }
}

void SC::joinThreads()
{
    fillRunning = false;
    reap(fillThread, fillStarted);
    dspbRunning = false;
    reap(dspbThread, dspbStarted);
    for (int i = 0; i < 3; ++i) {
        convRunning[i] = false;
        reap(convThreads[i], convStarted[i]);
    }
}

void SC::setPlayer(int slot, BC* player)
{
    lockM();
    mixSlots[slot] = player;
    if (player != nullptr)
        player->slotSettings = slotSettings[slot];
    unlockM();
    lockWF();
    fillSlots[slot] = player;
    unlockWF();
}

void SC::fill()
{
    lockF();
    for (int slot : {0, 1, 18, 19, 30})
        if (BC* player = fillSlots[slot])
            while (player->fill(false)) {
            }
    unlockF();
}

void SC::fillrun()
{
    while (fillRunning && sleepState != 1) {
        if (bouncing || off) {
            nap(kSleepSlice, fillRunning);
            continue;
        }
        bool worked = false;
        lockF();
        if (!headphoneOnly)
            for (int slot = 0; slot < 2; ++slot)
                if (fillSlots[slot] != nullptr && fillSlots[slot]->fill(true))
                    worked = true;
        for (compLayer* layer : compLayers)
            if (layer != nullptr && layer->fill() == 1)
                worked = true;
        for (int slot = 2; slot < kSlots; ++slot)
            if (fillSlots[slot] != nullptr && fillSlots[slot]->fill(true))
                worked = true;
        unlockF();
        if (!worked)
            nap(kSleepSlice, fillRunning);
    }
}

void SC::convrunsub(int i)
{
    std::atomic<bool>& running = convRunning[i];
    double measureStart = floatsec();
    double bouncedSeconds = 0;
    while (running && sleepState != 1) {
        if (i == 0)
            freeFinishedTails();
        const bool multiple = multipleconversionthreads_enabled;
        if (i != 0 && !multiple) {
            nap(conversionSleepNs, running);
            continue;
        }
        bool busyA = false; // bounce, main decks, decode jobs, recorders, layers
        bool busyB = false; // further players, background list
        if (off) {
            nap(conversionSleepNs, running);
            continue;
        }

        if (i == 0 && bouncing) {
            mutlo(bounceLock);
            if (bounceLocked) {
                mutun(bounceLock);
                measureStart = floatsec();
                bouncedSeconds = 0;
            } else {
                // Bounce lock, then W0-W2 and M; the fill below takes F.
                lockWM();
                fill();
                BC* current = nowPlayingPlayer;
                // A transition found done here (a single export ends on the
                // recording's length, measured after the last block) is
                // reported as the mixer pass reports it.
                const bool done = transitionDoneGet(15000, 1);
                if (done)
                    transitionDoneFlag = true;
                if (!done && hasTrans(0) && current != nullptr
                    && (current->playing() || current->loopLength > 0 || current->bounceStop != 0)) {
                    output(nullptr, 8192);
                    busyA = true;
                    bouncedSeconds += 8192.0 / outputRate;
                }
                if (outputRecorder != nullptr)
                    while (outputRecorder->rectofile(true)) {
                    }
                double elapsed = floatsec() - measureStart;
                if (elapsed > 0.5) {
                    bounceRate = static_cast<float>(bounceRate * 0.05 + 0.95 * (bouncedSeconds / elapsed));
                    measureStart = floatsec();
                    bouncedSeconds = 0;
                }
                unlockWM();
                mutun(bounceLock);
            }
        }

        int last = -1;
        // The recorder flush runs under the bounce lock and W0 (which keeps
        // the recorders attached). The bounce lock comes first, as in the
        // bounce step and the bounce controls, which attach a recorder
        // (W0-W2) while they hold it.
        const bool flush = i == 0 && (!bouncing || bounceLocked);
        if (flush)
            mutlo(bounceLock);
        mutlo(lockConv[i]);
        if (i == 0) {
            if (conv_serveWaitSlots(this))
                busyA = true;
            if (flush) {
                if (!bouncing || bounceLocked) {
                    if (outputRecorder != nullptr && outputRecorder->rectofile(false))
                        busyA = true;
                    for (econv* recorder : layerRecorders)
                        if (recorder != nullptr && recorder->rectofile(false))
                            busyA = true;
                }
                mutun(bounceLock);
            }
        }
        auto serves = [&](int slot) { return !multiple || slot % 3 == i; };
        if (!headphoneOnly)
            for (int slot = 0; slot < 2; ++slot)
                if (serves(slot) && fillSlots[slot] != nullptr && fillSlots[slot]->write()) {
                    last = 0;
                    busyA = true;
                }
        if (!bouncing)
            for (int slot = 2; slot < kSlots; ++slot)
                if (serves(slot) && fillSlots[slot] != nullptr && fillSlots[slot]->write()) {
                    last = 0;
                    busyB = true;
                }
        if ((!multiple && i == 0) || i == 2)
            for (compLayer* layer : compLayers)
                if (layer != nullptr && layer->write() != 0)
                    busyA = true;

        convThread* list = convList;
        if (!busyA && list != nullptr) {
            int index = list->serve(i);
            if (index != -1) {
                last = index;
                // Background decoding gives way in one of every five busy
                // passes unless it runs at full speed.
                if (fullSpeedBackground || fastConversion) {
                    busyB = true;
                } else if (throttleCounter[i] >= 4) {
                    throttleCounter[i] = 0;
                } else {
                    busyB = true;
                    ++throttleCounter[i];
                }
            }
        }
        mutun(lockConv[i]);
        lastDecoded = last;

        const int divisor = slowDownDivisor;
        const int counter = slowDownCounter;
        if ((!busyA && !busyB) || (divisor > 1 && counter != 0))
            nap(conversionSleepNs, running);
        if (divisor > 1)
            slowDownCounter = (counter + 1) % divisor;
    }
}

void SC::dspbRun()
{
    int checks = 0;
    bool active = true;
    while (dspbRunning && sleepState != 1) {
        if (bouncing || off) {
            nap(kSleepSlice, dspbRunning);
            continue;
        }
        if (buffered == 0) {
            nap(500 * kMs, dspbRunning);
            continue;
        }
        // How much to render: checked before M is taken, and again under it,
        // since the buffered setting may have changed the ring meanwhile.
        int64_t written, filled, wanted;
        int largest;
        auto measure = [&] {
            written = framesWritten.load(std::memory_order_relaxed);
            filled = written - framesRead.load(std::memory_order_acquire);
            largest = largestBlock2;
            wanted = std::min<int64_t>(kMaxBlock, std::max(target.load(), largest) - filled);
            return wanted > 256;
        };
        if (!measure()) {
            nap(kSleepSlice, dspbRunning);
            continue;
        }
        lockM();
        if (buffered == 0 || !measure()) {
            unlockM();
            nap(kSleepSlice, dspbRunning);
            continue;
        }
        // An idle system stops rendering once the ring is well filled, and
        // checks for activity again every fourth pass.
        if (filled > std::max(largest, 4096)) {
            if (++checks == 4) {
                checks = 0;
                active = false;
                for (compLayer* layer : compLayers)
                    if (layer != nullptr && layer->isPlayingAnyFromSystem())
                        active = true;
                for (BC* player : mixSlots)
                    if (player != nullptr && !player->pausedDirect())
                        active = true;
            }
        } else {
            active = true;
        }
        if (active) {
            const int position = static_cast<int>(written % ringLength);
            const int first = static_cast<int>(std::min<int64_t>(wanted, ringLength - position));
            for (int part : {first, static_cast<int>(wanted) - first}) {
                if (part <= 0)
                    continue;
                framesRendering = part;
                outputMake(nullptr, static_cast<unsigned long>(part));
                framesWritten.fetch_add(part, std::memory_order_release);
            }
            framesRendering = 0;
        }
        unlockM();
        nap(kSleepSlice, dspbRunning);
    }
}

int SC::dspb_latencyDuring()
{
    if (buffered == 0)
        return 0;
    return static_cast<int>(framesWritten.load() + framesRendering.load() - framesRead.load());
}
