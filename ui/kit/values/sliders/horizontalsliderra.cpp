// The horizontal slider: container protocol, geometry, press and drag,
// drawing and the aid line.
#include "ui/kit/values/sliders/horizontalsliderra.h"

#include "base/common/numbertext.h"
#include "base/globals/skincolors.h"
#include "base/system/keyboardstate.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/focuspics.h"

#include <algorithm>

using platform::Variant;

namespace {

// The width of the zone from the handle's left edge that grabs it.
constexpr std::int64_t GrabZone = 32;

} // namespace

HorizontalSliderRA::HorizontalSliderRA() { hei = 22; }

// The label area's width is set here and not in the C++ constructor.
void HorizontalSliderRA::Constructor()
{
    lefw = 60;
    hei = 22;
    sc::Constructor();
}

// ---- Container protocol ----------------------------------------------------

double HorizontalSliderRA::getvaluet()
{
    // The value is asked from the container each time with code 0, and an answer outside 0 to 1 is
    // clamped.
    return Module2::clip01(interfaceEvents(Variant(std::int64_t(0)), 0).DoubleValue());
}

void HorizontalSliderRA::setvaluet(double x) { interfaceEvents(Variant(x), 2); }

QString HorizontalSliderRA::label() { return interfaceEvents(Variant(std::int64_t(0)), 31).StringValue(); }

bool HorizontalSliderRA::doubleClick(std::int64_t, std::int64_t)
{
    interfaceEvents(Variant(value()), 9);
    return false;
}

void HorizontalSliderRA::mouseup(std::int64_t, std::int64_t) { interfaceEvents(Variant(value()), 33); }

// ---- Geometry ----------------------------------------------------------------

std::int64_t HorizontalSliderRA::kAreaHeight() { return Diwid() - lefw - 26; }

std::int64_t HorizontalSliderRA::ValueToPixel()
{
    // The handle's left edge, counted from the end of the label area. With a travel of 200 and
    // limits 0 and 1, a value of 0.5 gives 100. The limits maxf and minf must differ, as their
    // difference divides.
    return platform::Trunc(double(kAreaHeight()) * (valuet() - minf) / (maxf - minf));
}

std::int64_t HorizontalSliderRA::UpdateValue() { return platform::Trunc(double(kAreaHeight()) * value() + 16); }

void HorizontalSliderRA::AidLine(double x)
{
    // The value -1 takes the line away, and redraws just when one was shown.
    if (x == -1) {
        if (aidlinev != -1) {
            aidlinev = -1;
            Draw(nullptr, false, false);
        }
        return;
    }
    // The line's offset is fixed at 73, whatever the label area's width.
    const std::int64_t pos = platform::Trunc(73 + double(kAreaHeight()) * x);
    // Compared in pixels, so a change of x that falls on the same column causes no redraw.
    if (pos != aidlinev) {
        aidlinev = pos;
        Draw(nullptr, false, false);
    }
}

void HorizontalSliderRA::Reset()
{
    // A resetval_int other than -1 is in display units and is scaled back: 0 in a range of -100 to
    // 100 gives 0.5. Since -1 is the mark for resetval, it cannot itself be a reset point in
    // display units.
    if (resetval_int == -1)
        value(resetval);
    else
        value((double(resetval_int) - disp_minvalue) / (disp_maxvalue - disp_minvalue));
}

// ---- Mouse -------------------------------------------------------------------

bool HorizontalSliderRA::mousedown(std::int64_t x, std::int64_t, bool)
{
    // Focus is taken before the hit test, so a press beside the handle or a right-click gives it
    // as well.
    if (!HasFocus) {
        SetFocus();
        Draw(nullptr, false, false);
    }
    if (RightClick()) {
        Reset();
        return false;
    }
    const std::int64_t p = ValueToPixel();
    // Both edges count. With a label area of 60 and the handle at 100, columns 160 to 192 grab it.
    if (lefw + p <= x && x <= lefw + p + GrabZone) {
        // The field starty holds the horizontal press position, which MouseDrag subtracts.
        starty = x;
        // Kept as a share of the range from minf to maxf, the scale in which MouseDrag adds the
        // pointer's way.
        StartValue = (value() - minf) / (maxf - minf);
        return true;
    }
    return false;
}

