#include "base/files/blankthread.h"

#include "platform/clock.h"

#include <algorithm>
#include <memory>

blankthread::blankthread() { SetPriority(1); }

blankthread::~blankthread()
{
    if (Current() != this && State() != platform::ThreadState::NotRunning)
        StopRun(stopLimit);
}

void blankthread::StartRun()
{
    Waiting = false;
    if (State() != platform::ThreadState::NotRunning)
        StopRun(stopLimit);
    if (State() != platform::ThreadState::NotRunning)
        return;
    cancelled = false;
    Run();
}

bool blankthread::StopRun(std::int64_t limit)
{
    limit = std::min(limit, stopLimit);
    const std::int64_t start = platform::Ticks();
    while (State() != platform::ThreadState::NotRunning && platform::Ticks() - start < limit) {
        cancelled = true;
        // A suspended body is let go on, a sleeping one woken: the request
        // is seen at the body's next test, not after its pause.
        Resume();
        WakeUp();
        platform::SleepYielding(1);
    }
    const bool ended = State() == platform::ThreadState::NotRunning;
    if (ended)
        cancelled = false;
    Waiting = false;
    if (Killed)
        Killed(*this);
    return ended;
}

void blankthread::Hold(const platform::Ref<platform::Object>& object)
{
    if (object)
        held_.push_back(object);
}

void blankthread::Event_Run()
{
    // Whoever drops the last outside reference during the body, the thread
    // object goes only when the body is over (a thread made without a
    // shared owner has no such hold).
    const std::shared_ptr<platform::Object> self = weak_from_this().lock();
    IsRunning = true;
    try {
        Body();
    } catch (...) {
        IsRunning = false;
        held_.clear();
        throw;
    }
    IsRunning = false;
    held_.clear();
}

void blankthread::Body()
{
    if (RunHandler) {
        RunHandler(*this);
        return;
    }
    while (!cancelled)
        Sleep(20, true);
}
