// The worker thread family of the main window's background jobs: a
// cooperative thread that is started and stopped from the main thread, and
// whose body tests `cancelled` at its yield points and ends when it is set.
// Until a job gives it a body of its own (RunHandler, the owner's handler of
// the Run event, or an override of Body), the body waits for the stop.
//
// A stop waits a limited time. A body still running when the time is up
// keeps running with `cancelled` set, so it ends at its next test; the thread
// keeps itself and the objects its body holds (Hold) alive until the body
// has ended, so the stop's caller may drop its references at once.
#pragma once

#include "platform/ref.h"
#include "platform/thread.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class blankthread : public platform::Thread {
public:
    // The longest wait of any stop: 120 ticks, 2 s.
    static constexpr std::int64_t stopLimit = 120;

    // Priority 1.
    blankthread();
    // A body still running is stopped first (never from the body itself).
    ~blankthread() override;

    // Starts the body; one that still runs is stopped first (StopRun with
    // stopLimit) and, when it runs on after that, is not started again.
    void StartRun();
    // Sets `cancelled`, resumes the body and ends its sleep, and lets it run
    // until it has ended or `limit` ticks (at most stopLimit) have passed.
    // When it ended, `cancelled` is cleared; when it runs on, `cancelled`
    // stays set. `Waiting` is cleared and Killed raised either way. Whether
    // the body has ended.
    bool StopRun(std::int64_t limit);

    // Keeps the object alive until the body that runs now (or, when none
    // runs, the next one started) has ended.
    void Hold(const platform::Ref<platform::Object>& object);

    // The owner's handler of the Run event: the body, when set.
    std::function<void(blankthread&)> RunHandler;
    // Raised by every stop, once the body has ended or the wait is over.
    std::function<void(blankthread&)> Killed;

    QString name;
    QString key;
    std::int64_t index = 0;
    std::int64_t x = 0;
    std::int64_t y = 0;
    double p = 0;
    double StartMS = 0;
    double StartValue = 0;
    // The stop request the body tests.
    bool cancelled = false;
    bool Crossfader = false;
    // True from the start of the body to its end.
    bool IsRunning = false;
    bool Waiting = false;

protected:
    // Runs Body with the thread and its held objects kept alive, then lets
    // them go.
    void Event_Run() final;
    // The work: RunHandler when one is set, else a wait for the stop.
    virtual void Body();

private:
    std::vector<platform::Ref<platform::Object>> held_;
};
