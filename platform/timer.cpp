#include "platform/timer.h"

#include "platform/guard.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace platform {

// The state is read and written under the application lock; the QTimer lives
// on the main thread and is only touched there.
struct Timer::Core {
    Timer* owner = nullptr; // nullptr once the Timer is gone
    QTimer* timer = nullptr;
    TimerMode mode = TimerMode::Off;
    int period = 1000;
    int firing = 0; // actions of this timer under way (a nested loop may fire it again)
    std::function<void(Timer&)> handler;

    // Brings the QTimer in line with mode and period, from its own thread.
    void sync()
    {
        if (mode == TimerMode::Off) {
            timer->stop();
            return;
        }
        timer->setSingleShot(mode == TimerMode::Single);
        timer->start(std::max(period, 0));
    }
};

Timer::Timer() : core_(std::make_shared<Core>())
{
    core_->owner = this;
    core_->timer = new QTimer;
    core_->timer->setTimerType(Qt::PreciseTimer);
    if (QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
        core_->timer->moveToThread(app->thread());
    QObject::connect(core_->timer, &QTimer::timeout, core_->timer, [core = core_] {
        Guard([&core] {
            Timer* owner = core->owner;
            if (!owner)
                return;
            if (core->mode == TimerMode::Single)
                core->mode = TimerMode::Off;
            // The action may destroy the timer: nothing of it is used after
            // but the shared state this call holds.
            struct Firing {
                Core& core;
                explicit Firing(Core& c) : core(c) { ++core.firing; }
                ~Firing() { --core.firing; }
            } firing(*core);
            owner->Event_Action();
        });
    });
}

Timer::~Timer()
{
    core_->owner = nullptr;
    QTimer* timer = core_->timer;
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
    // Away from its own thread, or while it sends this very action, the
    // QTimer goes later, from the event loop; otherwise at once, so a timer
    // that ends after the event loop has stopped leaves nothing behind.
    if (QThread::currentThread() == timer->thread() && core_->firing == 0) {
        delete timer;
        core_->timer = nullptr;
        return;
    }
    if (QThread::currentThread() == timer->thread())
        timer->stop();
    timer->deleteLater();
}

TimerMode Timer::Mode() const { return core_->mode; }

void Timer::SetMode(TimerMode mode)
{
    core_->mode = mode;
    apply();
}

int Timer::Period() const { return core_->period; }

void Timer::SetPeriod(int ms)
{
    core_->period = ms;
    if (core_->mode != TimerMode::Off)
        apply();
}

void Timer::SetActionHandler(std::function<void(Timer&)> handler) { core_->handler = std::move(handler); }

void Timer::Event_Action()
{
    if (core_->handler)
        core_->handler(*this);
}

void Timer::apply()
{
    QTimer* timer = core_->timer;
    if (QThread::currentThread() == timer->thread()) {
        core_->sync();
        return;
    }
    // From a thread body: the main thread applies the state it finds then.
    QMetaObject::invokeMethod(timer, [core = std::weak_ptr<Core>(core_)] {
        detail::enterApplicationCode();
        if (auto alive = core.lock(); alive && alive->owner)
            alive->sync();
    }, Qt::QueuedConnection);
}

} // namespace platform
