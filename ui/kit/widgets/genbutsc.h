// The standard dialog button, as far as the host's button presses need it:
// its label and how it is pressed by its position. Its drawing and its own
// mouse handling come with the buttons.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

class genbutsc : public sc {
public:
    // Goes down, is pressed at its centre, comes up and is released there.
    virtual void press()
    {
        const std::int64_t x = wid / 2;
        const std::int64_t y = hei / 2;
        down = true;
        MouseDown(x, y, false);
        down = false;
        MouseUp(x, y);
        UpActionValid();
    }
    virtual void UpActionValid() {}

    QString Labeli;
    bool down = false;
};
