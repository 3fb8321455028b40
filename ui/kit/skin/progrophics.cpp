/*
 * Keeps the two zoom factors with their length conversions, and builds rounded rectangles. The
 * rounded fills share one template, which asks its target only for FillRect and filloval; the
 * caller sets the colour beforehand.
 */
#include "ui/kit/skin/progrophics.h"

#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/zoomrecords.h"

namespace ProGrophics {

double guizoom2 = 0;
double GUIzoom = 1.25;
platform::Ref<images_scaled> imagesscaledp;

bool guizoom2_set(double value)
{
    const bool changed = value != guizoom2;
    guizoom2 = value;
    return changed;
}

double WithGUIZoom(double value) { return value * guizoom2; }

// The test avoids dividing by the start value 0. At zoom 1.5 a length of 30 gives 20; WithGUIZoom
// has no such case and returns 0 while the zoom is 0.
double WithoutGUIZoom(double value) { return guizoom2 == 0 ? value : value / guizoom2; }

double noGUIZoom(double value) { return value / GUIzoom; }

namespace {

// Both targets fill rectangles and ovals; the context applies its own
// scale and origin to each piece.
template <class Target>
void roundedPieces(Target& g, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, std::int64_t c,
                   bool roundTop, std::int64_t squareSide)
{
    // Corner size 15 gives r = 7 and d = 14, so a 40 x 20 box has a middle of 26 x 6. Width and
    // height must be at least d, or these extents turn negative.
    const std::int64_t r = c / 2;
    const std::int64_t d = 2 * r;
    g.FillRect(x + r, y + r, w - d, h - d);
    if (roundTop) {
        g.filloval(x, y, d, d);
        g.filloval(x + w - d, y, d, d);
    }
    g.filloval(x, y + h - d, d, d);
    g.filloval(x + w - d, y + h - d, d, d);
    g.FillRect(x, y + r, r, h - d);
    // With a square top the strip runs the full width and so fills the places of the two skipped
    // ovals.
    if (roundTop)
        g.FillRect(x + r, y, w - d, r);
    else
        g.FillRect(x, y, w, r);
    g.FillRect(x + w - r, y + r, r, h - d);
    g.FillRect(x + r, y + h - r, w - d, r);
    // A strip r wide over the full height fills what the ovals leave open at both corners of that
    // side.
    if (squareSide == 1)
        g.FillRect(x, y, r, h);
    else if (squareSide == 2)
        g.FillRect(x + w - r, y, r, h);
}

} // namespace

void FillRoundRectTC(const platform::Ref<Grophics>& graphics, std::int64_t x, std::int64_t y, std::int64_t width,
                     std::int64_t height, std::int64_t cornerSize, std::int64_t, std::int64_t squareSide)
{
    roundedPieces(*graphics, x, y, width, height, cornerSize, true, squareSide);
}

void FillRoundRectTCNoTop(const platform::Ref<Grophics>& graphics, std::int64_t x, std::int64_t y, std::int64_t width,
                          std::int64_t height, std::int64_t cornerSize)
{
    roundedPieces(*graphics, x, y, width, height, cornerSize, false, 0);
}

void FillRoundRectTCNoTop(const platform::Ref<GrophicsCustom>& context, std::int64_t x, std::int64_t y,
                          std::int64_t width, std::int64_t height, std::int64_t cornerSize)
{
    roundedPieces(*context, x, y, width, height, cornerSize, false, 0);
}

} // namespace ProGrophics
