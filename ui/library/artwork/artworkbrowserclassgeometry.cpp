// The artwork strip's measures, computed from its size, its item count and
// the settings at every query, and the timing of the page-turn cross-fade.
//
// With less than one whole cover fitting (a narrow panel, or a strip
// narrower than its two arrow margins) PerPage is 0 or below: no cover is
// drawn, and the page arithmetic counts a page as one cover so that nothing
// divides by zero and the position stays within 0 .. MaxScroll.
#include "ui/library/artwork/artworkbrowserclasssc.h"

#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

std::int64_t ArtworkBrowserClasssc::pageMode() const { return Globals::Prefs->Int(QStringLiteral("artpagemode"), 1); }

std::int64_t ArtworkBrowserClasssc::leftX() const { return pageMode() != 0 ? 28 : 0; }

std::int64_t ArtworkBrowserClasssc::DrawAreaHeight() const { return hei - 8; }

std::int64_t ArtworkBrowserClasssc::DrawAreaWidth() const { return wid - 2 * leftX(); }

std::int64_t ArtworkBrowserClasssc::PerPage() const
{
    const std::int64_t side = DrawAreaHeight();
    if (side <= 0)
        return 0;
    return std::int64_t(std::floor(double(DrawAreaWidth()) / double(side)));
}

std::int64_t ArtworkBrowserClasssc::MaxPages() const
{
    const std::int64_t perPage = std::max<std::int64_t>(1, PerPage());
    return std::int64_t(std::ceil(double(Count) / double(perPage)));
}

std::int64_t ArtworkBrowserClasssc::MaxScroll() const
{
    return std::max<std::int64_t>(0, Count - (pageMode() != 0 ? 1 : 2));
}

std::int64_t ArtworkBrowserClasssc::NavSpace() const { return (hei - 62) / 2; }

std::int64_t ArtworkBrowserClasssc::pageStepper() const
{
    return pageMode() == 1 ? std::max<std::int64_t>(1, PerPage()) : 1;
}

std::int64_t ArtworkBrowserClasssc::indexAt(std::int64_t x) const
{
    const std::int64_t side = DrawAreaHeight();
    if (side <= 0)
        return -1;
    return platform::Trunc(double(x - leftX()) / double(side) + double(scroll));
}

double ArtworkBrowserClasssc::kFadeDuration() const
{
    const double seconds = std::max(0.0, std::min(5.0, Globals::Prefs->Float(QStringLiteral("art fade"), 0.4)));
    return seconds * 1000000.0;
}

std::int64_t ArtworkBrowserClasssc::FadeInt() const
{
    if (FadeMics == 0)
        return 0;
    const double elapsed = platform::Microseconds() - FadeMics;
    const double duration = kFadeDuration();
    if (elapsed > duration || duration <= 0)
        return 0;
    return platform::Trunc((1.0 - elapsed / duration) * 100.0);
}
