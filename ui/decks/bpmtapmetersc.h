// The tap meter: how far the tempo estimated from tapping still moves. A bar
// grows from the middle to the right while successive estimates rise and to
// the left while they fall, smoothed over the estimates and full at a
// change of 1.5 BPM. It fills whatever size its owner gives it.
#pragma once

#include "ui/kit/controls/sc.h"

class bpmtapmetersc : public sc {
public:
    // Every drawing request repaints the meter.
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // Empties the meter and redraws it.
    void Clr();
    // The next estimate in BPM: the first one after creation, Clr or an
    // estimate of 0 only becomes the reference.
    void upd(double bpm);

    // The previous estimate; 0 for none.
    double bpo = 0;
    // The smoothed change, -1 to 1; 0 shows nothing.
    double val = 0;
};
