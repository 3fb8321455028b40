// The point editor's opening, its content check (the framework redraws it
// only when something it shows changed since the last drawing, recorded by
// previous_set), its drawing and the drawing of the same envelope into the
// transition view's effect area.
#include "ui/transitions/pointeditor/xydisp.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
#include "platform/clock.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// Ticks a temporary marking of the selected point lasts.
constexpr std::int64_t kMarkTicks = 91;
constexpr std::int64_t kOwnSize = -10000;

// Yields 0 both without a composition and without its extension object, so callers may pass a null
// clp, as the position line in DrawContent does.
std::int64_t wavePointsMode(const compLayer* clp)
{
    return clp && clp->clextp ? clp->clextp->wavepoints_modev : 0;
}

// The number of guide lines each way for the composition's guide setting.
std::int64_t guideLines(std::int64_t setting)
{
    // The setting wraps at 6, so 7 gives one line just as 1 does. A result of n lines cuts the
    // area into n + 1 bands: setting 4 gives 7 lines and 8 bands.
    switch (setting % 6) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 7;
    case 5: return 15;
    default: return 0;
    }
}

} // namespace

xydisp::xydisp() = default;

// Both lists must exist before the first drawing, because DispArrCreate clears tp and Resizearr
// clears tpr without testing them.
void xydisp::Constructor()
{
    sc::Constructor();
    tp = platform::New<pointxylist>();
    tpr = platform::New<pointxylist>();
}

void xydisp::init()
{
    al = 0;
    at = 0;
    // A placeholder at the origin; DispArrCreate shows temp as the pending point only while down
    // is set too.
    temp = platform::New<PointXY>(0.0, 0.0);
    Coeffs_make();
}

// Compares the present state with what previous_set recorded and stops at the first difference.
// Checks that make sense without an envelope come first, those that read it come after the null
// test. Asking is not free of effects: an expired marking is switched off here.
bool xydisp::ContentChanged()
{
    const Ref<PointArr> envelope = Points(-1, -1, 0);
    // points_nil is true when the last drawing found no envelope, so equality means that one has
    // appeared or vanished since.
    if (bool(envelope) == points_nil)
        return true;
    if (getKnobf() != lastknobf)
        return true;
    if (showselectedpoint_always != prev_showselectedpoint_always)
        return true;
    if (showselectedpoint_timer == 0 && prev_showselectedpoint_timer > 0)
        return true;
    if (showselectedpoint_timer >= 1 && prev_showselectedpoint_timer == 0)
        return true;
    // The timer holds the tick at which the marking began, and 0 means off. Begun at tick 1000, it
    // ends at the first check from tick 1091 on; the redraw then removes the line and records the
    // 0.
    if (showselectedpoint_timer >= 1 && platform::Ticks() - showselectedpoint_timer >= kMarkTicks) {
        showselectedpoint_timer = 0;
        return true;
    }
    if (clp && wavePointsMode(clp) != prev_clextp_wavepoints_modev)
        return true;
    // Without an envelope DrawContent stops before the lines, markers and position, so none of the
    // values below can alter the picture.
    if (!envelope)
        return false;
    if (lastpoint_edited != prev_lastpoint_edited)
        return true;
    if (envelope->points_uniqueid != xydisp_lastuniqueId)
        return true;
    return envelope->modified || offset_xy01 != prev_offset_xy01 ||
           wavestart_notzeropixels != prev_wavestart_notzeropixels || AreaOutp != prev_areaoutp ||
           position != prev_position || coeffs_rate != prev_coeffs_rate || envelope != prev_points;
}

// Must run after Resizearr, which may recompute the offsets and the rate; recorded earlier, they
// would differ from those the picture was drawn with and ask for another redraw.
void xydisp::previous_set()
{
    const Ref<PointArr> envelope = Points(-1, -1, 0);
    points_nil = !envelope;
    if (envelope) {
        // Editing raises this flag. Left set, it would make ContentChanged answer true at every
        // check.
        envelope->modified = false;
        xydisp_lastuniqueId = envelope->points_uniqueid;
    }
    prev_offset_xy01 = offset_xy01;
    prev_wavestart_notzeropixels = wavestart_notzeropixels;
    prev_areaoutp = AreaOutp;
    prev_coeffs_rate = coeffs_rate;
    prev_position = position;
    prev_lastpoint_edited = lastpoint_edited;
    prev_showselectedpoint_always = showselectedpoint_always;
    prev_showselectedpoint_timer = showselectedpoint_timer;
    if (clp)
        prev_clextp_wavepoints_modev = wavePointsMode(clp);
}

