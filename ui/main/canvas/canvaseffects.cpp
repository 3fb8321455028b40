// Effect panels on the main window's canvas: the panels of an effect chain,
// or of the two deck chains side by side, in rows of two 512-unit columns,
// and single effect units with a partner to their right.
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "platform/checked.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;

namespace {

// Panel widths and column offsets are in unzoomed units: wid and efwid are compared with these
// directly, while a column offset goes through zoomed() before it is added to a canvas position.
constexpr std::int64_t effectColumnWidth = 512;
constexpr std::int64_t fullWidth = 1024;
constexpr std::int64_t maxFillers = 8;
// Pool entries 2 to 9 fill the empty right half of a row.
constexpr std::size_t firstFiller = 2;

std::int64_t zoomed(std::int64_t units) { return std::int64_t(ProGrophics::WithGUIZoom(double(units))); }

Ref<effChain> chainAt(std::int64_t slot, std::int64_t index)
{
    return platform::At(platform::At(effm::Container, slot), index);
}

// Appends the effect to the canvas's list, then adds its panel at (x, y).
void placeEffect(pgui& canvas, const Ref<effe>& effect, const Ref<effedisp>& panel, std::int64_t x, std::int64_t y)
{
    canvas.effects.push_back(effect);
    canvas.adder(0, panel, x, y, false, true);
}

// Returns the summed height of the rows. `used` is the height of the closed rows, `column` the
// place of the next panel (0 or 512) and `waiting` the height of the left panel in an open row.
// With three half-width panels 100, 120 and 80 high, the first waits with 100, the second closes
// the row at max(100, 120) = 120, and the third starts at top + 120 and, being the last, brings
// the sum to 200.
std::int64_t singleLayout(pgui& canvas, const effChain& chain, std::int64_t left, std::int64_t top)
{
    std::int64_t used = 0;
    std::int64_t column = 0;
    std::int64_t waiting = 0;
    std::int64_t fillers = 0;
    const std::int64_t count = chain.Count();
    for (std::int64_t i = 0; i < count; ++i) {
        const Ref<effe>& effect = chain.Eff[std::size_t(i)];
        const Ref<effedisp> panel = effect->Display();
        const bool last = i == count - 1;
        // A first effect whose panel is already visible is passed over: it is not listed, placed
        // or counted in the height.
        if (i == 0 && panel->s_Visibleget())
            continue;
        // The zoom is applied before hei is read for the row sums.
        panel->guizoom2_apply();
        if (maw::updUItestifhidden(panel))
            continue;
        placeEffect(canvas, effect, panel, left + zoomed(column), top + used);
        // A full-width panel starts a new row, so each panel looks one effect ahead to learn
        // whether its own row has to end here.
        const bool nextFull = !last && chain.Eff[std::size_t(i + 1)]->Display()->wid == fullWidth;
        // Setting the right column sends a full-width panel into the row-closing branch below,
        // just like a panel that stands on the right.
        if (panel->wid == fullWidth) {
            column = effectColumnWidth;
        } else if (column == 0 && fillers < maxFillers && nextFull) {
            // Counts 0 to 7 give pool entries 2 to 9, so no filler is placed twice in one layout.
            // Its own height does not enter the row height.
            const Ref<effe>& filler = platform::At(effm::pNothingEffect, std::int64_t(firstFiller) + fillers);
            placeEffect(canvas, filler, filler->Display(), left + zoomed(effectColumnWidth), top + used);
            ++fillers;
            column = effectColumnWidth;
        }
        if (column == effectColumnWidth) {
            // The last panel's row is added by the final test of the loop; adding it here as well
            // would count it twice.
            if (!last) {
                used += std::max(waiting, panel->hei);
                waiting = 0;
            }
            column = 0;
        } else {
            waiting = panel->hei;
            column = effectColumnWidth;
        }
        // Closes the row of the last panel, and a row whose right half stays empty because the
        // eight fillers are used up and a full-width panel follows.
        if (last || (column == effectColumnWidth && nextFull)) {
            used += std::max(waiting, panel->hei);
            waiting = 0;
            column = 0;
        }
    }
    return used;
}

// Row i shows the left chain's effect i and, beside or below it, the right
// chain's effect i. A right chain shorter than the left one leaves the
// right column of its missing rows empty.
std::int64_t pairLayout(pgui& canvas, const effChain& leftChain, const effChain* rightChain, std::int64_t left,
                        std::int64_t top)
{
    // The left chain sets the number of rows: right effects past its count are not shown, and a
    // skipped left effect takes its right partner with it.
    std::int64_t used = 0;
    for (std::int64_t i = 0; i < leftChain.Count(); ++i) {
        const Ref<effe>& leftEffect = leftChain.Eff[std::size_t(i)];
        const Ref<effedisp> leftPanel = leftEffect->Display();
        if (i == 0 && leftPanel->s_Visibleget())
            continue;
        leftPanel->guizoom2_apply();
        if (maw::updUItestifhidden(leftPanel))
            continue;
        Ref<effe> rightEffect;
        if (rightChain && i < rightChain->Count())
            rightEffect = rightChain->Eff[std::size_t(i)];
        const Ref<effedisp> rightPanel = rightEffect ? rightEffect->Display() : nullptr;
        canvas.effects.push_back(leftEffect);
        if (rightEffect)
            canvas.effects.push_back(rightEffect);
        canvas.adder(0, leftPanel, left, top + used, false, true);
        if (leftPanel->efwid <= effectColumnWidth) {
            if (rightPanel)
                canvas.adder(0, rightPanel, left + zoomed(effectColumnWidth), top + used, false, true);
            used += leftPanel->hei;
        } else {
            // A wide left panel moves the right one below it. The row counts twice the left
            // height: at 150, the right panel starts 150 lower and the row adds 300.
            if (rightPanel)
                canvas.adder(0, rightPanel, left, top + used + leftPanel->hei, false, true);
            used += 2 * leftPanel->hei;
        }
    }
    return used;
}

} // namespace

