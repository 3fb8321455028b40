#include "ui/kit/values/meters/limiterminivumetersc.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/skin/picturesets.h"

#include <algorithm>

using platform::Ref;
using platform::Trunc;

namespace {

constexpr std::int64_t baseWidth = 32;
constexpr std::int64_t baseHeight = 8;

} // namespace

void limiterminivumetersc::Constructor()
{
    sc::Constructor();
    wid = baseWidth;
    hei = baseHeight;
    s_name = QStringLiteral("limv");
}

std::int64_t limiterminivumetersc::drawnWidth() const
{
    return originalsp ? Trunc(double(baseWidth) * originalsp->scale) : baseWidth;
}

std::int64_t limiterminivumetersc::drawnHeight() const
{
    return originalsp ? Trunc(double(baseHeight) * originalsp->scale) : baseHeight;
}

void limiterminivumetersc::Value(double value)
{
    valueval = value;
    Draw(nullptr, false, false);
}

// The exact product is compared, so a bar between two columns always counts
// as changed.
bool limiterminivumetersc::ContentChanged()
{
    return ForceRedraw || double(drawnWidth()) * valueval != double(lastintvalue);
}

void limiterminivumetersc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t w = drawnWidth();
    const std::int64_t h = drawnHeight();
    const std::int64_t lit = Trunc(double(w) * std::min(1.0, valueval));
    if (lit > 0)
        g->DrawPicture(ProGrophics::DPLimiterVU, w - lit, 0, lit, h, 1.0, w - lit, 0, lit, h, false);
    lastintvalue = Trunc(double(w) * valueval);
}
