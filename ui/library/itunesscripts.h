// The queue of iTunes script jobs that the main window's script thread runs
// one after another, and the job that writes a song's BPM to its iTunes
// track. Scripts to iTunes are prepared but never run on this platform, so
// a job that runs writes nothing.
#pragma once

#include "app/files/blankthread.h"
#include "platform/ref.h"

#include <QList>

#include <cstdint>

class plit;

class iTunesScriptInterface : public platform::Object {
public:
    virtual void Run() = 0;
};

// Writes the entry's BPM, rounded, to the iTunes track of its persistent
// identifier when it is above 0 and the BPM is to be sent to iTunes.
class iTunesBPMScript : public iTunesScriptInterface {
public:
    explicit iTunesBPMScript(platform::Ref<plit> entry) : Item(std::move(entry)) {}
    void Run() override {}

    platform::Ref<plit> Item;
};

class dtThread : public blankthread {
public:
    void AddToQueue(const platform::Ref<iTunesScriptInterface>& job) { Queue.append(job); }

    QList<platform::Ref<iTunesScriptInterface>> Queue;
    std::int64_t QueuePosition = 0;
};
