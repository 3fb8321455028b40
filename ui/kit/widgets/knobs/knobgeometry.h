// The geometry of the skinned rotary knobs: the wedge centre S, the side D
// and the pointer radius R of each side, with the shared pictures of the
// knob's size. The faces are drawn by knobface with these rows.
#pragma once

#include "ui/kit/values/knobs/knobface.h"

namespace knobgeometry {

// knob28sc: S 14, D 28, R 400 throughout.
const knobface::Geometry& knob28();
// Knob38sc: S 19, D 38; in centre-detent mode R is the design width on the
// left from 0.35 on and 38 on the right below 0.65, else 400.
const knobface::Geometry& knob38();
// knob38RA: S 19, D 38, R 400 throughout.
const knobface::Geometry& knob38ra();

} // namespace knobgeometry
