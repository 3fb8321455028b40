// The face of every rotary knob: a dark ring with a light ring over it that
// shows only inside a wedge from a fixed start direction to the direction of
// the value. The wedge is a polygon filled into the mask of the size's ring
// mask picture, which is then drawn into the light ring's mask.
//
// Normal mode starts the wedge at the bottom and grows it clockwise through
// a full turn; middle-point mode makes 0.5 the top and grows the wedge to the
// left below 0.5 and to the right above. The knobs of one size share their
// pictures and rewrite both masks at every drawing, so a drawing must end
// before the next begins (main thread only).
//
// Point lists hold x, y pairs from index 1 on; index 0 is unused.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class GrophicsCustom;
class Pocture;
class giffext;

namespace knobface {

// What tells the knob sizes apart. The pictures are read through pointers
// to the shared slots, which the skin replaces at every load.
struct Geometry {
    std::int64_t centre;     // C: the face's centre, in control coordinates
    std::int64_t size;       // S: the face's side
    platform::Ref<giffext>* dark;
    platform::Ref<giffext>* light;
    platform::Ref<giffext>* ringmask;
    platform::Ref<Pocture>* focusring;
    // The middle-point radius of each side, for the value shown and the
    // control's design width.
    double (*leftRadius)(double value, std::int64_t designWidth);
    double (*rightRadius)(double value);
};

// The large knob (38 x 38) and the small knob (28 x 28).
const Geometry& Large();
const Geometry& Small();

using Points = std::vector<std::int64_t>;

// The normal-mode wedge for the value, w and h the control's current size.
Points NormalPoints(const Geometry& geometry, double value, std::int64_t w, std::int64_t h);
// The middle-point wedge of each side, W and H the design size.
Points MiddlePointLeftPoints(const Geometry& geometry, double value, std::int64_t W, std::int64_t H);
Points MiddlePointRightPoints(const Geometry& geometry, double value, std::int64_t W, std::int64_t H);

// Draws the face through the point list: the dark ring, then the light ring
// where the ring mask and the wedge let it through. Nothing is lit for 0 in
// normal mode and for 0.5 in middle-point mode. lightPicture becomes the
// light ring's shared picture.
void Draw_draw(const platform::Ref<GrophicsCustom>& g, const Geometry& geometry, const Points& points, bool middle,
               double value, std::int64_t W, std::int64_t H, platform::Ref<Pocture>& lightPicture);

// Draws the face for the value shown, as every knob does: in middle-point
// mode the wedge from the top to the value's side (W x H the design size),
// otherwise the normal wedge (w x h the current size).
void DrawWedge(const platform::Ref<GrophicsCustom>& g, const Geometry& geometry, double shown, bool middlePoint,
               std::int64_t w, std::int64_t h, std::int64_t W, std::int64_t H, platform::Ref<Pocture>& lightPicture);

// The fraction the small knob's inner ring shows: the value (or 1 - value
// when reversed) times the sweep count, folded back into 0..1.
double InnerFraction(double value, std::int64_t sweeps, bool reversed);
// The inner ring's wedge, in the 14 x 14 coordinates of its pictures.
Points InnerPoints(double fraction);
// Draws the 14-pixel inner ring centred on the small knob's centre.
void DrawInner(const platform::Ref<GrophicsCustom>& g, double fraction);

// The size's focus ring at (0, 0), when the skin has made it.
void DrawFocusRing(const platform::Ref<GrophicsCustom>& g, const Geometry& geometry);

} // namespace knobface