void HorizontalSliderRA::MouseDrag(std::int64_t x, std::int64_t)
{
    // Measured from the press point, so Shift pressed or released during a
    // drag moves the handle at once to where the new scale puts it.
    const bool fine = Keyboard::AsyncShiftKey();
    // With a travel of 200 pixels, 20 pixels to the right add 0.1, or 0.01 with Shift held.
    double d = double(x - starty) / double(kAreaHeight()) * (fine ? 0.1 : 1.0) + StartValue;
    d = Module2::clip01(d);
    // The share was clamped first, so the result stays between minf and maxf: half way between 0.2
    // and 0.8 gives 0.5.
    valuet(d * (maxf - minf) + minf);
}

// Entering can change the text, as DrawContent may show the value in place of the label while the
// pointer is inside.
void HorizontalSliderRA::MouseEnter() { Draw(nullptr, false, false); }

void HorizontalSliderRA::MouseExit() { Draw(nullptr, false, false); }

// ---- Drawing -----------------------------------------------------------------

void HorizontalSliderRA::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t w = Diwid();
    const std::int64_t h = Dihei();
    mentered1 = mentered;
    // A fixed labelv goes first; the container is asked for a label when that is empty.
    QString text = labelv.isEmpty() ? label() : labelv;
    if (lefw > 0) {
        if (disp_mode == 1 && mentered == 1) {
            // The value in display units: 0.25 in a range of -12 to 12 shows as -6.
            const double shown = value() * (disp_maxvalue - disp_minvalue) + disp_minvalue;
            text = platform::Format(shown, disp_mode_option == 1 ? QStringLiteral("+###") : QStringLiteral("###"));
        }
        if (!text.isEmpty()) {
            g->TextSize(10);
            g->TextFont(QStringLiteral("System"));
            g->ForeColor(MoreGlobals::ListColors[0]);
            // The fill must come before the text, and the second colour is set after it for the
            // letters. An empty text leaves the label area unfilled.
            g->FillRect(0, 0, lefw, h);
            g->ForeColor(MoreGlobals::ListColors[1]);
            // Centres the text: 25 pixels in an area of 60 start at 17. A text wider than the area
            // starts left of 0.
            const std::int64_t left = platform::Trunc(double(lefw - platform::Trunc(g->strWid(text, 0))) / 2);
            g->DrawStrTC(text, 0, left, Globals::textHYC(g, h));
        }
    }
    const std::int64_t p = ValueToPixel();
    g->DrawPicture(imageModul::giffe(QStringLiteral("slidercn")), lefw, 0, w - lefw, h, 1.0, 0, 0, -10000, -10000,
                   false);
    // Drawn over the track, at the same left edge the press test in mousedown uses.
    g->DrawPicture(imageModul::giffe(QStringLiteral("chorizontalslider")), lefw + p, 1, -10000, -10000, 1.0, 0, 0,
                   -10000, -10000, false);
    // The picture is tested too, because its width is read below.
    if (nohighlight == 0 && HasFocus && focuspics::HorizontalSliderfocus) {
        g->ForeColor(imageModul::iconColor());
        const std::int64_t ringWidth = focuspics::HorizontalSliderfocus->width();
        g->DrawPicture(focuspics::HorizontalSliderfocus, lefw, 0, w - lefw, h, 1.0, 0, 0, ringWidth, h, false,
                       false);
    }
    // The line inverts what lies under it, so it comes after the track, the handle and the ring.
    if (aidlinev != -1)
        g->DrawLineInverted(aidlinev, 0, aidlinev, h - 1);
    // The handle's pixel position, not the value, is what is remembered of this drawing.
    lastvalue = p;
    lastfocus = HasFocus;
}
