// The transition view's hit zones, measured from its top: the thin handle
// strips above and below the two lanes, the filter labels at the lanes'
// left, and inside the lane of the edited effect its area, the two handles
// beside the area and the two arrow bands. The strips follow the view's
// applied zoom (KPoint, KwaveHeight); the labels and arrow bands follow the
// interface zoom; the area's tolerances of 3 and 25 pixels are not scaled.
// The press and the hover feedback both test through these functions.
#include "ui/transitions/transviewsc.h"

#include "model/transitions/pointarr.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/progrophics.h"

namespace {

// The area reaches this far beyond its edges; its handles end this far out.
constexpr std::int64_t kAreaTolerance = 3;
constexpr std::int64_t kHandleReach = 25;

} // namespace

std::int64_t transViewsc::StripAt(std::int64_t y) const
{
    const std::int64_t H = KwaveHeight();
    const std::int64_t K = KPoint();
    if (0 <= y && y <= K)
        return 1;
    if (H + K <= y && y <= H + 2 * K)
        return 2;
    if (H + 2 * K <= y && y <= H + 3 * K)
        return 3;
    if (2 * H + 3 * K <= y && y <= 2 * H + 4 * K)
        return 4;
    return 0;
}

bool transViewsc::OnFilterLabel(std::int64_t half, std::int64_t x, std::int64_t y) const
{
    const double g = ProGrophics::guizoom2;
    const std::int64_t top = half == 0 ? KPoint() : KwaveHeight() + 3 * KPoint();
    return double(top) < double(y) && double(y) < double(top) + 16 * g && 0 < x && double(x) < 90 * g;
}

transViewsc::LaneZones transViewsc::EffectZones(std::int64_t lane, std::int64_t x, std::int64_t y,
                                                const PointArr& envelope) const
{
    const double g = ProGrophics::guizoom2;
    const double A = ProGrophics::lrarrows ? double(ProGrophics::lrarrows->height()) : 0;
    const double H = double(KwaveHeight());
    const double d = double(y - topwavetop(lane));
    LaneZones zones;
    zones.upperBand = 10 * g <= d && d <= 10 * g + A * g;
    zones.lowerBand = H - 10 * g - A * g <= d && d <= H - 10 * g;
    const std::int64_t S = PositionToPixel(envelope.start, lane);
    const std::int64_t E = PositionToPixel(envelope.start + envelope.lenp, lane);
    zones.onArea = envelope.lenp > 0 && S - kAreaTolerance <= x && x < E + kAreaTolerance;
    zones.leftHandle = S - kHandleReach < x && x < S - kAreaTolerance;
    zones.rightHandle = E + kAreaTolerance < x && x < E + kHandleReach;
    return zones;
}
