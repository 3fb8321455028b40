// The folder-add progress window, as far as the program has it yet: the
// counts of found and added files with their texts and the progress bar,
// shown at most once a second while they rise, and its one shared instance,
// which the file import jobs reach through the interface task queue. The
// drawn window comes with the window itself.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class dtProgressBarsc;

class faddwin : public platform::Object {
public:
    faddwin();

    // The window; when none is open, a new one, which starts from zero.
    static platform::Ref<faddwin> instance();
    // The window open now, without making one.
    static platform::Ref<faddwin> openWindow();

    // Builds the window: the counts' texts from the current counts.
    void ConstructMe()
    {
        DisplayFindingCount();
        Displayprocessingcount();
    }
    // Makes the window visible and brings it to the front.
    void Show() { visible = true; }
    // Closes the window for good: the next job gets a new one.
    void Closer();
    // The found count, and "Found..." once finding is over.
    void DisplayFindingCount();
    // The added count, also as the progress bar's value.
    void Displayprocessingcount();
    // With done: finding is over, shown at once. Otherwise one more file
    // found, shown when more than 60 ticks have passed since the last
    // throttled display of either count.
    void IncrementFindingCount(bool done);
    // One more file added, shown under the same throttle.
    void IncrementProcessingCount();

    platform::Ref<dtProgressBarsc> ProgressBar1;
    // The texts of the labels actionfield1, findingcount and processingcount.
    QString actionfield1 = QStringLiteral("Finding Files...");
    QString findingcount;
    QString processingcount;

    std::int64_t findingcountval = 0;
    std::int64_t processingcountval = 0;
    bool Findedall = false;
    std::int64_t fticks = 0;
    std::int64_t closing = 0;
    bool visible = false;

private:
    bool throttlePassed();
};
