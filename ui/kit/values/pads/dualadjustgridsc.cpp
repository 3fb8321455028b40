/*
 * Draws the handle from valx and valy and turns a drag back into those two values. MouseDown
 * records the pointer and both values, and each UpdateXY starts from that record, so a drag relies
 * on an accepted press before it.
 */
#include "ui/kit/values/pads/dualadjustgridsc.h"

#include "base/common/numbertext.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;
using platform::Variant;

namespace {

constexpr double travelX = 205; // the field's width less the handle's
constexpr double travelY = 110;
constexpr double handleSize = 20;

} // namespace

double DualAdjustGridsc::handleX() const { return travelX * Module2::clip01(valx); }

double DualAdjustGridsc::handleY() const { return travelY * (1 - Module2::clip01(valy)); }

void DualAdjustGridsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const Ref<Pocture> handle =
        imageModul::giff(QStringLiteral("cdualcontroladjuster"), QStringLiteral("cdualcontroladjustermask"));
    g->DrawPicture(handle, platform::Trunc(handleX()), platform::Trunc(handleY()), -10000, -10000, 1.0, 0, 0, -10000,
                   -10000, false, false);
}

bool DualAdjustGridsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    startx = x;
    starty = y;
    startvalx = valx;
    startvaly = valy;
    const double hx = handleX(), hy = handleY();
    // With valy at 1 the handle's top is 0, so rows 1 to 19 take the press and row 0 does not.
    if (!(hx <= double(x) && double(x) < hx + handleSize && hy < double(y) && double(y) < hy + handleSize))
        return false;
    down = true;
    UpdateXY(x, y);
    return true;
}

void DualAdjustGridsc::UpdateXY(std::int64_t x, std::int64_t y)
{
    // Rows grow downward, hence the swapped difference for valy: 41 pixels right adds 0.2, 11 rows
    // up adds 0.1.
    valx = Module2::clip01(double(x - startx) / travelX + startvalx);
    valy = Module2::clip01(double(starty - y) / travelY + startvaly);
    interfaceEvents(s_name, Variant(valx), 18);
    interfaceEvents(s_name, Variant(valy), 19);
    Draw(nullptr, false, false);
}

void DualAdjustGridsc::SetValue(std::int64_t axis, double value)
{
    // Values set by the container during a drag would pull the handle away from the pointer.
    if (down)
        return;
    double& target = axis == 0 ? valx : valy;
    if (target == value)
        return;
    target = value;
    Draw(nullptr, false, false);
}
