// The jog wheel: the marker's angle from the pointer, the turn counting with
// its off-face filter, the reports to the container and the drawing.
#include "ui/decks/playerjogwheelra.h"

#include "input/keytests.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/decks/playlistfilesmenu.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturesets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Ref;
using platform::Variant;

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;
// The marker size the drawing centres on; a press inside the marker as
// drawn starts a turn even without the focus.
constexpr std::int64_t MarkerSize = 26;
// Reports while turning come at most once in this many ticks plus one.
constexpr std::int64_t ReportGap = 6;

// Read again at each step, so pressing or releasing Shift in the middle of a turn affects only the
// steps that follow.
double turnsScale() { return Globals::KeyboardShiftKey() ? 10.0 : 1.0; }

} // namespace

PlayerJogWheelra::PlayerJogWheelra()
{
    wid = 103;
    hei = 103;
}

void PlayerJogWheelra::Constructor()
{
    wid = 103;
    hei = 103;
    sc::Constructor();
}

// ---- Angles -----------------------------------------------------------------

double PlayerJogWheelra::pointerValue(std::int64_t x, std::int64_t y) const
{
    // atan2 gives more than -180 and at most 180 degrees, so e lies from 90 to below 450 and one
    // subtraction brings it under 360. On a 103 wide wheel, x 103 and y 51 give p -51 and q 0, so
    // e is 360 and the value 0. At x 51 and y 103 the arctangent is 180, e is 90 and the value
    // 0.25.
    const double p = double(platform::Trunc(double(wid) / 2 - double(x)));
    const double q = double(platform::Trunc(double(hei) / 2 - double(y)));
    double e = 270 - std::atan2(p, q) * Degrees;
    if (e >= 360)
        e -= 360;
    return std::clamp(e / 360, 0.0, 1.0);
}

