// The chains that a composition's effects panel edits: chain 0 of the deck
// state of the composition's own effect entry, of the current part, of the
// selected layer or of that layer's file item.
#include "composition/complayer.h"

#include "model/effects/effchain.h"

using platform::Ref;

namespace {

Ref<plit> effectsEntryOf(const compLayer& composition, std::int64_t target)
{
    switch (target) {
    case 0:
        return composition.effItem;
    case 1:
        if (const Ref<compLayerPart> part = composition.Curp())
            return part->effItem;
        return nullptr;
    case 2:
    case 3:
        if (!composition.Curp())
            return nullptr;
        // 2 the layer's own chain, on the entry it plays; 3 its file effect,
        // on its file-effect item.
        if (const Ref<complayerLayer> layer = composition.Curl()) {
            if (target == 2)
                return layer->item;
            return layer->effItem.empty() ? nullptr : layer->effItem.front();
        }
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace

Ref<effChain> compLayer::effChain(std::int64_t target, std::int64_t create)
{
    const Ref<plit> entry = effectsEntryOf(*this, target);
    if (!entry)
        return nullptr;
    return entry->pstCreateIf()->efft(0, create == 0 ? 0 : 1);
}
