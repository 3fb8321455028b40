// The progress bar, as far as the program has it yet: its value and maximum
// and its immediate redraw. The skinned drawing comes with the skinned
// widgets.
#pragma once

#include "platform/ref.h"
#include "ui/kit/sc.h"

class GrophicsCustom;

class dtProgressBarsc : public sc {
public:
    // Redraws the bar: into the graphics, or at once into its host canvas
    // when none is given.
    virtual void Draw(const platform::Ref<GrophicsCustom>& graphics, bool forced, bool second)
    {
        (void)graphics, (void)forced, (void)second;
    }

    double maximum = 0;
    double value = 0;
};
