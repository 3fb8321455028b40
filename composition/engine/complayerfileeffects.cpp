// File effects: every layer that plays one audio file (paths equal, letter
// case ignored) carries the same file effect. A new layer takes its file's
// effect, the selected layer's parameter values go to the other layers of
// its file, and an edit of its effects is applied to them. Only the folders'
// parts are walked: the storage keeps its own.
#include "composition/complayer.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "platform/exceptions.h"

using platform::Ref;

namespace {

bool sameFile(const complayerLayer& a, const complayerLayer& b)
{
    return a.item && b.item && a.item->Path().compare(b.item->Path(), Qt::CaseInsensitive) == 0;
}

// The deck state of the layer's file-effect item.
const Ref<pplastate>& fileEffectState(const complayerLayer& l)
{
    if (l.effItem.empty() || !l.effItem[0] || !l.effItem[0]->pst())
        throw platform::MissingObjectException("composition layer: no file effect item");
    return l.effItem[0]->pst();
}

// Every other layer of the folders that plays the source's file, in order.
template <class Visit>
void eachLayerOfFile(const compLayer& d, const complayerLayer& source, bool includeSource, Visit visit)
{
    for (const Ref<clFolder>& folder : d.fold)
        for (const Ref<compLayerPart>& p : folder->part)
            for (const Ref<complayerLayer>& m : p->layer) {
                if (!m || (m.get() == &source && !includeSource))
                    continue;
                if (m.get() == &source || sameFile(*m, source))
                    visit(*m);
            }
}

// Chains where the parameter copy writes: both with the number of effects
// the target has, never past its end.
constexpr std::int64_t copiedFloats = 100;
constexpr std::int64_t copiedInts = 21;

} // namespace

void compLayer::updateFileEffectNew(const Ref<complayerLayer>& added)
{
    if (!added)
        return;
    // No early stop: the last layer of the file in walk order decides.
    eachLayerOfFile(*this, *added, false, [&](complayerLayer& m) {
        const Ref<pplastate>& from = fileEffectState(m);
        from->effChaintoPreset();
        fileEffectState(*added)->efft(0, 1)->FromPreset(from->effp[0], 0);
    });
}

void compLayer::updateFileEffectParams()
{
    const Ref<compLayerPart> p = Curp();
    const Ref<complayerLayer> s = p ? p->selLayer() : nullptr;
    if (!s)
        return;
    const Ref<::effChain> source = fileEffectState(*s)->efft(0, 1);
    eachLayerOfFile(*this, *s, true, [&](complayerLayer& m) {
        const Ref<::effChain> target = fileEffectState(m)->efft(0, 1);
        const std::size_t shared = std::min(source->Eff.size(), target->Eff.size());
        for (std::size_t j = 0; j < shared; ++j) {
            const Ref<effe> e = source->Eff[j];
            const Ref<effe> t = target->Eff[j];
            for (std::int64_t k = 0; k < copiedFloats; ++k)
                t->fParam(k, e->fParam(k));
            for (std::int64_t k = 0; k < copiedInts; ++k)
                t->iParam(0, k, e->IParam(0, k));
        }
    });
}

void compLayer::updateFileEffectsPreset(const Ref<::effChain>&)
{
    const Ref<compLayerPart> p = Curp();
    const Ref<complayerLayer> s = p ? p->selLayer() : nullptr;
    if (!s)
        return;
    eachLayerOfFile(*this, *s, false, [&](complayerLayer& m) {
        const Ref<pplastate>& from = fileEffectState(*s);
        from->effChaintoPreset();
        fileEffectState(m)->efft(0, 1)->FromPreset(from->effp[0], 4);
    });
}
