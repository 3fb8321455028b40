#include "app/library/import/itunesscripts/dtthread.h"

void dtThread::Pass()
{
    if (Queue.isEmpty()) {
        Rest(idleRestMs);
        return;
    }
    // The head stays in the queue while it runs: requests may be appended
    // meanwhile, and only this body removes the head.
    const platform::Ref<iTunesScriptInterface> head = Queue.first();
    if (head->Execute()) {
        Queue.removeFirst();
        Rest(doneRestMs);
    } else {
        Rest(failedRestMs);
    }
}

void dtThread::Body()
{
    while (true) {
        Pass();
        platform::YieldToNextThread();
        if (cancelled)
            return;
    }
}
