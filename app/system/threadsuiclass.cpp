#include "app/system/threadsuiclass.h"

#include "platform/thread.h"

#include <chrono>

void threadsuiclass::add(std::int64_t kind, bool flag, std::int64_t number, const QString& text,
                         const platform::Ref<platform::Object>& window, const platform::Variant& value)
{
    auto item = platform::New<threadsuiclassitem>(kind);
    item->bval = flag;
    item->ival = number;
    item->strval = text;
    item->w = window;
    item->hndl = value;
    std::lock_guard guard(mutex_);
    list_.push_back(std::move(item));
    pending_.store(list_.size(), std::memory_order_release);
}

platform::Ref<threadsuiclassitem> threadsuiclass::takeFirst()
{
    std::lock_guard guard(mutex_);
    if (list_.empty())
        return nullptr;
    platform::Ref<threadsuiclassitem> first = std::move(list_.front());
    list_.pop_front();
    pending_.store(list_.size(), std::memory_order_release);
    return first;
}

std::deque<platform::Ref<threadsuiclassitem>> threadsuiclass::pending()
{
    std::lock_guard guard(mutex_);
    return list_;
}

void threadsuiclass::timed()
{
    if (pending_.load(std::memory_order_acquire) == 0)
        return;
    // Each yield hands the worker a whole turn in which it may post more than
    // this loop performs in its own; without a limit the drain would follow
    // a busy worker to its end and keep the event loop, and with it every
    // window and its Cancel button, waiting all that time. Real time, not
    // the application's clock, which tests may replace.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(DrainLimitMs);
    while (const platform::Ref<threadsuiclassitem> item = takeFirst()) {
        performer()(*item);
        platform::YieldToNextThread();
        if (std::chrono::steady_clock::now() >= until)
            break;
    }
}

threadsuiclass::Performer& threadsuiclass::performer()
{
    static Performer perform = [](const threadsuiclassitem&) {};
    return perform;
}

void threadsuiclass::SetPerformer(Performer perform) { performer() = perform; }
