// The folder-add progress window: how many audio files a folder add has
// found and added so far, a progress bar over the adding and "Stop", which
// asks the job to stop. The jobs run on worker threads and reach the window
// only through the interface update queue; every user addresses the one
// shared instance, and a new window starts from zero counts. Counts are
// shown at most once a second (one throttle for both), except when finding
// completes. The window refuses every close until Closer has run.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class dtProgressBarsc;
class labelsc;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
} // namespace dialogparts
namespace faddwinparts {
class Frame;
class StopButton;
} // namespace faddwinparts

class faddwin : public platform::Object {
public:
    static constexpr int windowWidth = 308;
    static constexpr int windowHeight = 194;

    // Made visible at once, its canvas still locked and blank.
    faddwin();
    ~faddwin() override;

    // The window; when none is open, a new one, which starts from zero.
    static platform::Ref<faddwin> instance();
    // The window open now, without making one.
    static platform::Ref<faddwin> openWindow();

    // Prepares the window for a job: unlocks, builds and draws the canvas.
    // The counts stay as they are.
    void ConstructMe();
    // Makes the window visible and brings it to the front.
    void Show();
    // Closes the window for good: the next job gets a new one.
    void Closer();
    // The found count, and "Found..." once finding is over.
    void DisplayFindingCount();
    // The added count, also as the progress bar's value, drawn at once.
    void Displayprocessingcount();
    // With done: finding is over, shown at once. Otherwise one more file
    // found, shown when more than 60 ticks have passed since the last
    // throttled display of either count.
    void IncrementFindingCount(bool done);
    // One more file added, shown under the same throttle.
    void IncrementProcessingCount();
    // "Stop" (on mouse-down): sets the stop flag; with the file browser
    // open, closes it and this window at once.
    void cancelbutton_MouseDown();
    // The close veto: true (refused) until Closer has run.
    bool Event_cancelClose(bool quitting) const;

    windowm* window() const;

    // Closes the file browser window when it is open and tells whether it
    // was; installed by the file browser window, which the jobs' starters
    // use (kept apart so that this window does not pull in the browser).
    static std::function<bool()> closeFileBrowser;

    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<labelsc> actionfield1;
    platform::Ref<labelsc> findingcount;
    platform::Ref<labelsc> actionfield2;
    platform::Ref<labelsc> processingcount;
    platform::Ref<dtProgressBarsc> ProgressBar1;
    platform::Ref<faddwinparts::StopButton> cancelbutton;

    std::int64_t findingcountval = 0;
    std::int64_t processingcountval = 0;
    bool Findedall = false;
    std::int64_t fticks = 0;
    std::int64_t closing = 0;
    bool visible = false;

private:
    void Layout();
    void CreateControls();
    void Main_adders();
    bool throttlePassed();

    bool built = false;

    std::unique_ptr<faddwinparts::Frame> win;
};
