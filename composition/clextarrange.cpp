// The current folder's parts reordered with the Arrange tool: the user types
// the numbers of the parts in the wanted order, and Done rebuilds the folder
// in that order. Parts whose numbers were not placed are removed; the undo
// point "Arrange" makes the whole step, removals included, one undo.
//
// The numbers are applied to the folder as it is when Done arrives, which
// may differ from the folder the tool was filled from: a number that
// repeats, or that no longer addresses a part, is passed over, so no part
// appears twice and none is addressed past the end.
#include "composition/clext.h"

#include "composition/complayer.h"

#include <QSet>
#include <QStringList>

using platform::Ref;

void clext::secondrearrange_begin()
{
    QStringList names;
    for (const Ref<compLayerPart>& part : clp->CurFold()->part)
        names.append(part->name);
    compositionPanels().showArrangeTool(*clp, names);
}

void clext::secondrearrange_done()
{
    const std::vector<std::int64_t> order = compositionPanels().arrangeOrder(*clp);
    if (order.empty())
        return;
    clp->undoStore(QStringLiteral("Arrange"), 0);
    const Ref<clFolder> folder = clp->CurFold();
    clp->Cp_mut_output();
    std::vector<Ref<compLayerPart>> arranged;
    QSet<std::int64_t> placed;
    for (const std::int64_t number : order) {
        if (number < 1 || number > folder->partCount() || placed.contains(number))
            continue;
        placed.insert(number);
        arranged.push_back(folder->part[std::size_t(number - 1)]);
    }
    for (std::int64_t n = 1; n <= folder->partCount(); ++n)
        if (!placed.contains(n))
            folder->part[std::size_t(n - 1)]->prepareDelete();
    folder->part = arranged;
    clp->Cp_mutun_output();
    clp->cp_updateLayers(0);
    clp->list(0)->Update(0);
}
