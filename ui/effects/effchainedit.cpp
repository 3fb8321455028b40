/*
 * Turns a tab position or grid address into chains and hands them to the shared chain window,
 * which does the editing even when it stays hidden. The overloads taking an action meet in
 * perform, and both name requests meet in askName. The grid Container is only read here.
 */
#include "ui/effects/effchainedit.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/effects/effectchainwin.h"
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"

using platform::Ref;

namespace effm {

namespace {

// Checks both bounds before indexing the grid, so an address outside it yields null, just as an
// empty cell does.
Ref<effChain> cell(std::int64_t slot, std::int64_t index)
{
    if (slot < 0 || slot >= gridRows || index < 0 || index >= gridPositions)
        return nullptr;
    return Container[std::size_t(slot)][std::size_t(index)];
}

// Prepares the window on the chains and carries out the action.
void perform(const Ref<effChain>& first, const Ref<effChain>& second, std::int64_t action)
{
    const Ref<EffectChainWin> window = EffectChainWin::instance();
    // Needed even when nothing is shown: Clear and AddToChain work on the chains the window was
    // given here, and Done finishes the edit.
    window->Construct(first, second);
    if (action == -2) {
        window->Show();
        return;
    }
    if (action == -1) {
        window->Clear(-1);
        window->Done();
        // The left chain loses its name; a partner keeps its own.
        if (first)
            first->Name.clear();
        return;
    }
    // Whatever is left counts as a row number, so the two negative actions must be dealt with
    // first.
    window->AddToChain(action, -1);
    window->Done();
}

void askName(const QString& current, const QString& request)
{
    auto window = namewinSkinLarge::instance();
    window->Construct(nullptr);
    window->NameField->Text(current);
    // The request travels with the window and tells an effect's name from a chain's when the
    // answer comes.
    window->action = request;
    window->Show();
}

} // namespace

void ChainEdit(const Ref<effChain>& chain)
{
    const Ref<EffectChainWin> window = EffectChainWin::instance();
    // The chain must not be null, because its partner is read from it.
    window->Construct(chain, chain->chainB.Get());
    window->Show();
}

void ChainEdit(std::int64_t position, std::int64_t action)
{
    const std::int64_t slot = EIndex(position);
    if (slot == -1)
        return;
    const std::int64_t index = CurrentSlot(position);
    if (slot == 0)
        perform(cell(0, index), cell(1, index), action);
    else
        perform(CurrentContainer(position), nullptr, action);
}

void ChainEdit_(std::int64_t slot, std::int64_t index, std::int64_t action)
{
    if (slot == -1)
        return;
    if (slot == 0)
        perform(cell(0, index), cell(1, index), action);
    else
        perform(cell(slot, index), nullptr, action);
}

void NameEdit(const Ref<effe>& effect) { askName(effect->name, QStringLiteral("effect name edit")); }

void NameEdit(std::int64_t position)
{
    const std::int64_t slot = EIndex(position);
    if (slot == -1)
        return;
    // A valid slot whose cell is empty still opens the question, starting from an empty name.
    const Ref<effChain> chain = cell(slot, CurrentSlot(position));
    askName(chain ? chain->Name : QString(), QStringLiteral("effect container name edit"));
}

} // namespace effm
