/*
 * Turns and draws a knob whose value lives in the container. A press announces itself and records
 * the anchor and the present value; a drag adds the scaled change to that value and writes it
 * through valuet_user, as Reset does. The drawing puts the wedge down first, then the focus ring,
 * then the caption.
 */
#include "ui/kit/widgets/knobs/knob38ra.h"

#include "base/globals/skincolors.h"
#include "input/keytests.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/widgets/knobs/knobgeometry.h"
#include "ui/kit/widgets/knobs/knobturn.h"

using platform::Ref;
using platform::Variant;

void knob38RA::Constructor()
{
    wid = 38;
    hei = 38;
}

// ---- Mouse --------------------------------------------------------------

bool knob38RA::MouseDownLive(std::int64_t x, std::int64_t y, bool)
{
    // Sent before the button is tested, so a secondary press that resets is announced too.
    interfaceEvents(Variant(std::int64_t(0)), 8);
    if (!HasFocus)
        SetFocus();
    if (RightClick()) {
        Reset();
        return false;
    }
    startx = x;
    starty = y;
    StartValue = value();
    down = true;
    return true;
}

void knob38RA::MouseDrag(std::int64_t x, std::int64_t y)
{
    const knobturn::Turn turn = knobturn::step(x, y, startx, starty, LastMode);
    if (turn.reanchored) {
        // The start moves along with the anchor; otherwise the change made before it would be lost
        // at the next step.
        StartValue = value();
        return;
    }
    const double scale = Globals::KeyboardShiftKey() ? 0.1 : 1.0;
    valuet_user(StartValue + scale * turn.change);
    LastMode = turn.axis;
}

// ---- Value --------------------------------------------------------------

void knob38RA::Reset()
{
    // 0 stands for no reset value of its own: 0.5 is used as it is without asking the container,
    // while a reset to 0 has to come as the container's answer.
    const double to = resetval_ != 0 ? resetval_ : interfaceEvents(Variant(std::int64_t(0)), 13).DoubleValue();
    valuet_user(to);
}

// ---- Drawing ------------------------------------------------------------

void knob38RA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    shown = valuet();
    knobface::DrawWedge(g, knobgeometry::knob38ra(), shown, MiddlePoint, wid, hei, Diwid(), Dihei(), pointsp);
    if (HasFocus)
        knobface::DrawFocusRing(g, knobgeometry::knob38ra());
    if (char_.isEmpty())
        return;
    g->ForeColor(Colormods::JoinColors(imageModul::iconColor(), MoreGlobals::ListColors[17]));
    g->TextSize(13);
    g->TextFont(QStringLiteral("System"));
    const std::int64_t w = platform::Trunc(g->strWid(char_, 0));
    // Centred by the measured width: 38 wide with a text of 15 gives 11.5, cut to 11. A text wider
    // than the knob starts left of it: 45 gives -3.
    const std::int64_t x = platform::Trunc(double(Diwid() - w) / 2);
    g->DrawStrTC(char_, 0, x, g->TextHYC(Dihei(), false, 1.0));
}

