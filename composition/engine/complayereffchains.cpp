// The effect chain push: the engine chains of every application chain of
// the document into the engine composition's slots. The main chain goes to
// the main slot with its handle 0; then side A of every played part (its
// part chain, then per layer its track chain and its file chain) with
// handle 0 of each chain, then side B with handle 1. The composition lock is
// held throughout.
//
// A chain that does not exist yet (no chain and no stored preset) is not
// made here: making it would change the document, so that a document just
// opened would count as changed. Its slot is cleared instead, which plays
// as an empty chain; so is the slot of a document or part without an effect
// entry, never left pointing at an older chain. The one exception is a
// layer with a file effect but no track chain: the engine runs a layer's
// file chain only behind its track chain, so that one is made.
#include "composition/complayer.h"

#include "model/effects/effchain.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/scopeexit.h"

using platform::Ref;

namespace {

// Chain 0 of a composition entry's deck state: the one it holds or builds
// from its stored preset, made empty only when asked.
Ref<effChain> compositionChainOf(const Ref<plit>& entry, bool markComposition, bool make)
{
    if (!entry || !entry->pst())
        throw platform::MissingObjectException("composition: an effect entry without a deck state");
    if (markComposition)
        entry->pst()->clMode = 1;
    return entry->pst()->efft(0, make ? 1 : 0);
}

void* chainHandle(const Ref<effChain>& chain, std::int64_t side)
{
    return chain ? platform::At(chain->han, side) : nullptr;
}

} // namespace

void compLayer::cp_updateEffChains(std::int64_t)
{
    Cp_mut();
    const platform::ScopeExit unlock([this] { Cp_mutun(); });
    cp_compLayer_setptr(0, 0, 0, 0, 0, effItem ? chainHandle(compositionChainOf(effItem, true, false), 0) : nullptr);
    const std::vector<Ref<compLayerPart>> played = partDSPArr();
    for (std::int64_t side = 0; side <= 1; ++side)
        for (std::size_t j = 0; j < played.size(); ++j) {
            const compLayerPart& p = *played[j];
            const auto slot = std::int64_t(j);
            cp_compLayer_setptr(0, 1, slot, 0, side,
                                p.effItem ? chainHandle(compositionChainOf(p.effItem, true, false), side) : nullptr);
            for (std::size_t k = 0; k < p.layer.size(); ++k) {
                const Ref<complayerLayer>& l = p.layer[k];
                if (!l)
                    throw platform::MissingObjectException("composition: a missing layer");
                if (!l->cp)
                    continue;
                if (l->effItem.empty())
                    throw platform::MissingObjectException("composition layer: no file effect item");
                const Ref<::effChain> file = compositionChainOf(l->effItem[0], false, false);
                const Ref<::effChain> track = compositionChainOf(l->item, false, bool(file));
                const auto index = std::int64_t(k);
                cp_compLayer_setptr(0, 2, slot, index, side, chainHandle(track, side));
                cp_compLayer_setptr(0, 3, slot, index, side, chainHandle(file, side));
            }
        }
}
