// The transition view's effect lanes: inside an entry's strip, where the
// parameter selected in the effects panel is automated, an outlined area
// over its time span with the envelope's line, hover arrows at its edges and
// a label; in the other strip the parameter edited before, inset and muted.
#include "ui/transitions/transviewsc.h"

#include "base/globals/globalsettings.h"
#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "model/transitions/pointarr.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t kOwnSize = -10000;

} // namespace

void transViewsc::Drawwc_effectarea_andpoints(std::int64_t index, const Ref<GrophicsCustom>& g,
                                              std::int64_t beforeWave)
{
    // HoldGrophics is set by DrawContent's full pass, so the lane can only be drawn once such a
    // pass has begun.
    const Ref<transEffDisp> panel = fxmain.Get();
    if (!panel || !Curt() || !HoldGrophics)
        return;
    const std::int64_t target = FxIndex(false);
    const Ref<effe> effect = panel->CurEff();
    // With beforeWave at 1 even the edited lane is muted, and the point editor then gets 1 as its
    // last argument.
    bool muted = beforeWave == 1;
    Ref<PointArr> envelope;
    QString label;
    std::int64_t inset = 0;
    bool bold = false;
    bool edited = false;
    std::int64_t param = -1;
    std::int64_t axis = index;
    const Ref<pointarrc> set = effect ? effect->Pointsp(panel->af()) : nullptr;
    if (index == target && set) {
        // The parameter is held inside the envelope array before it is used as an index, while the
        // label below shows the number as the effect gives it.
        param = std::clamp<std::int64_t>(effect->selparam(), 0, pointarrc::places - 1);
        envelope = set->params[std::size_t(param)];
        label = effect->GetName() + QStringLiteral(": ") + QStringLiteral("Param %1").arg(effect->selparam());
        bold = true;
        edited = true;
    } else if (index == 1 - target && effect && effect->otherparam_editedPreviously != -1) {
        // Leaves before the colours are touched, unlike a lane without an envelope, which still
        // sets them further down.
        if (!set)
            return;
        muted = true;
        const std::int64_t other = effect->otherparam_editedPreviously;
        // A number outside the array leaves envelope null, so no lane is outlined for it.
        if (other >= 0 && other < pointarrc::places) {
            param = other;
            envelope = set->params[std::size_t(other)];
        }
        label = QStringLiteral("Param %1").arg(other) + QStringLiteral(": ") + effect->GetName();
        // The inset is taken off above and below: a strip 100 high gives a lane 76 high, starting
        // 12 lower, and the label moves down with it.
        inset = 12;
        const std::int64_t mapped = FxIndex(true);
        // This lane is measured on the axis that FxIndex(true) reports and not on the strip's own
        // index; 2 stands for entry A's axis here.
        axis = mapped == 2 ? 0 : mapped;
    }
    const platform::Color half =
        Colormods::Mix2Colors(Colormods::getdisplaycolorselect, Colormods::getdisplaycolor, 0.5);
    // Set on both surfaces, since the outline goes to HoldGrophics and the label to g. It comes
    // before the envelope check, so the colours change even when no lane follows.
    g->ForeColor(muted ? half : Colormods::getdisplaycolorselect);
    HoldGrophics->ForeColor(g->ForeColor());
    // An envelope without a positive length has no time span to outline.
    if (!envelope || !(envelope->lenp > 0))
        return;
    // The start is a position on the axis and follows the scrolling, while the length is only
    // scaled. On axis 0, start 70, scroll 60 and 0.125 seconds per pixel give a left edge of 80,
    // and a length of 5 gives 40 pixels.
    const std::int64_t left = PositionToPixel(envelope->start, axis);
    const auto width = std::int64_t(envelope->lenp / SecondsPerPixel(axis));
    const std::int64_t top = dwt4 + inset;
    const std::int64_t height = KwaveHeight() - 2 * inset;
    // An envelope whose count is 0 gets only its outline, thicker when edited. While the point
    // editor is held down the lane takes the other branch, so the editor draws even at a count of
    // 0.
    if (envelope->Count(true) == 0 && !(panel->pxydisp && panel->pxydisp->down)) {
        HoldGrophics->PenWidth(edited ? 2 : 1);
        HoldGrophics->PenHeight(edited ? 2 : 1);
    } else {
        HoldGrophics->PenWidth(1);
        HoldGrophics->PenHeight(1);
        // The point editor draws the envelope, with its markers where the
        // edited lane lies over the wave.
        if (panel->pxydisp)
            panel->pxydisp->DrawPointsHere(HoldGrophics, left, top, width, height, -1, param,
                                           edited && !muted ? 0 : 1);
    }
    HoldGrophics->DrawRect(left, top, width, height);
    // The label starts just right of the outline; hover mode 2 moves it further, to make room for
    // the arrows at that edge.
    std::int64_t labelX = left + width + 4;
    const double gz = ProGrophics::guizoom2;
    if (edited && ProGrophics::lrarrows) {
        const double W = double(ProGrophics::lrarrows->width());
        const double H = double(ProGrophics::lrarrows->height());
        const std::int64_t w = std::int64_t(W * gz);
        const std::int64_t h = std::int64_t(H * gz);
        // Mode 1 puts the arrows outside the left edge and mode 2 outside the right one. With
        // arrows 20 wide, gz 1 and a lane from 100 to 140, the upper arrow starts at 77 or at 142.
        if (FXMode[1] == 1) {
            HoldGrophics->DrawPicture(ProGrophics::lrarrows, std::int64_t(double(left) - W * gz / 2 - 13 * gz),
                                      std::int64_t(double(didwt4) + 10 * gz), w, h, 0, 0, kOwnSize, kOwnSize);
            // The lower arrow is placed from the strip's bottom, 10 * gz above it: for a strip 100
            // high, an arrow 16 high and gz 1 it starts 74 below dwt4.
            HoldGrophics->DrawPicture(ProGrophics::lrarrows_l, std::int64_t(double(left) - W * gz / 2 - 2 - 15 * gz),
                                      std::int64_t(double(dwt4 + KwaveHeight()) - 10 * gz - H * gz), w, h, 0, 0,
                                      kOwnSize, kOwnSize);
        } else if (FXMode[1] == 2) {
            labelX = std::int64_t(double(left + width) - W / 2 + W * gz + 3);
            const auto x = std::int64_t(double(left + width) - W * gz / 2 + 12 * gz);
            HoldGrophics->DrawPicture(ProGrophics::lrarrows, x, std::int64_t(double(dwt4) + 10 * gz), w, h, 0, 0,
                                      kOwnSize, kOwnSize);
            HoldGrophics->DrawPicture(ProGrophics::lrarrows_r, x,
                                      std::int64_t(double(dwt4 + KwaveHeight()) - 10 * gz - H * gz), w, h, 0, 0,
                                      kOwnSize, kOwnSize);
        }
    }
    HoldGrophics->TextSize(11);
    HoldGrophics->TextFont(Globals::ListTextFont);
    HoldGrophics->Bold(bold);
    g->DrawStrTC_GZ(label, 0, labelX, std::int64_t(double(dwt4 + inset) + 13 * gz));
}
