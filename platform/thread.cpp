#include "platform/thread.h"

#include "platform/applock.h"
#include "platform/exceptions.h"
#include "platform/guard.h"

#include <QCoreApplication>

#include <thread>

namespace platform {

using detail::AppLock;

struct Thread::Core {
    detail::Participant participant;
    Thread* owner = nullptr;
    std::function<void(Thread&)> handler;
    std::thread os;
};

namespace {

thread_local Thread* t_thread = nullptr;

} // namespace

Thread::Thread() : core_(std::make_shared<Core>())
{
    core_->owner = this;
    core_->participant.priority = NormalPriority;
}

Thread::~Thread()
{
    if (t_thread == this) {
        // A body that destroys its own thread object cannot wait for itself.
        core_->os.detach();
        return;
    }
    detail::Participant& body = core_->participant;
    AppLock::instance().waitReleased(AppLock::current(), body, [&] { return !body.running; });
    if (core_->os.joinable())
        core_->os.join();
}

void Thread::Run()
{
    AppLock& lock = AppLock::instance();
    {
        std::lock_guard guard(lock.mutex());
        if (core_->participant.running)
            throw RuntimeException("the thread is already running");
        core_->participant.running = true;
        core_->participant.suspended = false;
    }
    // A body that ended before has only its last steps left, if any.
    if (core_->os.joinable())
        core_->os.join();
    try {
        core_->os = std::thread([core = core_] {
            t_thread = core->owner;
            AppLock& lock = AppLock::instance();
            AppLock::setCurrent(&core->participant);
            lock.acquire(core->participant);
            Guard([&] { core->owner->Event_Run(); });
            lock.finish(core->participant);
        });
    } catch (...) {
        lock.finish(core_->participant);
        throw;
    }
}

void Thread::Event_Run()
{
    if (core_->handler)
        core_->handler(*this);
}

void Thread::Sleep(int ms, bool wakeEarly)
{
    if (AppLock::current() != &core_->participant)
        throw RuntimeException("Thread::Sleep is called from another thread than its own body");
    AppLock::instance().sleep(core_->participant, std::chrono::milliseconds(std::max(ms, 0)), wakeEarly);
}

void Thread::Suspend()
{
    if (State() != ThreadState::NotRunning)
        AppLock::instance().suspend(core_->participant);
}

void Thread::Resume() { AppLock::instance().resume(core_->participant); }

void Thread::WakeUp() { AppLock::instance().wakeUp(core_->participant); }

ThreadState Thread::State() const
{
    std::lock_guard guard(AppLock::instance().mutex());
    const detail::Participant& body = core_->participant;
    if (!body.running)
        return ThreadState::NotRunning;
    if (body.suspended)
        return ThreadState::Suspended;
    if (body.sleeping)
        return ThreadState::Sleeping;
    return ThreadState::Running;
}

int Thread::Priority() const
{
    std::lock_guard guard(AppLock::instance().mutex());
    return core_->participant.priority;
}

void Thread::SetPriority(int priority)
{
    std::lock_guard guard(AppLock::instance().mutex());
    core_->participant.priority = std::max(priority, LowestPriority);
}

void Thread::SetRunHandler(std::function<void(Thread&)> handler) { core_->handler = std::move(handler); }

Thread* Thread::Current() { return t_thread; }

void YieldToNextThread()
{
    if (detail::Participant* self = AppLock::current())
        AppLock::instance().yield(*self);
}

void PostToMainThread(std::function<void()> action)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(application, [action = std::move(action)] { Guard(action); }, Qt::QueuedConnection);
}

void SleepYielding(int ms)
{
    const std::chrono::milliseconds time(std::max(ms, 0));
    if (detail::Participant* self = AppLock::current())
        AppLock::instance().sleep(*self, time, false);
    else
        std::this_thread::sleep_for(time);
}

} // namespace platform