// Picks the chains, lays them out and returns the height taken, 0 when nothing is shown. A
// position from 0 up is resolved through EIndex: -1 shows nothing, 0 shows the deck pair. Without
// a chainSlot, -1 and -2 are the pairs at index 0 and 1, and -3 and -4 the two chains of slot 2.
// With a negative position, a given chainSlot wins over these.
std::int64_t maw::interf_AddEffectsEvent(std::int64_t position, std::int64_t left, std::int64_t top,
                                         std::int64_t chainSlot, std::int64_t chainIndex)
{
    if (position >= 0 && effm::EIndex(position) == -1)
        return 0;
    const bool pair = (chainSlot == -1 && (position == -1 || position == -2)) ||
                      (position >= 0 && effm::EIndex(position) == 0);
    if (pair) {
        const std::int64_t index = position == -1 ? 0 : position == -2 ? 1 : effm::CurrentSlot(position);
        const Ref<effChain> leftChain = chainAt(mawra::TrueIndex(0), index);
        const Ref<effChain> rightChain = chainAt(mawra::TrueIndex(1), index);
        // The rows follow the left chain, so an empty one ends the layout even if the right chain
        // has effects. A null right chain is allowed.
        if (!leftChain || leftChain->Count() == 0)
            return 0;
        return pairLayout(*interf, *leftChain, rightChain.get(), left, top);
    }
    Ref<effChain> chain;
    if (chainSlot != -1)
        chain = chainAt(chainSlot, chainIndex);
    else if (position == -3)
        chain = chainAt(2, 0);
    else if (position == -4)
        chain = chainAt(2, 1);
    else
        chain = effm::CurrentContainer(position);
    if (!chain || chain->Count() == 0)
        return 0;
    return singleLayout(*interf, *chain, left, top);
}

std::int64_t maw::interf_AddEffectUnitEvent(const Ref<effe>& first, std::int64_t left, std::int64_t top,
                                            const Ref<effe>& second)
{
    // Without a second unit, entry 0 of the pool takes the right half, apart from the entries the
    // chain layout uses as fillers.
    const Ref<effe> units[2] = {first, second ? second : platform::At(effm::pNothingEffect, 0)};
    std::int64_t height = 0;
    std::int64_t firstHeight = 0;
    for (std::int64_t k = 0; k < 2; ++k) {
        const Ref<effe>& effect = units[k];
        const Ref<effedisp> panel = effect->Display();
        if (updUItestifhidden(panel))
            continue;
        panel->guizoom2_apply();
        placeEffect(*interf, effect, panel, left + zoomed(effectColumnWidth * k), top);
        // A first unit wider than one column needs the whole row, so the second is neither listed
        // nor placed.
        if (k == 0 && panel->efwid > effectColumnWidth) {
            height = panel->heiout();
            break;
        }
        if (k == 0)
            firstHeight = panel->heiout();
        else
            height = std::max(panel->heiout(), firstHeight);
    }
    // The panel heights are measured zoomed; the caller gets the height with the zoom taken out.
    return std::int64_t(ProGrophics::noGUIZoom(double(height)));
}
