// The small play and cue buttons with an LED inside the face (the editor
// player's, the recording review's): one design that differs only in icon,
// icon place, LED hue and LED place.
#pragma once

#include <QString>

#include <cstdint>

class advancedbuttonsc;

// Applies the design to a constructed button: 60 x 38, the small play
// button's frame and mask, the red marker dot, the icon and the LED.
void smallPlayButtonDesign(advancedbuttonsc& button, const QString& icon, std::int64_t iconLeft, double ledHue,
                           std::int64_t ledLeft);
