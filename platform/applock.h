// The application lock behind the cooperative threads: application code runs
// only on the thread that holds it, so at most one of the main thread and the
// Thread bodies runs at a time, and the lock changes hands only at yield
// points (a sleep, a suspension, an explicit yield, the end of a body, the
// main thread's event loop going idle).
//
// The main thread holds the lock from the start. Its event loop gives it up
// while waiting for events and takes it back before handling them: with
// Qt's GLib event loop through the poll function of GLib's default context,
// with any other event dispatcher through its aboutToBlock and awake signals,
// together with the guard, which takes the lock before application code runs.
//
// The lock is handed on in the order of asking. A holder that reaches a yield
// point keeps it until it has held it for its time slice, one millisecond per
// priority step (the main thread has the normal priority, 5), so a higher
// priority gets a larger share of the time, and every waiting party gets its
// turn.
//
// Internal to the platform layer: application code uses platform/thread.h.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform::detail {

// The main thread or the body of a Thread. The fields are guarded by the
// lock's mutex.
struct Participant {
    std::condition_variable wake;
    int priority = 5;
    bool suspended = false;
    bool sleeping = false;
    bool wakeEarly = false;
    bool woken = false;
    bool running = false; // a Thread's body has been started and not ended
    std::chrono::steady_clock::time_point since; // when it last got the lock
};

class AppLock {
public:
    static AppLock& instance();

    // The participant of the calling thread: the main thread's, a Thread
    // body's, or nullptr for any other thread.
    static Participant* current();
    // Marks the calling thread as a Thread body.
    static void setCurrent(Participant* participant);

    Participant& mainThread() { return main_; }
    std::mutex& mutex() { return mutex_; }

    bool holds(const Participant& participant);
    // Waits for the participant's turn. Does nothing when it holds the lock.
    void acquire(Participant& participant);
    // Hands the lock to the next party waiting that is not suspended.
    void release(Participant& participant);
    // A yield point: hands the lock on when someone waits and the holder's
    // time slice is used up.
    void yield(Participant& participant);
    // Gives the lock up for the time; wakeEarly lets resume() end the sleep.
    void sleep(Participant& participant, std::chrono::milliseconds time, bool wakeEarly);
    // Suspending oneself gives the lock up until resumed; another party
    // suspended gets no turn until then.
    void suspend(Participant& participant);
    void resume(Participant& participant);
    // Ends the participant's sleep now, whatever its wakeEarly.
    void wakeUp(Participant& participant);
    // The end of a body: not running any more, and the lock handed on.
    void finish(Participant& participant);
    // Unless the condition holds already: the lock given up, a wait for the
    // condition (checked under the mutex, woken through the watched
    // participant's wake), and the lock taken back.
    template <class Done> void waitReleased(Participant* self, Participant& watched, Done done)
    {
        std::unique_lock guard(mutex_);
        if (done())
            return;
        const bool held = self && owner_ == self;
        if (held)
            releaseLocked(*self);
        watched.wake.wait(guard, done);
        if (held)
            waitForTurn(guard, *self);
    }

    // Connects the main thread's event loop; called once the application
    // object exists.
    void connectEventLoop();

private:
    AppLock();
    void releaseLocked(Participant& participant);
    void waitForTurn(std::unique_lock<std::mutex>& guard, Participant& participant);
    void grantNext();
    bool anotherWaits() const;

    std::mutex mutex_;
    Participant main_;
    Participant* owner_ = nullptr;
    std::deque<Participant*> waiting_;
};

} // namespace platform::detail
