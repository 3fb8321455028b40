// The interface task queue: the one way for worker threads to have interface
// work done. A worker posts a small action (a kind and up to five arguments)
// and goes on; the main thread performs the pending actions, in the order
// they were posted, at every firing of the main window's periodic timer.
//
// Kinds: 1 to 6 drive the folder-add progress window (1 show, 2 close,
// 3 show the found count, 4 count a found file or, with the flag, the end of
// finding, 5 count an added file, 6 the progress maximum; all but 2 show the
// window, making one when none is open); 7 a keyed message; 8 to 11 the
// recording review window given (8 processing failed, 9 and 10 its progress
// maximum and value, 11 redraw its progress); 12 a timed status message;
// 13 and 14 the file copier window given (redraw its progress, close it);
// 15 the sampler source view given loads the named sample and ejects it.
// Other kinds are dropped. An action for a window or view that has been
// closed since it was posted, or that is not of the kind's class, does
// nothing.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

class threadsuiclassitem : public platform::Object {
public:
    explicit threadsuiclassitem(std::int64_t kind) : index(kind) {}

    bool bval = false;
    std::int64_t index = 0;
    std::int64_t ival = 0;
    // The window the action addresses; held until the action has run.
    platform::Ref<platform::Object> w;
    QString strval;
    // The view the action addresses.
    platform::Variant hndl;
};

class threadsuiclass : public platform::Object {
public:
    // From any thread: appends the action and returns at once.
    void add(std::int64_t kind, bool flag, std::int64_t number, const QString& text,
             const platform::Ref<platform::Object>& window, const platform::Variant& value);
    // On the main thread: performs every pending action, one at a time in
    // posting order, those posted while it runs included, and yields to the
    // application's other threads after each. A drain that has lasted
    // DrainLimitMs returns to the event loop; what is left waits for the
    // next drain, in order. The queue's lock is held only to take an action
    // out, never while one runs.
    void timed();
    static constexpr int DrainLimitMs = 50;
    // No action waits to be performed.
    bool idle() const { return pending_.load(std::memory_order_acquire) == 0; }
    // The actions not performed yet, oldest first (for checking what a
    // worker posted).
    std::deque<platform::Ref<threadsuiclassitem>> pending();

    // What performs one action on the main thread: the interface's windows,
    // installed at the program's start (ui/main/assembly/threadsuiperform.h).
    // Until then an action taken out of the queue is dropped.
    using Performer = void (*)(const threadsuiclassitem& item);
    static void SetPerformer(Performer perform);

private:
    platform::Ref<threadsuiclassitem> takeFirst();
    static Performer& performer();

    std::mutex mutex_;
    std::deque<platform::Ref<threadsuiclassitem>> list_;
    std::atomic<std::size_t> pending_{0};
};
