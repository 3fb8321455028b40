// The chain editor's lists: what their rows show, the keys and double
// clicks that add and remove, and the drags: an available type dragged onto
// the chain list becomes a new effect at the drop row, a chain row dragged
// within the chain list moves there.
#include "ui/effects/effectchainwin.h"

#include "input/keytests.h"
#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/library/tabs/devicetablists.h"

using platform::Ref;

namespace {

// Each drag is stamped with one of these origins, and the chain list's accepts test and drop
// handler compare against the same constants, so a row number is read against the list it came
// from.
const QString availableOrigin = QStringLiteral("availablelist");
const QString chainOrigin = QStringLiteral("chainlist");

} // namespace

// The constructor calls this once both lists exist. The handlers capture the bare window pointer
// and read its pending lists at call time, so an edit needs no rebinding.
void EffectChainWin::bindLists()
{
    AvailableList->rowText = [this](std::int64_t row) { return AvailableRow.value(row); };
    AvailableList->keyPressed = [this](const QString& key) {
        if (Globals::IsReturn(key))
            AddToChain(-1, -1);
    };
    AvailableList->doubleClicked = [this](std::int64_t) { AddToChain(-1, -1); };
    AvailableList->dragStarted = [this](InternalDragItem& item, std::int64_t row) {
        item.Origin = availableOrigin;
        item.AddInteger(row);
        item.AddString(AvailableRow.value(row));
        item.ShowPoctureAlways = true;
        item.NoPocture = false;
        return true;
    };

    // The range check covers moments when the control's rows and the pending list differ:
    // LoadChain() empties ChainRowpriv before it deletes the rows.
    ChainList->rowText = [this](std::int64_t row) {
        return row >= 0 && row < std::int64_t(ChainRowpriv.size()) ? ChainRowpriv[std::size_t(row)]->GetName()
                                                                    : QString();
    };
    ChainList->keyPressed = [this](const QString& key) {
        if (Globals::IsBackSpace(key))
            RemoveFromChain(-1);
    };
    ChainList->doubleClicked = [this](std::int64_t) { RemoveFromChain(-1); };
    ChainList->dragStarted = [this](InternalDragItem& item, std::int64_t row) {
        item.Origin = chainOrigin;
        item.AddInteger(row);
        item.AddString(row >= 0 && row < std::int64_t(ChainRowpriv.size()) ? ChainRowpriv[std::size_t(row)]->GetName()
                                                                            : QString());
        item.ShowPoctureAlways = false;
        item.NoPocture = true;
        return true;
    };
    ChainList->accepts = [](const QString& origin) { return origin == availableOrigin || origin == chainOrigin; };
    ChainList->redrawOnEnter = false;
    ChainList->dropped = [this](const InternalDragItem& item) { ChainList_DropObject(item); };
}

void EffectChainWin::ChainList_DropObject(const InternalDragItem& item)
{
    if (item.intvalue.empty())
        return;
    const std::int64_t r = item.intvalue.front();
    const std::int64_t count = std::int64_t(ChainRowpriv.size());
    // The drop row is a gap between rows, not a row, so it may equal count, which appends.
    const std::int64_t drop = ChainList->DropRow;
    // A drop row left over from before the rows changed is refused.
    if (drop < 0 || drop > count)
        return;
    if (item.Origin == availableOrigin) {
        if (r < 0 || r >= AvailableRow.size())
            return;
        const Ref<effe> effect = effm::NewByName(AvailableRow[r]);
        if (!effect)
            return;
        // The twin comes from its own NewByName() call and goes in at the same index. That index
        // is valid because LoadChain() pads ChainRowBpriv to the chain's length.
        ChainRowpriv.insert(ChainRowpriv.begin() + drop, effect);
        if (effectsb)
            ChainRowBpriv.insert(ChainRowBpriv.begin() + drop, effm::NewByName(AvailableRow[r]));
        ChainList->AddRow(false);
        ChainList->Draw(-1);
    } else if (item.Origin == chainOrigin) {
        if (r < 0 || r >= count || r == drop)
            return;
        const Ref<effe> moved = ChainRowpriv[std::size_t(r)];
        ChainRowpriv.erase(ChainRowpriv.begin() + r);
        // Erasing the dragged row shifts later gaps down by one. In A B C D, dragging A (r = 0) to
        // gap 3 gives target 2 and B C A D; dragging D (r = 3) to gap 1 keeps target 1 and gives A
        // D B C.
        const std::int64_t target = drop < r ? drop : drop - 1;
        ChainRowpriv.insert(ChainRowpriv.begin() + target, moved);
        // The companion's entry moves by the same two indices, even when it is an empty
        // placeholder, so that the pairs stay matched.
        if (effectsb && r < std::int64_t(ChainRowBpriv.size())) {
            const Ref<effe> twin = ChainRowBpriv[std::size_t(r)];
            ChainRowBpriv.erase(ChainRowBpriv.begin() + r);
            ChainRowBpriv.insert(ChainRowBpriv.begin() + target, twin);
        }
        // Selects the moved effect at its new row, so a following minus or Backspace acts on it.
        ChainList->listn(false, target);
        ChainList->Draw(-1);
    }
}
