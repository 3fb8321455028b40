/*
 * Draws an effect's level as one growing bar. Value stores a new level and calls Draw;
 * ContentChanged measures the level against the step number that DrawContent left behind, so the
 * two must count with the same factor.
 */
#include "ui/kit/values/meters/effectmeterhorizontalsc.h"

#include "base/settings/prefmo.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/meters/meterlevels.h"

#include <algorithm>
#include <cmath>

using platform::Ref;
using platform::Trunc;

namespace {

constexpr double barLength = 71;
// The bar's change test counts 24 steps over full scale, the peak's 48.
constexpr double valueSteps = 24;
constexpr double peakSteps = 48;

} // namespace

void EffectmeterHorizontalsc::Value(double value)
{
    if (prefmo::uidisables[1] || value == valueval)
        return;
    valueval = value;
    Draw(nullptr, false, false);
}

bool EffectmeterHorizontalsc::ContentChanged()
{
    // Steps are 1/24 wide: after 0.5 was drawn as 12, 0.53 gives 12.72 and counts as unchanged,
    // while 0.55 gives 13.2 and counts as changed.
    return ForceRedraw || std::floor(valueSteps * valueval) != double(lastintvalue);
}

void EffectmeterHorizontalsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->DrawPicture(imageModul::giff(QStringLiteral("cmetereffectbk")), 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000,
                   false, false);
    meterlevels::holdPeak(Peak, LastPeakTicks, valueval);
    const std::int64_t lit = Trunc(barLength * std::min(1.0, valueval));
    if (lit > 0)
        g->DrawPicture(ProGrophics::DPVUHorizontal, 0, 0, lit, hei, 1.0, 0, 0, lit, hei, false);
    lastintpeak = Trunc(peakSteps * Peak);
    lastintvalue = Trunc(valueSteps * valueval);
}
