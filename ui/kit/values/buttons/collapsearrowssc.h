// The pair of arrows at the right end of a collapsible device bar. A press
// on the left part (x up to 16) sends code 14, on the right part code 23,
// both with x; drags send 25 and the release 33. While the fade level its
// owner feeds stays above 0, the highlight picture shows over the arrows.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class collapsearrowssc : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Reports the press; takes it not, and draws nothing.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations --------------------------------------------------
    // The owner's fade level; redraws unless it stays at 0.
    void UpdateFade(double value);

    // ---- Properties, in class-table order ----------------------------
    // The pointer is held over the arrows (not shown).
    bool down = false;
    double fade = 0;
    platform::Ref<giffext> fadepic;
    bool lastdown = false;
};
