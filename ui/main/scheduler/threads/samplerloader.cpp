// The main window's sampler loader thread and its resume timer. The body
// goes on with the load of the sampler editor's source view as long as
// there is work, without pausing, and pauses 100 ms at a time when there is
// none. It draws nothing itself: the redraw of the view is posted to the
// main thread, at the first loading cycle after a start and then only when
// more than 60 ticks have passed since the last one. The resume timer
// starts the thread again whenever it finds it stopped.
#include "ui/main/maw.h"

#include "base/files/blankthread.h"
#include "platform/clock.h"
#include "platform/thread.h"
#include "platform/timer.h"
#include "ui/kit/host/pgui.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/sampler/samplersourceview.h"

#include <optional>

using platform::Ref;

namespace {

constexpr std::int64_t redrawGapTicks = 60;

// The source view the body works on. A window whose construction has not
// run may lack the editor, and the body then has nothing to load; on a
// constructed window a missing one is the missing-object failure.
Ref<SamplerSourceView> sourceView(const maw& window)
{
    const Ref<samplereditorsc> editor = mawra::samplereditor;
    const Ref<SamplerSourceView> source = editor ? editor->samplersource : nullptr;
    if (!source && window.Constructed)
        platform::throwMissingObject();
    return source;
}

void postRedraw(const Ref<SamplerSourceView>& source)
{
    platform::PostToMainThread([view = platform::WeakRef<SamplerSourceView>(source)] {
        if (const Ref<SamplerSourceView> v = view.Get())
            v->Draw(nullptr, false, false);
    });
}

} // namespace

void maw::ProcessThread_Run(blankthread& sender, const platform::WeakRef<maw>& owner)
{
    std::optional<std::int64_t> lastRedraw;
    do {
        bool busy = false;
        {
            // Nothing of the window is held past a yield point: it may go
            // while the body pauses, and the body then ends.
            const Ref<maw> window = owner.Get();
            if (!window)
                return;
            if (const Ref<SamplerSourceView> source = sourceView(*window)) {
                busy = source->CheckLoadFileContinue();
                const std::int64_t now = platform::Ticks();
                if (busy && (!lastRedraw || now - *lastRedraw > redrawGapTicks)) {
                    lastRedraw = now;
                    postRedraw(source);
                }
            }
        }
        if (!busy)
            sender.Sleep(100, false);
        platform::YieldToNextThread();
    } while (!sender.cancelled);
}

void maw::Startprocessthread()
{
    if (!ProcessThread) {
        ProcessThread = platform::New<blankthread>();
        // Above the main thread's normal priority, as the window makes it.
        ProcessThread->SetPriority(7);
        WireWorkerThreads();
    }
    if (ProcessThread->State() == platform::ThreadState::NotRunning)
        ProcessThread->StartRun();
}

void maw::resumetimer_Action(platform::Timer&)
{
    if (!ProcessThread)
        platform::throwMissingObject();
    if (ProcessThread->State() != platform::ThreadState::NotRunning)
        return;
    if (!interf)
        platform::throwMissingObject();
    interf->LockDrawing = false;
    ProcessThread->StartRun();
}
