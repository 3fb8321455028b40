#include "ui/kit/values/meters/limiterminivumetersc.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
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
    const Ref<giffext>& bar = ProGrophics::DPLimiterVU;
    if (lit > 0 && bar && w > 0 && h > 0) {
        // The shared picture keeps the skin's size at every zoom: the lit
        // columns take the same share of it, so that a zoomed meter does not
        // read past its right edge.
        const std::int64_t pw = bar->width();
        const std::int64_t sourceWidth = Trunc(double(lit) * double(pw) / double(w));
        g->DrawPicture(bar, w - lit, 0, lit, h, 1.0, pw - sourceWidth, 0, sourceWidth, bar->height(), false);
    }
    lastintvalue = Trunc(double(w) * valueval);
}
