/*
 * Owns the effects module's shared tables, fills them at start-up and finds chains in them. Init
 * has to run first, because until then the grid cells are empty references. A panel's lookup takes
 * its row, and for CurrentContainer also its chain position, from the current tab, so these
 * functions need a tab in Globals::ctab.
 */
#include "model/effects/effgrid.h"

#include "base/globals/globalobjects.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effectpanels.h"
#include "model/effects/effepres.h"
#include "model/effects/efftypes.h"
#include "platform/checked.h"
#include "base/values/tabclass.h"

using platform::At;
using platform::New;
using platform::Ref;

namespace effm {

Grid<Ref<effChain>>& Container = *new Grid<Ref<effChain>>;
std::array<Ref<effe>, 10> pNothingEffect;
Ref<effepres> copiedPreset;
std::array<std::array<std::array<Ref<effChain>, 2>, 2>, 2>& transEff =
    *new std::array<std::array<std::array<Ref<effChain>, 2>, 2>, 2>;
std::int64_t transEffSafe = 0;
std::array<std::array<std::int64_t, 2>, 20> effchainmidiknobind{};
bool initialized = false;
bool fxtxtwinopen = false;

void Init(std::int64_t mode)
{
    // Returns before the grid is touched, so renewing the names leaves the existing chains alone.
    // Any other mode puts new chains in all 400 cells.
    if (mode == 1) {
        efnames.clear();
        efNamesSet();
        return;
    }
    efNamesSet();
    for (std::int64_t row = 0; row < chainRows; ++row) {
        for (std::int64_t position = 0; position < gridPositions; ++position) {
            Ref<effChain> chain = New<effChain>(0);
            Container[std::size_t(row)][std::size_t(position)] = chain;
            chain->myindex = row;
            chain->myslot = position;
        }
    }
    // Links chains of two rows, so it can only run once the grid is filled. Each partner points
    // back at the other: position 2 of row 0 pairs with position 2 of row 1.
    for (std::size_t j = 0; j < 3; ++j) {
        Container[0][j]->chainB = Container[1][j];
        Container[1][j]->chainB = Container[0][j];
    }
    for (Ref<effe>& placeholder : pNothingEffect) {
        placeholder = New<effe>(6, 0);
        placeholder->Construct(-1);
    }
}

QString chainname(std::int64_t row)
{
    static const char* const names[] = {"Deck Left", "Deck Right", "Main",   "Microphone", "Samples",
                                        "Deck C",    "Deck D",     "Deck E", "Deck F",     "Deck G",
                                        "Editor A",  "Editor B",   "Editor C"};
    // The thirteen names cover rows 0 to 12; row 13, like a negative one, gets the empty name.
    if (row < 0 || row >= std::int64_t(std::size(names)))
        return QString();
    return QString::fromLatin1(names[row]);
}

bool chainNotBuild(std::int64_t) { return false; }

std::int64_t EIndex(std::int64_t position) { return At(Globals::ctab->EffectIndex, position); }

std::int64_t CurrentSlot(std::int64_t position) { return At(Globals::ctab->EffectSlot, position); }

Ref<effChain> CurrentContainer(std::int64_t position)
{
    return At(At(Container, EIndex(position)), CurrentSlot(position));
}

Ref<effChain> curChain(std::int64_t position, std::int64_t chainPosition)
{
    // Only the row comes from the tab here; the caller picks the chain position, unlike in
    // CurrentContainer.
    return At(At(Container, EIndex(position)), chainPosition);
}

Ref<effChain> getContainer(std::int64_t row, std::int64_t chainPosition)
{
    // These rows have grid cells as well, but the lookup goes to the editor panels instead: row 11
    // asks for editor chain 1, and chainPosition plays no part.
    if (row >= 10 && row <= 12)
        return effectPanels().editorChain(row - 10);
    return At(At(Container, row), chainPosition);
}

bool IsInvidualSampleSlot(std::int64_t) { return false; }

void Uninit() {}

} // namespace effm
