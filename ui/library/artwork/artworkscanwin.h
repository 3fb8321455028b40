// The small progress window of the artwork scan: a caption and a progress
// bar on an inner panel, a row of the covers the scan has just stored, and
// the hint on how to cancel. It has no buttons; the scan creates it, calls
// Construct before showing it, updates it between steps and at its end
// tears the canvas down (Main()->Destruct(0)) and closes it. The canvas
// draws nothing until Construct has unlocked it.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <cstdint>

class ArtScanDisplay;
class dtProgressBarsc;
class labelsc;
class pgui;

class artworkscanwin : public windowm {
public:
    static constexpr int windowWidth = 384;
    static constexpr int windowHeight = 222;

    // Gives the artwork scan its progress window: the scan's window hooks
    // make, update and close one window of this class.
    static void Install();
    // The scan's window while it is open, else nothing.
    static artworkscanwin* current();

    // Made with its members and visible at once, its canvas still locked.
    artworkscanwin();
    ~artworkscanwin() override;

    // Size, title, frame, placement and colour of the window.
    void Layout();
    void CreateControls();
    void _CreateControls0();

    const platform::Ref<labelsc>& Actionfield() const { return actionfield_; }
    const platform::Ref<dtProgressBarsc>& progress() const { return progress_; }
    const platform::Ref<pgui>& Main() const { return main_; }
    const platform::Ref<ArtScanDisplay>& Arts() const { return arts_; }
    const platform::Ref<labelsc>& canceltext() const { return canceltext_; }

    // Places the four controls on the canvas; false.
    bool Main_adders(pgui& canvas);
    // The window background with its inner panel, then the canvas built,
    // unlocked and drawn once.
    void Construct();
    // Redraws the progress bar, then the cover row.
    void UpdateGrophics();

private:
    platform::Ref<labelsc> actionfield_;
    platform::Ref<dtProgressBarsc> progress_;
    platform::Ref<pgui> main_;
    platform::Ref<ArtScanDisplay> arts_;
    platform::Ref<labelsc> canceltext_;
};
