// Turns at a sound system's lock M. The output callback takes M for every
// device block and lets it go only between blocks. A device that never
// blocks the stream (ALSA's null device, a sink that writes nowhere) calls
// back at once, and a plain mutex goes to the thread that is already
// running: a thread that asks for M (the application's engine calls) keeps
// losing that instant to the next block and can wait for seconds. So a
// thread that asks for M says so here, and before taking M for a block the
// callback waits until one thread that asked has had its turn: whoever asks
// gets M after the block that is being rendered, whatever the device's pace.
// The callback waits on a condition, as it would on M itself, and never
// sleeps; with nobody asking it only reads one atomic.
#pragma once

#include <pthread.h>

#include <atomic>

class MixTurns {
public:
    MixTurns();
    ~MixTurns();
    MixTurns(const MixTurns&) = delete;
    MixTurns& operator=(const MixTurns&) = delete;

    // A thread other than the output callback: before it waits for M, and
    // once it holds M.
    void ask();
    void took();

    // The output callback, before it takes M for a block: when a thread has
    // asked for M and not yet had it, waits until one such thread took it.
    void letAskersIn();

private:
    pthread_mutex_t gate_;
    pthread_cond_t taken_;
    int asking_ = 0;          // under gate_
    unsigned long turns_ = 0; // under gate_: takes of M by askers so far
    std::atomic<int> anyAsking_{0};
};
