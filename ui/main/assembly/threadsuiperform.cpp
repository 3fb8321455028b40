// The interface work that worker threads post to the main thread, done by
// the interface's windows: the folder-add progress window, messages, the
// recording review window, the file copier window and the sampler source
// view.
#include "ui/main/assembly/threadsuiperform.h"

#include "app/system/threadsuiclass.h"
#include "base/dialogs/messageboxes.h"
#include "model/bridge/recdonewin.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/library/copier/filecopierwin.h"
#include "ui/library/folders/faddwin.h"
#include "ui/sampler/samplersourceview.h"

namespace {

// The window or view of an action when it is still open and of the class
// the action expects; nothing otherwise.
platform::Ref<RecDoneWin> reviewWindow(const threadsuiclassitem& item)
{
    // An empty reference or an object of another class makes the cast yield null. A window that is
    // no longer open gives the same answer, so an action that arrives late is dropped.
    const auto window = std::dynamic_pointer_cast<RecDoneWin>(item.w.shared());
    return window && window->isOpen() ? platform::Ref<RecDoneWin>(window) : nullptr;
}

platform::Ref<dtProgressBarsc> reviewProgress(const threadsuiclassitem& item)
{
    // Null passes through from reviewWindow, so callers test only the bar and need not ask about
    // the window.
    const platform::Ref<RecDoneWin> window = reviewWindow(item);
    return window ? window->OpenProgress() : nullptr;
}

platform::Ref<filecopierwin> copierWindow(const threadsuiclassitem& item)
{
    // This window is judged by its closed flag, where the review window is asked through isOpen().
    const auto window = std::dynamic_pointer_cast<filecopierwin>(item.w.shared());
    return window && !window->closed ? platform::Ref<filecopierwin>(window) : nullptr;
}

platform::Ref<SamplerSourceView> sourceView(const threadsuiclassitem& item)
{
    // The view travels in a variant, which can hold other kinds of value, so the type is tested
    // before ObjectValue is read.
    if (item.hndl.type() != platform::Variant::Type::Object)
        return nullptr;
    const auto view = std::dynamic_pointer_cast<SamplerSourceView>(item.hndl.ObjectValue().shared());
    return view && !view->closed ? platform::Ref<SamplerSourceView>(view) : nullptr;
}

// Accepts null, which lets the switch below pass on a lookup result without testing it.
void redraw(const platform::Ref<dtProgressBarsc>& bar)
{
    if (bar)
        bar->Draw(nullptr, false, false);
}

// Runs one posted action. The index picks the case, and each case reads only the fields it needs:
// ival, bval or strval for values, w for a window, hndl for the sampler view. Cases that look up a
// target do nothing when it is gone.
void perform(const threadsuiclassitem& item)
{
    switch (item.index) {
    case 1:
        faddwin::instance()->Show();
        break;
    case 2:
        faddwin::instance()->Closer();
        break;
    case 3: {
        // The count is brought up to date before Show, so the window does not come up with the old
        // one; cases 4 to 6 keep the same order.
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
        // The integer total becomes the bar's upper end, converted because the bar works in
        // double.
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
    case 9:
        // Cases 9, 10 and 11 work together on the review window's bar: 9 sets the maximum, 10 the
        // value, and only 11 calls Draw. Posting 9 with 200, 10 with 50 and then 11 draws the bar
        // at 50 of 200.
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
        // ival is passed as the second argument of MessD, again converted to double.
        Globals::MessD(item.strval, double(item.ival));
        break;
    case 13:
        // The bar is fetched from the window at each action, and redraw copes with a missing one.
        if (const platform::Ref<filecopierwin> window = copierWindow(item))
            redraw(window->progress());
        break;
    case 14:
        if (const platform::Ref<filecopierwin> window = copierWindow(item))
            window->CloseWin();
        break;
    case 15:
        // The local reference keeps the view alive through both calls. The sample is loaded before
        // Eject, and strval is the second argument, after an empty string.
        if (const platform::Ref<SamplerSourceView> view = sourceView(item)) {
            view->LoadSample(QString(), item.strval);
            view->Eject();
        }
        break;
    default:
        break; // no such kind: dropped
    }
}

} // namespace

// perform is a free function without state, so the pointer stays valid for the whole run.
void InstallThreadsUIPerformer() { threadsuiclass::SetPerformer(&perform); }