// The angle is 0 at six o'clock and grows clockwise: 90 at nine, 180 at twelve, 270 at three. It
// falls from nearly 360 back to 0 at six o'clock, which is the jump stepTurns has to undo. This
// scale is separate from the one pointerValue uses.
double PlayerJogWheelra::turnAngle(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const
{
    const std::int64_t cx = w / 2;
    const std::int64_t cy = h / 2;
    return 180 - std::atan2(double(cx - x), double(cy - y)) * Degrees;
}

// Going clockwise through six o'clock from 350 to 10 degrees gives 360 - 350 + 10 = 20 degrees, or
// about 0.056 turns; the plain difference would be -340. The way back gives -20. Both points must
// lie below the centre for this, and x equal to cx belongs to the left side, where the angle
// starts at 0.
double PlayerJogWheelra::stepTurns(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, double ang) const
{
    const std::int64_t cx = w / 2;
    const std::int64_t cy = h / 2;
    const bool below = lastydrag > cy && y > cy;
    double d;
    if (below && lastxdrag > cx && x <= cx)
        d = 360 - lastdragvalue + ang; // through six o'clock, clockwise
    else if (below && lastxdrag <= cx && x > cx)
        d = ang - 360 - lastdragvalue; // through six o'clock, counter-clockwise
    else
        d = ang - lastdragvalue;
    return d / 360;
}

bool PlayerJogWheelra::offFace(std::int64_t x, std::int64_t y)
{
    if (x < 0 || x >= Diwid() || y < 0 || y >= Dihei())
        return true;
    // A pure white mask pixel is off the face. Without a mask, or beyond its edges, the point
    // counts as on the face.
    const Ref<giffext>& wheel = ProGrophics::dpfilterwheelplayer;
    const Ref<Pocture> mask = wheel ? wheel->mask() : nullptr;
    if (!mask || !mask->Grophics() || x >= mask->width() || y >= mask->height())
        return false;
    const platform::Color c = mask->Grophics()->Pixel(x, y);
    return c.red == 255 && c.green == 255 && c.blue == 255;
}

// ---- A turn -----------------------------------------------------------------

void PlayerJogWheelra::Started() { extValue = interfaceEvents(Variant(std::int64_t(0)), 45).DoubleValue(); }

void PlayerJogWheelra::Drag(std::int64_t x, std::int64_t y)
{
    value(pointerValue(x, y));
    Change(x, y);
    // The previous point is replaced only after Change, because stepTurns compares the new point
    // with it to detect a pass through six o'clock.
    lastxdrag = x;
    lastydrag = y;
}

void PlayerJogWheelra::EndDrag(std::int64_t x, std::int64_t y)
{
    value(pointerValue(x, y));
    EndChange(x, y);
    lastxdrag = x;
    lastydrag = y;
}

void PlayerJogWheelra::Change(std::int64_t x, std::int64_t y)
{
    const double ang = turnAngle(x, y, Diwid(), Dihei());
    const double turns = stepTurns(x, y, Diwid(), Dihei(), ang);
    if (offFace(x, y)) {
        // Off the face a step counts only once the last four went one way.
        if (turns > 0)
            lastwasforward = std::min<std::int64_t>(lastwasforward + 1, 4);
        else if (turns < 0)
            lastwasforward = std::max<std::int64_t>(lastwasforward - 1, -4);
        // The reference moves on even when the step is not counted, so dropped steps do not come
        // back later as one large jump. From a count of 4, one backward step gives 3 and is not
        // reported, and a forward step restores 4 and is. Reaching -4 from 4 takes eight backward
        // steps.
        lastdragvalue = ang;
        if ((lastwasforward == 4 || lastwasforward == -4) && turns != 0 && ang != 0)
            Changed(turns, 1);
        return;
    }
    // The first step after a press has no reference angle yet.
    if (turns != 0 && lastdragvalue != 0)
        Changed(turns, 0);
    lastdragvalue = ang;
}

void PlayerJogWheelra::EndChange(std::int64_t x, std::int64_t y)
{
    // The release step skips the face filter, so it is added wherever the pointer was let go.
    const double ang = turnAngle(x, y, wid, hei);
    EndChanged(stepTurns(x, y, wid, hei, ang));
    lastdragvalue = ang;
}

void PlayerJogWheelra::Changed(double turns, std::int64_t)
{
    // The total grows on every call, even when no report is due, so the next report includes the
    // steps held back. A quarter turn adds 0.25, or 2.5 with Shift; from 0.1, a quarter turn back
    // stops at 0.
    extValue = std::max(0.0, extValue + turnsScale() * turns);
    const std::int64_t now = platform::Ticks();
    if (now - extvalue4 > ReportGap) {
        extvalue4 = now;
        extValue2 = extValue;
        interfaceEvents(Variant(extValue), 43);
    }
}

void PlayerJogWheelra::EndChanged(double turns)
{
    extValue += turnsScale() * turns;
    extvalue4 = platform::Ticks();
    extValue2 = extValue;
    // No time gap is tested here, so a total that Changed held back still reaches the container.
    interfaceEvents(Variant(extValue), 44);
}

void PlayerJogWheelra::startTurn(std::int64_t x, std::int64_t y)
{
    // The order matters: Started sets the position that Drag then adds to, and the zeroed
    // reference keeps the first step on the face from being counted as a turn from 0 degrees.
    Started();
    lastdragvalue = 0;
    Drag(x, y);
}

bool PlayerJogWheelra::MouseDownLive(std::int64_t x, std::int64_t y, bool flag)
{
    if (RightClick()) {
        prefmo::viewPlaylistFilesMenu(platform::Self(this), x, y, pla);
        return false;
    }
    if (HasFocus && !flag) {
        startTurn(x, y);
        return true;
    }
    const Ref<giffext>& marker = ProGrophics::dpfilterholeplayer;
    const std::int64_t mw = marker && marker->width() > 0 ? marker->width() : MarkerSize;
    const std::int64_t mh = marker && marker->height() > 0 ? marker->height() : MarkerSize;
    // lastx and lasty are where DrawContent last put the marker. The comparisons leave out the
    // edges: with lastx 65 and a width of 26, x must be from 66 to 90.
    if (lastx < x && x < lastx + mw && lasty < y && y < lasty + mh) {
        startTurn(x, y);
        return true;
    }
    return false;
}

// ---- Value ------------------------------------------------------------------

void PlayerJogWheelra::ValueChanged(bool first, bool)
{
    // The redraw comes before the NoAction test, so a value set through ValueNoAction still moves
    // the marker on screen.
    Draw(nullptr, false, false);
    if (NoAction)
        return;
    Action(value());
    if (first)
        PhysicalChange(value());
}

void PlayerJogWheelra::Reset() { value(1); }

void PlayerJogWheelra::ValueNoAction(double x)
{
    NoAction = true;
    value(x);
    NoAction = false;
}

// ---- Drawing ----------------------------------------------------------------

std::int64_t PlayerJogWheelra::key(std::int64_t inset, std::int64_t marker)
{
    // Value 0 gives 0.3125 of 359 degrees, about 112; value 1 gives 1.1875, wrapped to 0.1875,
    // about 67. The result is the sum of the x and y pixels, a single number for the position.
    const double u = (value() + 5.0 / 14.0) * 0.875;
    const double a = (u > 1 ? u - 1 : u) * 359 / Degrees;
    return platform::Trunc(double(wid - inset) / 2 * std::cos(a) + double(wid - marker) / 2) +
           platform::Trunc(double(hei - inset) / 2 * std::sin(a) + double(hei - marker) / 2);
}

std::int64_t PlayerJogWheelra::ValueToPixel() { return key(39, 26); }

std::int64_t PlayerJogWheelra::UpdateValue() { return key(29, 19); }

bool PlayerJogWheelra::ContentChanged()
{
    return LastValue != double(ValueToPixel()) || LastFocus != HasFocus || ForceChange;
}

void PlayerJogWheelra::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const double w = double(Diwid());
    const double h = double(Dihei());
    // With 359 degrees for the full range, values 0 and 1 stay one degree apart. On a 103 pixel
    // wheel value 0 puts the marker's corner at 65, 38, and value 0.25 at 38, 65.
    const double theta = value() * 359 / Degrees;
    g->DrawPicture(ProGrophics::dpfilterwheelplayer, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
    const std::int64_t mx = platform::Trunc((w - MarkerSize) / 2 + (w - 49) / 2 * std::cos(theta));
    const std::int64_t my = platform::Trunc((h - MarkerSize) / 2 + (h - 49) / 2 * std::sin(theta));
    g->DrawPicture(ProGrophics::dpfilterholeplayer, mx, my, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
    LastValue = double(mx + my);
    // Kept for MouseDownLive, which tests a press against the marker as drawn.
    lastx = mx;
    lasty = my;
    LastFocus = HasFocus;
}
