// The general skinned button of the effect panels and small option windows:
// the general button's tiled up and down pictures, caption or icon, toggle
// and LED, reporting to its container. An accepted press (mousedownretinv
// answers false) shows the down picture and sends 8, then 10; a release on
// the button (edges included) sends 6 and nothing else. The programmatic
// press raises the button's own events and sends nothing.
#pragma once

#include "ui/kit/buttons/genbutsc.h"

class genbutscra : public genbutsc {
public:
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
};
