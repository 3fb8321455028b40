// The worker thread family of the main window's background jobs: a
// cooperative thread that is started and stopped from the main thread, and
// whose body asks stopRequested at its yield points and ends when it is set.
// Until a job gives it a body of its own, the body waits for the stop.
#pragma once

#include "platform/thread.h"

#include <cstdint>

class blankthread : public platform::Thread {
public:
    // A body still running is stopped before the thread goes.
    ~blankthread() override;

    // Starts the body; one that still runs is stopped first (StopRun(100000)).
    void StartRun();
    // Asks the body to stop and waits, letting it run, until it has ended or
    // the ticks have passed; then clears the request. Whether it ended.
    bool StopRun(std::int64_t ticks);
    // Set while a stop is asked for.
    bool stopRequested = false;

protected:
    void Event_Run() override;
};
