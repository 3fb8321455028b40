// Cooperative threads: each body runs on a thread of its own, but only one of
// the main thread and the bodies runs application code at a time, and they
// take turns only at yield points: Sleep, Suspend, YieldToNextThread and the
// end of a body (see platform/applock.h). Code between two yield points needs
// no locks for what it shares with the other threads of the application.
//
// A body enters through the guard: an exception it lets out goes to the
// unhandled-exception handler and ends the body.
#pragma once

#include <functional>
#include <memory>

#include "platform/ref.h"

namespace platform {

enum class ThreadState {
    Running = 0,   // started: running, or waiting for its turn
    Suspended = 2,
    Sleeping = 3,
    NotRunning = 4,
};

class Thread : public Object {
public:
    static constexpr int LowestPriority = 1;
    static constexpr int NormalPriority = 5;

    Thread();
    // Waits for a body still running to end, letting it run meanwhile.
    // Destroying a subclass while its body runs is an error: end the body
    // first (its members go before this destructor runs).
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts the body (Event_Run) on its own thread; it runs at the caller's
    // next yield point. Raises RuntimeException when the body still runs.
    void Run();

    // From the thread's own body only (RuntimeException otherwise): lets the
    // others run for ms milliseconds. With wakeEarly, Resume ends the sleep
    // sooner.
    void Sleep(int ms, bool wakeEarly = false);
    // A suspended thread gets no turn until Resume. Suspending itself, a body
    // gives up its turn there and then.
    void Suspend();
    void Resume();
    // Ends a sleep of the body now, whatever its wakeEarly said; nothing
    // when the body does not sleep. For a stop that must not wait out the
    // body's pause.
    void WakeUp();

    ThreadState State() const;
    // A larger priority gets a longer turn between yield points; the main
    // thread has NormalPriority.
    int Priority() const;
    void SetPriority(int priority);

    // The handler of the Run event, called by the default Event_Run (for a
    // thread owned by a window, say).
    void SetRunHandler(std::function<void(Thread&)> handler);

    // The Thread whose body calls, nullptr on any other thread.
    static Thread* Current();

protected:
    // The body.
    virtual void Event_Run();

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

// A yield point for whichever participant calls: the main thread or a body.
// Does nothing on other threads.
void YieldToNextThread();

// Runs the action on the main thread when its event loop next handles
// events, entering application code through the guard; from any thread.
// Needs the application object.
void PostToMainThread(std::function<void()> action);

// A pause of ms milliseconds during which the others run: a body sleeps, the
// main thread gives the application lock up for the time, any other thread
// just sleeps. A yield point.
void SleepYielding(int ms);

} // namespace platform
