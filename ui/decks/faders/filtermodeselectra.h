// The mixer's filter mode switch, 21 x 36 pixels: a low-pass button above a
// high-pass one, the lit one being the container's value under the
// control's name (0 low pass, 1 high pass). A press or a drag over a half
// hands that mode to the container (code 2); the change query follows the
// deck's filter type.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class giffext;
class ppla;

class FilterModeSelectra : public sc {
public:
    FilterModeSelectra();
    // The size 21 x 36, then the control's construction.
    void Constructor() override;

    // ---- Handlers of the base events -----------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override { Opened(); }
    void reopene() override { Opened(); }

    // ---- Operations --------------------------------------------------------
    // Hands the mode (0 or 1) to the container as the new value.
    virtual void action(std::int64_t mode);
    // Loads the two button strips of the side the switch stands on.
    virtual void Opened();

    // ---- Properties --------------------------------------------------------
    std::int64_t down = -1;
    std::int64_t lastdown = -1;
    std::int64_t LastMode = -1;
    platform::Ref<ppla> pla;
    bool RightSide = false;
    platform::Ref<giffext> lpbutton;
    platform::Ref<giffext> hpbutton;

private:
    // The filter type the change query compares: the deck's, or without a
    // deck the container's answer.
    std::int64_t shownMode();
    std::int64_t containerMode();
    void choose(std::int64_t y);
};