void xydisp::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const platform::Color display = Colormods::getdisplaycolor;
    const platform::Color select = Colormods::getdisplaycolorselect;
    const platform::Color middle = Colormods::JoinColors(select, display);
    g->ForeColor(display);
    g->fillEntire();
    ins = false;
    // Over a deck waveform, the part of it before the area's start.
    if (clp && wavePointsMode(clp) == 1) {
        g->ForeColor(Colormods::Mix2Colors(MoreGlobals::ListColors[0], Colormods::gettextcolor, 0.73));
        g->FillRect(2, 0, prefmo::wsp1, hei);
    }
    // Recording also on this early exit sets points_nil, so the same absence is not reported as a
    // change again.
    if (!DispArrCreate(-1, -1, 0)) {
        previous_set();
        return;
    }
    // tpr gets one entry for each entry of tp in the same order, which lets the segment loop below
    // count by tp and read from tpr.
    Resizearr(tpr, tp);
    const std::int64_t F = Filth();
    const std::int64_t w = Aw();
    const std::int64_t h = Ah();
    const Ref<transEffDisp> panel = main.Get();
    if (clmode == 1 && (showselectedpoint_always == 1 || showselectedpoint_timer != 0)) {
        g->PenWidth(1);
        g->PenHeight(1);
        // A marker picture starts at px, so half its width leads to its middle: 16 wide at px 100
        // puts the line at 108.
        const double half = ProGrophics::DPFilterDiamond ? double(ProGrophics::DPFilterDiamond->width()) / 2 : 0;
        for (const Ref<PointXY>& p : tpr->p) {
            const double px = p->X() * double(w);
            if (p->pointvisible && px >= -15 && px <= double(wid + 10) && p == lastpoint_edited) {
                g->ForeColor(Colormods::Mix2Colors(display, select, 0.75));
                const auto x = std::int64_t(half + px);
                g->DrawLine(x, 0, x, hei);
            }
        }
    }
    if (clmode == 1 && clp) {
        // Dashed guides dividing the area into equal bands each way.
        g->PenWidth(1);
        g->PenHeight(1);
        g->ForeColor(middle);
        const std::int64_t n = guideLines(clp->showeffPointEditguides);
        for (std::int64_t k = 1; k <= n; ++k) {
            // With h 90, F 5 and two lines, y becomes 35 and 65.
            const auto y = std::int64_t(double(h) / double(n + 1) * double(k) + double(F));
            for (std::int64_t s = 0; s + 8 <= wid; s += 8)
                g->DrawLine(s, y, s + 4, y);
            const auto x = std::int64_t(double(w) / double(n + 1) * double(k) + double(F));
            for (std::int64_t s = 0; s + 8 <= hei; s += 8)
                g->DrawLine(x, s, x, s + 4);
        }
    }
    if (panel && panel->CurEff()) {
        g->ForeColor(middle);
        // Grabbing a point takes it out of the envelope, so the count is also zero while a sole
        // point is dragged; testing down keeps the knob's level from being drawn then. With k
        // 0.25, h 100 and F 5 the level lies at y 80.
        if (!down && pointUb() == -1) {
            const double k = getKnobf();
            lastknobf = k;
            const auto y = std::int64_t(double(h) - k * double(h) + double(F));
            g->DrawLineDotted(F, y, wid - F, y);
        }
    }
    g->ForeColor(select);
    g->PenWidth(1);
    g->PenHeight(1);
    if (hasPosition && wavePointsMode(clp) == 0 && position >= 0 && position < wid)
        g->DrawLine(position, 0, position, hei);
    if (AreaOutp >= 0 && AreaOutp < wid)
        g->DrawLineDottedH(AreaOutp, 0, AreaOutp, hei);
    previous_set();
    g->PenWidth(2);
    g->PenHeight(2);
    const auto column = [&](const PointXY& p) { return std::int64_t(p.X() * double(w) + double(F)); };
    const auto row = [&](const PointXY& p) { return std::int64_t(double(h) - p.y() * double(h) + double(F)); };
    for (std::int64_t j = 1; j <= tp->ubound(); ++j) {
        // The first and last segments lead to the invisible edge points and get the weaker colour;
        // with a single envelope point both segments are such.
        g->ForeColor(j == 1 || j == tp->ubound() ? middle : select);
        const PointXY& a = *tpr->point(j - 1);
        const PointXY& b = *tpr->point(j);
        const std::int64_t x1 = column(a), y1 = row(a), x2 = column(b), y2 = row(b);
        // Relies on ascending x: once a segment starts beyond the right edge, the later ones do
        // too.
        if (x1 > wid)
            break;
        if (x2 < 0)
            continue;
        g->DrawLine(x1, y1, x2, y2);
        if (x2 > wid)
            break;
        // The edge point takes the level of its neighbour, so without processing y2 is the level
        // of the dragged last point, repeated as a 64-pixel stroke at the left edge. The other
        // branch mirrors this at the right edge for a dragged first point within the left quarter.
        if (j == tp->ubound() && down && down_islast && double(x2) >= 0.75 * double(wid))
            g->DrawLine(0, y2, 64, y2);
        else if (j == 1 && down && down_isfirst && double(x2) < 0.25 * double(wid))
            g->DrawLine(wid - 64, y1, wid, y1);
    }
    // Drawn after the segments so that markers lie on top. The position leaves out F, which column
    // adds, and so centres the picture on the line's corner.
    for (const Ref<PointXY>& p : tpr->p) {
        const double px = p->X() * double(w);
        if (p->pointvisible && px >= -15 && px <= double(wid + 10))
            g->DrawPicture_GZSc(ProGrophics::DPFilterDiamond, std::int64_t(px),
                                std::int64_t(double(h) - p->y() * double(h)), kOwnSize, kOwnSize, 0, 0, kOwnSize,
                                kOwnSize);
    }
}

