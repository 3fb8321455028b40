// The three-position switch of the transition editor ("solo button"): it
// keeps no mode of its own but asks its host container for it (value query)
// and hands the user's choice to it (value set). A press in the top part
// picks 2, in the middle 1, in the bottom 0. Drawn from the skin picture
// "ctransitionswitch": three 61 x 53 cells stacked, one per mode.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class transitionswitchsc : public sc {
public:
    static constexpr std::int64_t cellWidth = 61;
    static constexpr std::int64_t cellHeight = 53;

    // True when the host's mode differs from the one last drawn.
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // Picks the mode for the pointer's height inside the switch and redraws.
    virtual void MouseAction(std::int64_t y, bool released);
    // The host's mode; 0 without a host.
    virtual std::int64_t Mode();
    virtual void Setmode(std::int64_t mode);

    // The mode of the latest drawing; -1 before the first.
    std::int64_t LastMode = -1;
};
