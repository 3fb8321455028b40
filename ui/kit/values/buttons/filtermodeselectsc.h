// The filter mode selector of a deck: two stacked buttons, low-pass above
// and high-pass below, showing and setting the filter type of the deck
// state (0 low-pass, 1 high-pass). A press or any drag takes the half under
// the pointer at once.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class ppla;

class FilterModeSelectsc : public sc {
public:
    // Only the size: 21 x 36.
    void Constructor() override
    {
        wid = 21;
        hei = 36;
    }

    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    // Each half a 21 x 18 frame of its strip: off, off held, on, on held.
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations --------------------------------------------------
    // Sets the deck's filter type, has the mixer panel apply its crossfader
    // again and shows the choice in the main window's info display.
    virtual void action(std::int64_t mode);

    // ---- Properties, in class-table order ----------------------------
    // The half held: 0 upper, 1 lower, -1 none.
    std::int64_t down = -1;
    std::int64_t lastdown = -1;
    std::int64_t LastMode = -1;
    platform::Ref<ppla> pla;
    // The right-hand deck's pictures.
    bool RightSide = false;

private:
    // The deck's filter type; -1 without a deck.
    std::int64_t mode() const;
    // The half at y becomes held and its type is applied.
    void take(std::int64_t y);
};
