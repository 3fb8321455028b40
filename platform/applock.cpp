/*
 * Passes one lock between the main thread and the Thread bodies. A party that wants the lock joins
 * waiting_ and sleeps on its own condition variable until grantNext makes it the owner; release,
 * yield, sleep, suspend and finish all give the lock up through releaseLocked. The mutex guards
 * the owner, the queue and the participants' flags, and is held only for the bookkeeping, not
 * while application code runs. The main thread's event loop is tied in separately, so that waiting
 * for events does not keep the bodies from running.
 */
#include "platform/applock.h"

#include "platform/guard.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

#include <glib.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>

namespace platform::detail {

namespace {

// Bumped in the child of every fork, whose one thread is its main thread
// whichever thread forked.
std::atomic<unsigned> forkCount{0};
// Initialising this constant registers the fork handler; only the child's handler is set, so the
// parent's count stays as it was.
const bool forkCounted = [] {
    ::pthread_atfork(nullptr, nullptr, [] { forkCount.fetch_add(1, std::memory_order_relaxed); });
    return true;
}();

// Asked at every yield point, so each thread asks the kernel once (again
// after a fork) and keeps the answer.
bool onMainThread()
{
    struct Answer {
        bool known = false;
        bool main = false;
        unsigned forks = 0;
    };
    thread_local Answer answer;
    const unsigned forks = forkCount.load(std::memory_order_relaxed);
    // A child inherits the forking thread's cached answer, which may be false although that thread
    // is now the main one; the changed count makes it ask again.
    if (!answer.known || answer.forks != forks)
        answer = {true, ::gettid() == ::getpid(), forks};
    return answer.main;
}

thread_local Participant* t_body = nullptr;

std::chrono::steady_clock::duration slice(const Participant& participant)
{
    // Priority 5 gives 5 ms; zero and negative priorities count as 1 ms.
    return std::chrono::milliseconds(std::max(participant.priority, 1));
}

// GLib's poll for the main context: the main thread waits for events without
// the lock. A poll that only looks (timeout 0) is a yield point.
gint pollWithoutLock(GPollFD* fds, guint count, gint timeout)
{
    AppLock& lock = AppLock::instance();
    Participant* self = AppLock::current();
    // A thread that is no participant, or does not hold the lock, has nothing to give up and
    // simply polls.
    if (!self || !lock.holds(*self))
        return g_poll(fds, count, timeout);
    if (timeout == 0) {
        lock.yield(*self);
        return g_poll(fds, count, 0);
    }
    lock.release(*self);
    const gint result = g_poll(fds, count, timeout);
    // Taken back before returning, because GLib dispatches the events right after the poll.
    lock.acquire(*self);
    return result;
}

void connectWhenApplicationStarts() { AppLock::instance().connectEventLoop(); }
Q_COREAPP_STARTUP_FUNCTION(connectWhenApplicationStarts)

} // namespace

AppLock& AppLock::instance()
{
    // Never destroyed: bodies still waiting at exit keep using it.
    static AppLock* lock = new AppLock;
    return *lock;
}

AppLock::AppLock()
{
    owner_ = &main_;
    main_.since = std::chrono::steady_clock::now();
    // When the application object already exists, the loop is connected here; a repeated call for
    // the same dispatcher returns early.
    if (QCoreApplication::instance() && onMainThread())
        connectEventLoop();
}

Participant* AppLock::current()
{
    if (t_body)
        return t_body;
    return onMainThread() ? &instance().main_ : nullptr;
}

void AppLock::setCurrent(Participant* participant) { t_body = participant; }

void AppLock::connectEventLoop()
{
    // A QPointer becomes null when its dispatcher is destroyed, so a later one at the same address
    // still gets connected.
    static QPointer<QAbstractEventDispatcher> connected;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!onMainThread() || !dispatcher || dispatcher == connected)
        return;
    connected = dispatcher;
    if (dispatcher->inherits("QEventDispatcherGlib")) {
        static bool pollSet = false;
        if (!pollSet)
            g_main_context_set_poll_func(g_main_context_default(), pollWithoutLock);
        pollSet = true;
        // The poll function already releases and takes the lock, so the signals below are not
        // connected as well.
        return;
    }
    // Another dispatcher: the lock is given up before it blocks and taken
    // back when it wakes; what it dispatches after its wait takes the lock
    // through the guard.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                     [this] { release(main_); }, Qt::DirectConnection);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher,
                     [this] { acquire(main_); }, Qt::DirectConnection);
}

