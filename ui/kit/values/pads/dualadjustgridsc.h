// The pad of the dual adjust device: a 20 x 20 handle dragged over a
// 225 x 130 field sets two values, horizontal (0 left, 1 right) and
// vertical (0 bottom, 1 top), and reports them to the container as codes 18
// and 19. The container sets them back with SetValue, which is dropped
// while the handle is held.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class DualAdjustGridsc : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Takes a press on the handle (its left edge in, its top edge out).
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override { UpdateXY(x, y); }
    void MouseUp(std::int64_t, std::int64_t) override { down = false; }

    // ---- Operations --------------------------------------------------
    // Axis 0 the horizontal value, any other the vertical one; stored as
    // given and redrawn when it changed.
    void SetValue(std::int64_t axis, double value);
    // Moves both values by the pointer's way from the press and reports them.
    void UpdateXY(std::int64_t x, std::int64_t y);

    // The handle's top-left corner for the values, each clamped to 0..1.
    double handleX() const;
    double handleY() const;

    // ---- Properties, in class-table order ----------------------------
    bool down = false;
    double startvalx = 0;
    double startvaly = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    double valx = 0;
    double valy = 0;
};
