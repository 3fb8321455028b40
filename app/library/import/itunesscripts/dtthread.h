// The main window's queue of iTunes requests, run one at a time in the
// order queued on a worker thread. Each pass of the body runs the request
// at the head of the queue: one that succeeds is removed and the body rests
// 4 s; one that fails stays at the head, holding up those behind it, and
// the body rests 40 s before trying it again; with nothing queued it rests
// 14 s. A stop request ends the body after the pass at hand, its rest cut
// short. Requests queued while the thread is stopped wait for its next
// start.
#pragma once

#include "base/files/blankthread.h"
#include "app/library/import/itunesscripts/itunesscriptinterface.h"

#include <QList>

#include <cstdint>

class dtThread : public blankthread {
public:
    static constexpr int idleRestMs = 14000;
    static constexpr int doneRestMs = 4000;
    static constexpr int failedRestMs = 40000;

    // Appends the request and returns at once.
    void AddToQueue(const platform::Ref<iTunesScriptInterface>& request) { Queue.append(request); }

    // One pass of the body: runs the head request, if any, and rests.
    void Pass();

    QList<platform::Ref<iTunesScriptInterface>> Queue;
    std::int64_t QueuePosition = 0;

protected:
    void Body() override;
    // The rest between passes; a stop request ends it early.
    virtual void Rest(int ms) { Sleep(ms, true); }
};
