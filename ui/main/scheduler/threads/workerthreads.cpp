// The window's worker threads get their bodies and the resume timer its
// action. The bodies keep only a weak link to the window.
#include "ui/main/maw.h"

#include "base/files/blankthread.h"
#include "platform/timer.h"

void maw::WireWorkerThreads()
{
    const platform::WeakRef<maw> owner = platform::Self(this);
    if (rtThread)
        rtThread->RunHandler = [owner](blankthread& sender) { rtThread_Run(sender, owner); };
    if (ProcessThread)
        ProcessThread->RunHandler = [owner](blankthread& sender) { ProcessThread_Run(sender, owner); };
    if (resumetimerp)
        resumetimerp->SetActionHandler([owner](platform::Timer& sender) {
            if (const platform::Ref<maw> window = owner.Get())
                window->resumetimer_Action(sender);
        });
}
