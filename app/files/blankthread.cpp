/*
 * Starts and stops a cooperative worker, with stopRequested as the one signal between the stopping
 * side and the body.
 */
#include "app/files/blankthread.h"

#include "platform/clock.h"

blankthread::~blankthread()
{
    if (State() != platform::ThreadState::NotRunning)
        StopRun(100000);
}

void blankthread::StartRun()
{
    if (State() != platform::ThreadState::NotRunning)
        StopRun(100000);
    stopRequested = false;
    Run();
}

bool blankthread::StopRun(std::int64_t ticks)
{
    stopRequested = true;
    Resume();
    const std::int64_t start = platform::Ticks();
    // Sleeping here gives the cooperative body the time it needs to reach its next check of
    // stopRequested.
    while (State() != platform::ThreadState::NotRunning && platform::Ticks() - start < ticks)
        platform::SleepYielding(1);
    stopRequested = false;
    return State() == platform::ThreadState::NotRunning;
}

void blankthread::Event_Run()
{
    while (!stopRequested)
        Sleep(20, true);
}
