/*
 * Gives the knobs the fixed descriptions that knobface draws from. Each function returns a
 * reference to a static object, built at its first call and shared by the knobs that use it. The
 * pictures are entered by address, so a ring that CreateFocusPics replaces is found at the next
 * drawing without a new geometry.
 */
#include "ui/kit/widgets/knobs/knobgeometry.h"

#include "ui/kit/skin/picturesets.h"
#include "ui/kit/widgets/focuspics.h"

#include <cstdint>

namespace knobgeometry {

namespace {

// The arguments are left unnamed because the answer is the same for every value; they only keep
// the signature that the geometry takes.
double far(double, std::int64_t) { return 400; }
double farRight(double) { return 400; }
// With a design width of 38, a value of 0.5 gets 38 from both near functions, 0.2 gets 400 here
// and 38 from nearRight, and 0.8 gets the reverse.
double nearLeft(double value, std::int64_t designWidth) { return value >= 0.35 ? double(designWidth) : 400; }
double nearRight(double value) { return value < 0.65 ? 38 : 400; }

} // namespace

const knobface::Geometry& knob28()
{
    static const knobface::Geometry g{14,
                                      28,
                                      &ProGrophics::dp28knobdark,
                                      &ProGrophics::dp28knoblight,
                                      &ProGrophics::dp28knobmask,
                                      &focuspics::roundfocusring28,
                                      far,
                                      farRight};
    return g;
}

const knobface::Geometry& knob38()
{
    static const knobface::Geometry g{19,
                                      38,
                                      &ProGrophics::dp38knobdark,
                                      &ProGrophics::dp38knoblight,
                                      &ProGrophics::dp38knobmask,
                                      &focuspics::roundfocusring38,
                                      nearLeft,
                                      nearRight};
    return g;
}

const knobface::Geometry& knob38ra()
{
    // The same sizes and pictures as knob38; only the last two entries differ, so this knob gets
    // 400 at every value.
    static const knobface::Geometry g{19,
                                      38,
                                      &ProGrophics::dp38knobdark,
                                      &ProGrophics::dp38knoblight,
                                      &ProGrophics::dp38knobmask,
                                      &focuspics::roundfocusring38,
                                      far,
                                      farRight};
    return g;
}

} // namespace knobgeometry
