/*
 * Draws a small knob and turns drags into values for its container, asking for the value again
 * whenever it is needed. mousedown stores the start point and value, and MouseDrag adds the scaled
 * distance to them. Reset uses either a fixed reset value or one from the container. Drawing goes
 * from the back forward: dark face, wedge, inner ring, focus ring, dot, letter.
 */
#include "ui/kit/values/knobs/knob28ra.h"

#include "input/keytests.h"
#include "platform/numbers.h"
#include "ui/kit/controls/zerovalue.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/values/knobs/knobdrag.h"
#include "ui/kit/values/knobs/knobface.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

void knob28RA::Constructor()
{
    wid = 28;
    hei = 28;
}

void knob28RA::Constructor(const QString& name)
{
    s_name = name;
    Constructor();
}

void knob28RA::Constructor(const QString& name, const QString& letter, bool middle)
{
    Constructor(name);
    char_ = letter;
    // Without middle mode resetval_ stays as it was, by default -1, so Reset asks the container.
    // Middlepointset(false) differs: it sets the reset value to 0.
    if (middle)
        resetval_ = 0.5;
    MiddlePoint = middle;
}

void knob28RA::Middlepointset(bool flag)
{
    MiddlePoint = flag;
    resetval_ = flag ? 0.5 : 0;
}

// ---- Value --------------------------------------------------------------

double knob28RA::getvaluet() { return interfaceEvents(zeroValue, 0).DoubleValue(); }

void knob28RA::setvaluet(double x)
{
    // The limit is applied before the container sees the value, so 1.2 arrives as 1.
    interfaceEvents(Variant(std::max(0.0, std::min(1.0, x))), 2);
    Draw(nullptr, false, false);
}

void knob28RA::Reset()
{
    // -1 lies outside the value range and so can serve as the sign that no reset value is fixed.
    if (resetval_ != -1)
        valuet(resetval_);
    else
        valuet_user(interfaceEvents(zeroValue, 13).DoubleValue());
}

// ---- Mouse --------------------------------------------------------------

bool knob28RA::mousedown(std::int64_t x, std::int64_t y, bool)
{
    // Sent before the secondary-click test, so the container also hears of presses that end in a
    // reset.
    interfaceEvents(zeroValue, 8);
    if (!HasFocus)
        SetFocus();
    if (norightclick == 0 && RightClick()) {
        Reset();
        return false;
    }
    startx = x;
    starty = y;
    StartValue = value();
    return true;
}

void knob28RA::MouseDrag(std::int64_t x, std::int64_t y)
{
    const knobdrag::Step step = knobdrag::step(x - startx, y - starty);
    // When the dominant axis changes, this move only makes the current point and value the new
    // start. Otherwise the distance gathered on the old axis would be swapped for that on the new
    // one and the value would jump. LastMode 0 lets the next move take either axis.
    if (step.axis != LastMode && LastMode >= 1) {
        startx = x;
        starty = y;
        LastMode = 0;
        StartValue = value();
        return;
    }
    // Shift is read now, so pressing it mid-drag rescales the whole distance.
    const double scale = Globals::KeyboardShiftKey() ? 0.1 : 1.0;
    // 65 pixels add 0.25 to the start value, or 0.025 with Shift.
    valuet_user(StartValue + scale * double(step.change) / 260);
    LastMode = step.axis;
}

// ---- Drawing ------------------------------------------------------------

void knob28RA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Asked before the wedge is drawn, which depends on the mode. This also sets resetval_ at each
    // drawing, so a value given through Resetvalue lasts only until the next one.
    if (ask_if_middlepoint)
        Middlepointset(interfaceEvents(zeroValue, 54).DoubleValue() == 1);
    if (!char_.isEmpty())
        g->DrawPicture(ProGrophics::dp28knobdark, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
    shown = valuet();
    knobface::DrawWedge(g, knobface::Small(), shown, MiddlePoint, wid, hei, Diwid(), Dihei(), pointsp);
    if (CombThree >= 1)
        DrawInner(g);
    if (HasFocus)
        knobface::DrawFocusRing(g, knobface::Small());
    if (interfaceEvents(zeroValue, 7).DoubleValue() == 1) {
        g->ForeColor(imageModul::iconColor());
        g->filloval(11, 11, 6, 6);
    }
    if (!char_.isEmpty()) {
        g->ForeColor(imageModul::iconColor());
        g->TextSize(12);
        g->TextFont(QStringLiteral("System"));
        const std::int64_t w = platform::Trunc(g->strWid(char_, 0));
        // Centres the letter, then moves it one pixel left: a width of 8 in 28 starts at x 9.
        const std::int64_t x = platform::Trunc(double(Diwid() - w) / 2 - 1);
        g->DrawStrTC(char_, 0, x, g->TextHYC(Dihei(), false, 1.0));
    }
}

void knob28RA::DrawInner(const Ref<GrophicsCustom>& g)
{
    knobface::DrawInner(g, knobface::InnerFraction(valuet(), CombThree, combthreerev == 1));
}
