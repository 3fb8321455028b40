#include "ui/effects/panels/eqmagnitudedisplay.h"

#include "base/globals/skincolors.h"
#include "platform/variant.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/colormods.h"

#include <algorithm>
#include <cmath>

std::vector<double> EqualizerMagnitudeDisplayRA::GetArray(std::int64_t n)
{
    const platform::Ref<MagnitudeArray> answer =
        interfaceEvents(platform::Variant(n), 22).ObjectValue<MagnitudeArray>();
    return answer ? answer->values : std::vector<double>();
}

void EqualizerMagnitudeDisplayRA::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!g)
        return;
    const platform::Color back = MoreGlobals::ListColors[0];
    const platform::Color front = MoreGlobals::ListColors[1];
    g->ForeColor(back);
    g->fillEntire();
    g->PenWidth(1);
    g->PenHeight(1);
    g->ForeColor(Colormods::Mix2Colors(back, front, 0.8));
    const std::int64_t quarter = wid / 4;
    for (std::int64_t i = 1; i <= 3; ++i)
        g->DrawLine(i * quarter, 4, i * quarter, hei - 4);
    g->DrawLine(4, hei / 2, wid - 4, hei / 2);
    g->ForeColor(front);
    const std::int64_t n = wid / 2;
    const std::vector<double> a = GetArray(n);
    const double bottom = double(hei - 1);
    const double mid = double((hei - 1) / 2);
    const auto y = [&](std::size_t j) { return std::int64_t(std::max(0.0, std::min(bottom, mid - a[j] * mid))); };
    for (std::int64_t j = 0; j < n && std::size_t(j + 1) < a.size(); ++j) {
        const std::int64_t x2 = j == n - 1 ? wid - 1 : 2 * j + 3;
        g->DrawLine(2 * j + 1, y(std::size_t(j)), x2, y(std::size_t(j + 1)));
    }
}

bool EqualizerMagnitudeDisplayRA::MouseDown(std::int64_t, std::int64_t, bool)
{
    if (!RightClick())
        return false;
    return interfaceEvents(platform::Variant(std::int64_t(0)), 35).BooleanValue();
}
