/*
 * A queue of interface actions: add packs a kind number and its values into an item, and timed
 * takes the items out in the order they came and hands each to perform. The list is shared between
 * threads under mutex_, and pending_ repeats its length so that an empty queue can be recognised
 * without the lock. An action may wait while its window closes, so the window is checked when the
 * action runs, and one whose window is gone is dropped quietly.
 */
#include "ui/kit/platform/threadsuiclass.h"

#include "base/dialogs/messageboxes.h"
#include "platform/thread.h"
#include "model/bridge/recdonewin.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/copier/filecopierwin.h"
#include "ui/sampler/samplersourceview.h"

namespace {

// The window or view of an action when it is still open and of the class
// the action expects; nothing otherwise.
platform::Ref<RecDoneWin> reviewWindow(const threadsuiclassitem& item)
{
    // The cast gives nothing for an empty reference or another class. The object can outlive the
    // closing of its window, so being open is tested as well.
    const auto window = std::dynamic_pointer_cast<RecDoneWin>(item.w.shared());
    return window && window->isOpen() ? platform::Ref<RecDoneWin>(window) : nullptr;
}

platform::Ref<dtProgressBarsc> reviewProgress(const threadsuiclassitem& item)
{
    const platform::Ref<RecDoneWin> window = reviewWindow(item);
    return window ? window->OpenProgress() : nullptr;
}

platform::Ref<filecopierwin> copierWindow(const threadsuiclassitem& item)
{
    const auto window = std::dynamic_pointer_cast<filecopierwin>(item.w.shared());
    return window && !window->closed ? platform::Ref<filecopierwin>(window) : nullptr;
}

platform::Ref<SamplerSourceView> sourceView(const threadsuiclassitem& item)
{
    // The value may hold something other than an object, so its type is tested before the object
    // is asked for.
    if (item.hndl.type() != platform::Variant::Type::Object)
        return nullptr;
    const auto view = std::dynamic_pointer_cast<SamplerSourceView>(item.hndl.ObjectValue().shared());
    return view && !view->closed ? platform::Ref<SamplerSourceView>(view) : nullptr;
}

void redraw(const platform::Ref<dtProgressBarsc>& bar)
{
    if (bar)
        bar->Draw(nullptr, false, false);
}

} // namespace

void threadsuiclass::add(std::int64_t kind, bool flag, std::int64_t number, const QString& text,
                         const platform::Ref<platform::Object>& window, const platform::Variant& value)
{
    // The item is filled before the lock is taken, which keeps the locked part down to the push
    // and the count.
    auto item = platform::New<threadsuiclassitem>(kind);
    item->bval = flag;
    item->ival = number;
    item->strval = text;
    item->w = window;
    item->hndl = value;
    std::lock_guard guard(mutex_);
    list_.push_back(std::move(item));
    // Stored while the lock is still held, so that the count cannot fall out of step with the
    // list. The release pairs with the acquire in timed.
    pending_.store(list_.size(), std::memory_order_release);
}

platform::Ref<threadsuiclassitem> threadsuiclass::takeFirst()
{
    // The lock ends with this function, before the action runs, so other threads can add meanwhile
    // and an action may queue further ones.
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
    // A copy of the list, so the caller can walk it without the lock; the items in it are shared
    // with the queue, not copied.
    return list_;
}

// Belongs on the interface's thread, since the actions touch widgets and Qt allows that only
// there.
void threadsuiclass::timed()
{
    // An item added just after this look is not lost; the next call finds it.
    if (pending_.load(std::memory_order_acquire) == 0)
        return;
    // Runs until the queue is empty, including items added meanwhile. Each item is removed before
    // it is performed, so a call nested inside an action goes on with the next item and does not
    // repeat the current one.
    while (const platform::Ref<threadsuiclassitem> item = takeFirst()) {
        perform(*item);
        platform::YieldToNextThread();
    }
}

void threadsuiclass::perform(const threadsuiclassitem& item)
{
    // Kinds 1 to 6 work on faddwin, 8 to 11 need an open RecDoneWin, 13 and 14 a filecopierwin, 15
    // a SamplerSourceView; 7 and 12 use only the text and number. The numbers are what callers
    // pass to add, so both sides must change together.
    switch (item.index) {
    case 1:
        faddwin::instance()->Show();
        break;
    case 2:
        faddwin::instance()->Closer();
        break;
    case 3: {
        const platform::Ref<faddwin> window = faddwin::instance();
        window->DisplayFindingCount();
        window->Show();
        break;
    }
    case 4: {
        const platform::Ref<faddwin> window = faddwin::instance();
        window->IncrementFindingCount(item.bval);
        window->Show();
        break;
    }
    case 5: {
        const platform::Ref<faddwin> window = faddwin::instance();
        window->IncrementProcessingCount();
        window->Show();
        break;
    }
    case 6: {
        const platform::Ref<faddwin> window = faddwin::instance();
        window->ProgressBar1->maximum = double(item.ival);
        window->Show();
        break;
    }
    case 7:
        Globals::MessageboxUi(item.strval);
        break;
    case 8:
        if (const platform::Ref<RecDoneWin> window = reviewWindow(item))
            window->processfailed();
        break;
    // Kinds 9 and 10 only set the bar's range and position; kind 11 is the one that asks it to
    // draw.
    case 9:
        if (const platform::Ref<dtProgressBarsc> bar = reviewProgress(item))
            bar->maximum = double(item.ival);
        break;
    case 10:
        if (const platform::Ref<dtProgressBarsc> bar = reviewProgress(item))
            bar->value = double(item.ival);
        break;
    case 11:
        redraw(reviewProgress(item));
        break;
    case 12:
        Globals::MessD(item.strval, double(item.ival));
        break;
    case 13:
        if (const platform::Ref<filecopierwin> window = copierWindow(item))
            redraw(window->progress());
        break;
    case 14:
        if (const platform::Ref<filecopierwin> window = copierWindow(item))
            window->CloseWin();
        break;
    case 15:
        if (const platform::Ref<SamplerSourceView> view = sourceView(item)) {
            view->LoadSample(QString(), item.strval);
            view->Eject();
        }
        break;
    default:
        break; // no such kind: dropped
    }
}