// With clmode 0 the transition view shows the envelope as well, so it is redrawn too if the panel
// and the view still exist.
void xydisp::Draw2()
{
    Draw(nullptr, false, false);
    if (clmode != 0)
        return;
    const Ref<transEffDisp> panel = main.Get();
    if (const Ref<transViewsc> view = panel ? panel->main.Get() : nullptr)
        view->Draw(nullptr, false, false);
}

// Rebuilds the shared tp but reads it directly, without the waveform scaling of tpr. It does not
// call previous_set, so a change still pending for the editor's own drawing stays pending.
void xydisp::DrawPointsHere(const Ref<::Grophics>& g, std::int64_t left, std::int64_t top, std::int64_t width,
                            std::int64_t height, std::int64_t effectIndex, std::int64_t paramIndex,
                            std::int64_t displayOnly)
{
    ins = false;
    if (!g || !DispArrCreate(effectIndex, paramIndex, displayOnly))
        return;
    g->PenWidth(1);
    g->PenHeight(1);
    const double F = double(Filth());
    // The inset is taken off both sides: width 200 with F 8 leaves 184, and x 1 lands at left +
    // 192.
    const double w = double(width) - 2 * F;
    const double h = double(height) - 2 * F;
    for (std::int64_t j = 1; j <= tp->ubound(); ++j) {
        const PointXY& a = *tp->point(j - 1);
        const PointXY& b = *tp->point(j);
        g->DrawLine(std::int64_t(double(left) + a.X() * w + F), std::int64_t(double(top) + a.YR() * h + F),
                    std::int64_t(double(left) + b.X() * w + F), std::int64_t(double(top) + b.YR() * h + F));
    }
    if (displayOnly != 0)
        return;
    for (const Ref<PointXY>& p : tp->p)
        if (p->pointvisible)
            g->DrawPicture(ProGrophics::DPFilterDiamond, std::int64_t(double(left) + p->X() * w),
                           std::int64_t(double(top) + p->YR() * h), kOwnSize, kOwnSize, 0, 0, kOwnSize, kOwnSize);
}
