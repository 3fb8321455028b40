/*
 * Draws an upright meter by copying rows of two pictures that are coloured once and kept: the
 * level bar with its peak mark, and the overdrive strip above it. Value stores the level and calls
 * Draw. DrawContent updates the held peak, rebuilds the pictures when they no longer fit, then
 * draws bar, border, mark and strip, and ends by storing the step numbers that ContentChanged
 * compares. A skin change only drops the pictures, so the next drawing makes them.
 */
#include "ui/kit/values/meters/vumetersc.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/meters/meterlevels.h"

#include <algorithm>
#include <cmath>

using platform::Ref;
using platform::Trunc;

namespace {

constexpr int meterColour = 18;
constexpr int windowColourIndex = 17;

std::int64_t zoomed(double length) { return Trunc(ProGrophics::WithGUIZoom(length)); }

// A picture of the meter colour shaped by the skin picture stretched over it.
Ref<Pocture> meterShaped(std::int64_t width, std::int64_t height, const QString& shape)
{
    // The colour fills the picture and the skin's picture goes only into the mask, so the shape
    // comes from the skin and the colour from the list.
    const Ref<Pocture> picture = Globals::DNewPocture(width, height);
    const Ref<Grophics> g = picture->Grophics();
    g->ForeColor(MoreGlobals::ListColors[meterColour]);
    g->FillRect(0, 0, picture->width(), picture->height());
    picture->mask()->Grophics()->DrawPicture(imageModul::giffe(shape), 0, 0, picture->width(), picture->height(), 0, 0,
                                             -10000, -10000, 1.0, false);
    return picture;
}

// Rows [from, from + rows) of the picture at the same width, to row `to`;
// rows below the picture's last are left out.
void rows(const Ref<GrophicsCustom>& g, const Ref<Pocture>& picture, std::int64_t width, std::int64_t from,
          std::int64_t rows, std::int64_t to)
{
    rows = std::min(rows, picture->height() - from);
    if (rows > 0)
        g->DrawPicture(picture, 0, to, width, rows, 1.0, 0, from, width, rows, false, true);
}

} // namespace

void vumetersc::Constructor(const QString& name)
{
    sc::Constructor();
    s_name = name;
    wid = 10;
    hei = 122;
}

std::int64_t vumetersc::toppartheight() const { return zoomed(16); }
std::int64_t vumetersc::vuheight() const { return zoomed(16); }
std::int64_t vumetersc::vupartheight() const { return zoomed(105); }
std::int64_t vumetersc::vupartheight1() const { return vupartheight() + 1; }
std::int64_t vumetersc::odpartheight() const { return zoomed(12); }
// At small zooms the mark's height would truncate to 0, so it keeps at least one row.
std::int64_t vumetersc::peakpartheight() const { return std::max<std::int64_t>(1, zoomed(3)); }

void vumetersc::Value(double value)
{
    if (prefmo::uidisables[0] || value == valueval)
        return;
    valueval = value;
    Draw(nullptr, false, false);
}

void vumetersc::skinChangedUpdatee()
{
    dpvu2 = nullptr;
    dpvuclip2 = nullptr;
}

void vumetersc::makePictures()
{
    dpvu2 = meterShaped(wid, vupartheight1(), QStringLiteral("cvu2"));
    dpvuclip2 = meterShaped(wid, odpartheight(), QStringLiteral("vuclip"));
}

bool vumetersc::ContentChanged()
{
    const double v1 = double(vupartheight1());
    return ForceRedraw || std::floor(v1 * Peak) != double(lastintpeak)
           || std::floor(v1 * valueval) != double(lastintvalue)
           || meterlevels::peakDue(Peak, LastPeakTicks);
}

void vumetersc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t top = toppartheight();
    const std::int64_t bar = vupartheight();
    const std::int64_t bar1 = vupartheight1();
    const std::int64_t od = odpartheight();

    meterlevels::holdPeak(Peak, LastPeakTicks, valueval);
    // Only dpvu2 is tested, but makePictures renews both, so the strip follows a change of width
    // or bar height.
    if (!dpvu2 || dpvu2->width() != wid || dpvu2->height() != bar1)
        makePictures();

    // Each row of the meter picture always lands on the same row of the
    // control; the bar shows the lowest rows.
    const std::int64_t lit = Trunc(double(bar) * std::min(1.0, valueval));
    // With a bar of 105 rows and a level of 0.5, lit is 52 and empty 54: rows 54 to 105 are copied
    // to the same place below the top part.
    const std::int64_t empty = bar1 - lit;
    rows(g, dpvu2, wid, empty, lit, top + empty);

    if (hasBorder) {
        const platform::Color tint = MoreGlobals::listColorsm(meterColour, windowColourIndex, 0.45);
        const Ref<Pocture> border = imageModul::giffAsIcon(QStringLiteral("cvubord"), tint);
        g->DrawPicture(border, 0, top, wid, hei - top, 1.0, 0, 0, -10000, -10000, false, true);
    }

    // The peak mark: a line of the meter itself just below the peak's level,
    // left out while the bar nearly reaches the top.
    if (empty >= 3) {
        // Peaks above 1 would give a negative row, so p stops at 0. A peak of 0 makes p 106 for a
        // 105-row bar, past the picture's last row, and rows draws nothing.
        const std::int64_t p = std::max<std::int64_t>(bar1 - Trunc(double(bar) * Peak), 0);
        rows(g, dpvu2, wid, p + 1, peakpartheight(), top + p + 1);
    }

    const double d = meterlevels::overdrive(valueval);
    if (d > 0) {
        // The strip fills from its lower edge: level 1.5 with 12 rows gives h 4 and copies rows 8
        // to 11.
        const std::int64_t h = Trunc(double(od) * d);
        rows(g, dpvuclip2, wid, od - h, h, od - h);
    }

    lastintpeak = Trunc(double(bar1) * Peak);
    lastintvalue = Trunc(double(bar1) * valueval);
}
