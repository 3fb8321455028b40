/*
 * Converts between pointer positions, play positions and marker pixels for a rail that seeks in a
 * deck. Presses, drags and releases go through Dragger, which stores the position, reports it and
 * redraws. IsDown shuts out Position() during that time, so the owner's updates do not pull the
 * marker from under the pointer. Without a deck the mouse handlers and the drawing do nothing.
 */
#include "ui/kit/values/displays/timelinesc.h"

#include "base/common/numbertext.h"
#include "model/decks/ppla.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t railStart = 6;
constexpr double railLength = 194;
constexpr std::int64_t dragging = 29;
constexpr std::int64_t timelineReleased = 33;

void drawTimelinePiece(const Ref<GrophicsCustom>& g, const Ref<giffext>& picture, std::int64_t x, std::int64_t y)
{
    g->DrawPicture(picture, x, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
}

} // namespace

double TimelineSC::duration() { return pla ? pla->Duration() : 0; }

// Pointer x 103 is 97 pixels along the 194 of the rail, which gives half the duration.
double TimelineSC::pos(std::int64_t x) { return duration() * Module2::clip01(double(x - railStart) / railLength); }

std::int64_t TimelineSC::PixelValue()
{
    const double d = duration();
    // Guards the division below. Otherwise position 30 of 120 gives 48.5, cut to pixel 48.
    if (d == 0)
        return 0;
    return platform::Trunc(railLength * Module2::clip01(Positionval / d));
}

void TimelineSC::Position(double value)
{
    if (IsDown)
        return;
    Positionval = value;
    Draw(nullptr, false, false);
}

void TimelineSC::Dragger(std::int64_t x)
{
    Positionval = pos(x);
    interfaceEvents(s_name, Variant(Positionval), dragging);
    Draw(nullptr, false, false);
}

// Unlike the overload below, this one only sends the release report; it changes no state.
void TimelineSC::MouseDown(std::int64_t x) { interfaceEvents(s_name, Variant(pos(x)), timelineReleased); }

bool TimelineSC::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (!pla)
        return false;
    // Set before Dragger reports, so a Position() call the owner makes in answer is already
    // ignored.
    IsDown = true;
    Dragger(x);
    return true;
}

// Drags and the release may follow a refused press (the host sends them to
// the pressed control whatever it answered); without a deck they are ignored.
void TimelineSC::MouseDrag(std::int64_t x, std::int64_t)
{
    if (pla)
        Dragger(x);
}

void TimelineSC::MouseUp(std::int64_t x, std::int64_t)
{
    if (!pla)
        return;
    // The last drag step comes first, then the release report. IsDown is cleared after both, so
    // the owner's positions count again only once the seek has been handed over.
    Dragger(x);
    MouseDown(x);
    IsDown = false;
}

bool TimelineSC::ContentChanged()
{
    if (!pla)
        return false;
    const double d = duration();
    // Without a duration nothing is drawn: only the drawing that clears a
    // rail shown before counts as a change.
    if (d == 0)
        return lastduration != 0;
    // Positions are compared as pixels, so playing on within the same pixel causes no redraw.
    if (PixelValue() != LastPixelValue)
        return true;
    // Needed when the marker stays put: a newly loaded file at position 0 has pixel 0 as before,
    // and only its duration shows that the rail must appear.
    return d != lastduration;
}

void TimelineSC::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!pla)
        return;
    const double d = duration();
    // Recorded before the early return, so the drawing that clears the rail is asked for once and
    // not again.
    lastduration = d;
    if (d == 0)
        return;
    const std::int64_t p = PixelValue();
    drawTimelinePiece(g, ProGrophics::DPDeckRail, 0, 0);
    drawTimelinePiece(g, ProGrophics::DPPlayerDiamond, p + 2, 2);
    LastPixelValue = p;
}
