// The render progress window of a bounce: how fast the export renders, how
// far through the main playlist it is, the recorded length so far, and the
// one way to stop it ("Stop"), after which what was bounced opens in the
// recording review window; for a composition's render, which pass runs,
// how far it is and "Cancel". It refreshes every 1500 ms and refuses every
// close request until the bounce closes it. One at a time.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

class compLayer;
class dialogbutton;
class dtProgressBarsc;
class labelsc;
namespace platform {
class Timer;
}

class BounceWindow : public DrawnDialog {
public:
    static constexpr int windowWidth = 400;
    static constexpr int windowHeight = 162;

    BounceWindow();
    ~BounceWindow() override;

    // The window open now, or nothing.
    static platform::Ref<BounceWindow> current();

    // Builds the canvas for a bounce of the main playlist.
    void Construct();
    // Builds the canvas for a pass of a composition's render; its Cancel
    // cancels the render.
    void Cl_construct(compLayer* composition);
    // The refresh of the timer.
    void Update();
    // The Stop button: ends the bounce and hands the recording to review.
    void cancelbutton_UpActionValid();
    // Closes the window (the bounce has ended).
    void Closeme();

    bool adders() override;
    // Only Closeme closes the window.
    void closeRequested() override {}

    platform::Ref<labelsc> bouncetext;
    platform::Ref<dtProgressBarsc> progress;
    platform::Ref<labelsc> durationtext;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<platform::Timer> Timer1;
    bool closing = false;
    // The composition rendered, or nothing for a bounce.
    compLayer* clp = nullptr;
};

// Has the engine bridge's bounce calls open and close this window.
void InstallBounceWindow();
