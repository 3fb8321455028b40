// The level displays of the reverb's combs and the eight-band engines' bands.
#pragma once

// Level of one meter relative to a scale that slowly follows the levels read:
// a new latest level replaces the meter's held level (and is consumed), the
// scale moves 5% toward levels above it and 0.5% toward levels below it, and
// the result is min(1, shown / scale). The scale is shared by all meters of
// an object; a scale of 0 or less becomes 1.
inline double heldLevelDisplay(double& latest, double& held, double& shown, double& scale)
{
    if (latest != 0) {
        held = latest;
        latest = 0;
    }
    shown = held;
    if (shown > scale)
        scale = 0.95 * scale + 0.05 * shown;
    else if (shown < scale)
        scale = 0.995 * scale + 0.005 * shown;
    if (scale <= 0)
        scale = 1;
    const double v = shown / scale;
    return v < 1 ? v : 1;
}
