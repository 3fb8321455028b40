#include "ui/main/maw.h"

#include "app/files/blankthread.h"
#include "platform/timer.h"

// The decks and the preview players are cleared here once the window has
// them; the resume timer, the processing thread the start-up started and
// the iTunes script queue are stopped.
void maw::PrepareToClosef()
{
    if (resumetimerp)
        resumetimerp->SetMode(platform::TimerMode::Off);
    if (ProcessThread)
        ProcessThread->StopRun(100000);
    if (iTunesScripts)
        iTunesScripts->StopRun(100000);
}

void maw::PrepareToClose() {}
