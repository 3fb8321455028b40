/*
 * Reads the two text sizes from the settings and keeps a measured row height for each. Both row
 * height functions go through rowHeightFor, each passing its own size reader and its own pair of
 * cached numbers.
 */
#include "ui/kit/menus/menutextsizes.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefvalue.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"

namespace prefmo {

std::int64_t menubartextsize_previous = 0;
std::int64_t menubartextsize_rowheight_previous = 0;
std::int64_t contextualMenutextsize_previous = 0;
std::int64_t contextualMenutextsize_rowheight_previous = 0;

namespace {

std::int64_t rowHeightFor(std::int64_t (*size)(), std::int64_t& previous, std::int64_t& rowHeight)
{
    // A size equal to the cached one skips the measuring, so a setting of 0 matches the starting
    // cache and gives row height 0.
    if (size() == previous)
        return rowHeight;
    previous = size();
    auto scratch = Globals::DNewPocture(50, 50);
    const platform::Ref<Grophics>& g = scratch->Grophics();
    g->TextFont(Globals::ListTextFont);
    g->TextSize(size());
    // Truncated, not rounded: a text height of 14 gives 16.8 and so a row of 16.
    rowHeight = platform::Trunc(double(g->TextHeight()) * 1.2);
    return rowHeight;
}

} // namespace

std::int64_t menubartextsize() { return Globals::PrefInt("menubartextsize", 12); }
std::int64_t contextualmenutextsize() { return Globals::PrefInt("cmenutextsize", 11); }
double contextualMenutextsize_scaling() { return double(contextualmenutextsize()) / 11.0; }

std::int64_t menubartextsize_rowheight()
{
    return rowHeightFor(menubartextsize, menubartextsize_previous, menubartextsize_rowheight_previous);
}

std::int64_t contextualMenutextsize_rowheight()
{
    return rowHeightFor(contextualmenutextsize, contextualMenutextsize_previous,
                        contextualMenutextsize_rowheight_previous);
}

} // namespace prefmo
