// The position rail of a deck's player panel: the shared rail picture with
// a diamond marker at the deck's play position. Dragging the marker seeks:
// the position under the pointer goes to the owner at the press, at every
// drag step and at the release (interface code 29), then once more as the
// release (code 33). While the user drags, positions set by the owner are
// ignored. The rail maps pointer x 6 to 200 onto the whole file.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class ppla;

class TimelineSC : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    // Follows the pointer: shows and reports the position under it.
    void Dragger(std::int64_t x);
    // Reports the release at x (code 33).
    void MouseDown(std::int64_t x);
    // The marker's offset on the rail, 0 to 194; 0 while the deck has no
    // duration.
    std::int64_t PixelValue();
    // The position under pointer x: 0 at x <= 6, the duration at x >= 200.
    double pos(std::int64_t x);
    // Shows the owner's position unless the user is dragging.
    void Position(double value);

    // ---- Properties -------------------------------------------------
    bool IsDown = false;
    double lastduration = 0;
    std::int64_t LastPixelValue = 0;
    platform::Ref<ppla> pla;
    double Positionval = 0;

private:
    double duration();
};
