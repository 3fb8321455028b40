// The effect chain push: the engine chains of every application chain of
// the document into the engine composition's slots. The main chain goes to
// the main slot with its handle 0; then side A of every played part (its
// part chain, then per layer its track chain and its file chain) with
// handle 0 of each chain, then side B with handle 1. A document or part
// without an effect entry gets its slot cleared, so that no slot keeps
// pointing at an older chain. The composition lock is held throughout.
#include "composition/complayer.h"

#include "model/effects/effchain.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/scopeexit.h"

using platform::Ref;

namespace {

// Chain 0 of a composition entry's deck state, made when missing.
Ref<effChain> compositionChainOf(const Ref<plit>& entry, bool markComposition)
{
    if (!entry || !entry->pst())
        throw platform::MissingObjectException("composition: an effect entry without a deck state");
    if (markComposition)
        entry->pst()->clMode = 1;
    const Ref<effChain> chain = entry->pst()->efft(0, 1);
    if (!chain)
        throw platform::MissingObjectException("composition: no effect chain");
    return chain;
}

void* chainHandle(const Ref<effChain>& chain, std::int64_t side)
{
    return platform::At(chain->han, side);
}

} // namespace

void compLayer::cp_updateEffChains(std::int64_t)
{
    Cp_mut();
    const platform::ScopeExit unlock([this] { Cp_mutun(); });
    if (!effItem)
        cp_compLayer_setptr(0, 0, 0, 0, 0, nullptr);
    else
        cp_compLayer_setptr(0, 0, 0, 0, 0, chainHandle(compositionChainOf(effItem, true), 0));
    const std::vector<Ref<compLayerPart>> played = partDSPArr();
    for (std::int64_t side = 0; side <= 1; ++side)
        for (std::size_t j = 0; j < played.size(); ++j) {
            const compLayerPart& p = *played[j];
            const auto slot = std::int64_t(j);
            cp_compLayer_setptr(0, 1, slot, 0, side,
                                p.effItem ? chainHandle(compositionChainOf(p.effItem, true), side) : nullptr);
            for (std::size_t k = 0; k < p.layer.size(); ++k) {
                const Ref<complayerLayer>& l = p.layer[k];
                if (!l)
                    throw platform::MissingObjectException("composition: a missing layer");
                if (!l->cp)
                    continue;
                const auto index = std::int64_t(k);
                cp_compLayer_setptr(0, 2, slot, index, side, chainHandle(compositionChainOf(l->item, false), side));
                if (l->effItem.empty())
                    throw platform::MissingObjectException("composition layer: no file effect item");
                cp_compLayer_setptr(0, 3, slot, index, side,
                                    chainHandle(compositionChainOf(l->effItem[0], false), side));
            }
        }
}
