// What the start-up asks of the main window once it is built: its watch
// thread, its two timers and the artwork scan.
#include "ui/main/maw.h"

#include "base/files/blankthread.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/kit/windows/windowm.h"

void maw::DoneLoading()
{
    if (!rtThread) {
        rtThread = platform::New<blankthread>();
        WireWorkerThreads();
    }
    rtThread->StartRun();
}

platform::Ref<platform::Timer> maw::resumetimer()
{
    if (!resumetimerp) {
        resumetimerp = platform::New<platform::Timer>();
        resumetimerp->SetMode(platform::TimerMode::Off);
        resumetimerp->SetPeriod(500);
        WireWorkerThreads();
    }
    return resumetimerp;
}

platform::Ref<timertimer> maw::mainTimer()
{
    if (!mactimer) {
        mactimer = platform::New<timertimer>();
        mactimer->SetMode(platform::TimerMode::Off);
        mactimer->SetPeriod(39);
    }
    return mactimer;
}

