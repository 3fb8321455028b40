// The iTunes script queue: one request at a time in queue order, a failing
// head holding up the rest, the rests between passes, and a stop that does
// not wait for a rest to end.
#include "app/library/import/itunesscripts/dtthread.h"

#include "platform/clock.h"
#include "platform/thread.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::Ref;

namespace {

// A request that logs its runs and fails the given number of times first.
class Logged : public iTunesScriptInterface {
public:
    Logged(QString name, QStringList& log, int failures = 0) : name_(std::move(name)), log_(log), failures_(failures) {}
    bool Execute() override
    {
        log_.append(name_);
        if (onRun)
            onRun();
        return failures_-- <= 0;
    }
    std::function<void()> onRun;

private:
    QString name_;
    QStringList& log_;
    int failures_;
};

// The queue with its rests noted instead of slept (a body still gives the
// others a turn).
class NotedQueue : public dtThread {
public:
    std::vector<int> rests;

protected:
    void Rest(int ms) override
    {
        rests.push_back(ms);
        if (platform::Thread::Current() == this)
            Sleep(1, true);
    }
};

TEST(ScriptQueue, AFailingHeadHoldsUpTheRequestsBehindIt)
{
    auto queue = platform::New<NotedQueue>();
    QStringList log;
    queue->Pass();
    EXPECT_EQ(queue->rests, std::vector<int>{dtThread::idleRestMs});
    EXPECT_TRUE(log.isEmpty());

    queue->rests.clear();
    auto first = platform::New<Logged>(QStringLiteral("first"), log, 2);
    queue->AddToQueue(first);
    queue->AddToQueue(platform::New<Logged>(QStringLiteral("second"), log));
    // A request queued while the head runs goes behind the others.
    first->onRun = [&] {
        if (log.size() == 3)
            queue->AddToQueue(platform::New<Logged>(QStringLiteral("late"), log));
    };
    queue->AddToQueue(platform::New<Logged>(QStringLiteral("third"), log));
    for (int pass = 0; pass < 7; ++pass)
        queue->Pass();
    EXPECT_EQ(log, (QStringList{"first", "first", "first", "second", "third", "late"}));
    EXPECT_EQ(queue->rests, (std::vector<int>{40000, 40000, 4000, 4000, 4000, 4000, 14000}));
    EXPECT_TRUE(queue->Queue.isEmpty());
}

// Requests queued while the thread is stopped run in order after its start;
// a stop ends the body within its rest.
TEST(ScriptQueue, RunsOnItsThreadAfterTheStartAndStopsPromptly)
{
    auto queue = platform::New<NotedQueue>();
    QStringList log;
    for (const char* name : {"a", "b", "c"})
        queue->AddToQueue(platform::New<Logged>(QString::fromLatin1(name), log));
    EXPECT_TRUE(log.isEmpty());
    queue->StartRun();
    for (int i = 0; i < 5000 && log.size() < 3; ++i)
        platform::SleepYielding(1);
    EXPECT_TRUE(queue->StopRun(600));
    EXPECT_EQ(log, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(queue->State(), platform::ThreadState::NotRunning);

    // With its real rests: the stop does not wait out the 14 s rest.
    auto real = platform::New<dtThread>();
    real->StartRun();
    platform::SleepYielding(20);
    const std::int64_t before = platform::Ticks();
    EXPECT_TRUE(real->StopRun(600));
    EXPECT_LT(platform::Ticks() - before, 120);
}

} // namespace
