// The interface zoom factors and the rounded fills of the skin's picture
// code.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class Grophics;
class GrophicsCustom;
class images_scaled;

namespace ProGrophics {

// The interface zoom by which device panels are drawn enlarged; 0 until the
// settings are first applied, then the setting "resizedevicesf2" (1: no zoom).
extern double guizoom2;
// The zoom of controls on interface devices: 1.25 at start, 1 once the
// settings are applied.
extern double GUIzoom;
// The store of stretched pictures, made at start-up.
extern platform::Ref<images_scaled> imagesscaledp;

// Sets the interface zoom (the settings pass gives it "resizedevicesf2");
// whether it changed, in which case the caller has the main canvas laid out
// again.
bool guizoom2_set(double value);
// An unzoomed length zoomed, and a zoomed one unzoomed (unchanged while the
// zoom is still 0, before the settings are first applied); nothing rounds.
double WithGUIZoom(double value);
double WithoutGUIZoom(double value);
// The value divided by GUIzoom.
double noGUIZoom(double value);

// A rectangle with rounded corners in the current colour, built from ovals
// and rectangles: corner radius r = corner size / 2 (truncated), diameter
// 2r. Square side 1 squares the left corners, 2 the right ones; the sixth
// argument plays no part.
void FillRoundRectTC(const platform::Ref<Grophics>& graphics, std::int64_t x, std::int64_t y, std::int64_t width,
                     std::int64_t height, std::int64_t cornerSize, std::int64_t unused, std::int64_t squareSide);
// Rounded at the two bottom corners only; on a context each piece takes the
// context's scale and origin.
void FillRoundRectTCNoTop(const platform::Ref<Grophics>& graphics, std::int64_t x, std::int64_t y, std::int64_t width,
                          std::int64_t height, std::int64_t cornerSize);
void FillRoundRectTCNoTop(const platform::Ref<GrophicsCustom>& context, std::int64_t x, std::int64_t y,
                          std::int64_t width, std::int64_t height, std::int64_t cornerSize);

} // namespace ProGrophics