bool AppLock::holds(const Participant& participant)
{
    std::lock_guard guard(mutex_);
    return owner_ == &participant;
}

bool AppLock::anotherWaits() const
{
    // Suspended parties cannot be given the lock, so they are no reason for the holder to yield.
    for (const Participant* p : waiting_) {
        if (!p->suspended)
            return true;
    }
    return false;
}

void AppLock::grantNext()
{
    if (owner_)
        return;
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        Participant* next = *it;
        if (next->suspended)
            continue;
        waiting_.erase(it);
        // The owner is set before the wake-up, still under the mutex, so no third party can take
        // the lock in between.
        owner_ = next;
        next->since = std::chrono::steady_clock::now();
        next->wake.notify_all();
        return;
    }
}

void AppLock::waitForTurn(std::unique_lock<std::mutex>& guard, Participant& participant)
{
    if (owner_ == &participant)
        return;
    // Queued first, then granted: a free lock goes to the earliest waiter not suspended, which may
    // be this one, and then the wait ends at once.
    waiting_.push_back(&participant);
    grantNext();
    participant.wake.wait(guard, [&] { return owner_ == &participant; });
}

void AppLock::releaseLocked(Participant& participant)
{
    if (owner_ != &participant)
        return;
    owner_ = nullptr;
    grantNext();
}

void AppLock::acquire(Participant& participant)
{
    std::unique_lock guard(mutex_);
    waitForTurn(guard, participant);
}

void AppLock::release(Participant& participant)
{
    std::lock_guard guard(mutex_);
    releaseLocked(participant);
}

void AppLock::yield(Participant& participant)
{
    std::unique_lock guard(mutex_);
    // With priority 5 a holder keeps the lock after 3 ms, and after 5 ms gives it up if someone
    // waits.
    if (owner_ != &participant || !anotherWaits()
        || std::chrono::steady_clock::now() - participant.since < slice(participant))
        return;
    releaseLocked(participant);
    // Queued again only after the release, so the earlier waiter goes first.
    waitForTurn(guard, participant);
}

void AppLock::sleep(Participant& participant, std::chrono::milliseconds time, bool wakeEarly)
{
    std::unique_lock guard(mutex_);
    const auto until = std::chrono::steady_clock::now() + time;
    participant.sleeping = true;
    participant.wakeEarly = wakeEarly;
    // Cleared before the lock is given up, so only a wake-up during this sleep can end it.
    participant.woken = false;
    releaseLocked(participant);
    participant.wake.wait_until(guard, until, [&] { return participant.woken; });
    participant.sleeping = false;
    participant.woken = false;
    // Time up or woken, the sleeper still queues for the lock, so the call can last longer than
    // the time asked for.
    waitForTurn(guard, participant);
}

void AppLock::suspend(Participant& participant)
{
    std::unique_lock guard(mutex_);
    participant.suspended = true;
    // For a party without the lock the flag is enough: grantNext passes over it until resume.
    if (owner_ != &participant)
        return;
    releaseLocked(participant);
    participant.wake.wait(guard, [&] { return !participant.suspended; });
    waitForTurn(guard, participant);
}

void AppLock::resume(Participant& participant)
{
    std::lock_guard guard(mutex_);
    participant.suspended = false;
    if (participant.sleeping && participant.wakeEarly)
        participant.woken = true;
    // Wakes a party waiting in suspend or sleep, which then checks its own condition again.
    participant.wake.notify_all();
    // The lock may be free with only this party queued, passed over while suspended; without this
    // call it would go on waiting.
    grantNext();
}

void AppLock::wakeUp(Participant& participant)
{
    std::lock_guard guard(mutex_);
    if (!participant.sleeping)
        return;
    participant.woken = true;
    participant.wake.notify_all();
}

void AppLock::finish(Participant& participant)
{
    std::lock_guard guard(mutex_);
    participant.running = false;
    participant.suspended = false;
    releaseLocked(participant);
    // Wakes threads in waitReleased that watch this participant, for instance for running to
    // become false.
    participant.wake.notify_all();
}

} // namespace platform::detail

namespace platform {

void detail::enterApplicationCode() noexcept
{
    detail::Participant* self = detail::AppLock::current();
    // Only the main thread can arrive here without the lock, after its event loop gave it up; if
    // it still holds it, acquire returns at once.
    if (self == &detail::AppLock::instance().mainThread())
        detail::AppLock::instance().acquire(*self);
}

} // namespace platform
