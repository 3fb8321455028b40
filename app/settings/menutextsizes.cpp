/*
 * Derives menu row heights by measuring text on a scratch picture and remembers the last result
 * for each kind of menu.
 */
#include "app/settings/menutextsizes.h"

#include "app/globals/globalsettings.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"

namespace prefmo {

namespace {

// The initial -1 matches no ordinary text size, so the first request measures.
struct RowHeightCache {
    std::int64_t size = -1;
    std::int64_t rowHeight = 0;
};

std::int64_t rowHeightFor(std::int64_t size, RowHeightCache& cache)
{
    if (cache.size == size)
        return cache.rowHeight;
    auto scratch = platform::New<Pocture>(50, 50, 32);
    const platform::Ref<Grophics>& g = scratch->Grophics();
    g->TextFont(Globals::ListTextFont);
    g->TextSize(size);
    // A text height of 14 gives 16.8, hence a row of 16.
    cache.rowHeight = platform::Trunc(double(g->TextHeight()) * 1.2);
    cache.size = size;
    return cache.rowHeight;
}

// Kept apart because the two sizes usually differ; one shared cache would measure again at every
// switch between them.
RowHeightCache menuBarRows;
RowHeightCache contextRows;

} // namespace

std::int64_t menubartextsize_rowheight() { return rowHeightFor(menubartextsize(), menuBarRows); }
std::int64_t contextualMenutextsize_rowheight() { return rowHeightFor(contextualmenutextsize(), contextRows); }

} // namespace prefmo
