/*
 * Counts the files of a folder import and turns the counts into label texts and a progress value.
 * The counters rise with each file, but the texts follow only when throttlePassed agrees. Both
 * counts share one tick stamp, so showing one can hold back the other.
 */
#include "ui/library/faddwin.h"

#include "platform/clock.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"

namespace {

platform::Ref<faddwin>& shared()
{
    static platform::Ref<faddwin> window;
    return window;
}

} // namespace

faddwin::faddwin() : ProgressBar1(platform::New<dtProgressBarsc>()) {}

platform::Ref<faddwin> faddwin::instance()
{
    if (!shared())
        shared() = platform::New<faddwin>();
    return shared();
}

platform::Ref<faddwin> faddwin::openWindow() { return shared(); }

void faddwin::Closer()
{
    closing = 1;
    visible = false;
    if (shared().get() == this)
        shared() = nullptr;
}

void faddwin::DisplayFindingCount()
{
    findingcount = QString::number(findingcountval);
    if (Findedall)
        actionfield1 = QStringLiteral("Found...");
}

void faddwin::Displayprocessingcount()
{
    processingcount = QString::number(processingcountval);
    ProgressBar1->value = double(processingcountval);
    ProgressBar1->Draw(nullptr, false, false);
}

void faddwin::IncrementFindingCount(bool done)
{
    if (done) {
        Findedall = true;
        DisplayFindingCount();
        return;
    }
    ++findingcountval;
    if (throttlePassed())
        DisplayFindingCount();
}

void faddwin::IncrementProcessingCount()
{
    ++processingcountval;
    if (throttlePassed())
        Displayprocessingcount();
}

bool faddwin::throttlePassed()
{
    // A display at tick 100 blocks others up to tick 160; 161 is the first to pass. A refused call
    // leaves the stamp alone, so steady calls cannot put off the next display.
    if (platform::Ticks() - fticks <= 60)
        return false;
    fticks = platform::Ticks();
    return true;
}
