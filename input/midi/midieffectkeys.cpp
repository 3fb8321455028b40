// The effect keys of the MIDI control module: an enable key switches one
// effect of a chain, and the knob slots name the effect they address.
#include "input/midi/midimod.h"

#include "base/values/keyshortcutcontainer.h"
#include "base/values/midiproperty.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"

using platform::Ref;

namespace midiMod {

namespace {

// The effect knob slot `slot` of chain `chain` addresses; nothing outside
// the knob table or for an empty chain.
Ref<effe> knobEffect(std::int64_t chain, std::int64_t slot)
{
    if (chain < 0 || chain >= std::int64_t(effm::effchainmidiknobind.size()) || slot < 0 || slot > 1)
        return nullptr;
    const Ref<effChain> effects = effm::getContainer(chain, 0);
    if (!effects || effects->Count() == 0)
        return nullptr;
    const std::int64_t count = effects->Count();
    std::int64_t position = effm::effchainmidiknobind[std::size_t(chain)][std::size_t(slot)] % count;
    if (position < 0)
        position += count;
    return effects->Eff[std::size_t(position)];
}

} // namespace

void midieffectskey(const Ref<KeyShortcutContainer>& shortcut)
{
    if (!shortcut)
        return;
    // One mapping carries every effect key through the MIDI effect path.
    if (!mk111)
        mk111 = platform::New<MidiProperty>(nullptr, 0);
    for (std::size_t i = 0; i < 3; ++i)
        mk111->ind[i] = shortcut->ind[i];
    mk111->grouping = 1;
    midieffects(mk111, -1, -1, 1, 1);
}

QString effnamecurrent(std::int64_t chain, std::int64_t slot)
{
    const Ref<effe> effect = knobEffect(chain, slot);
    return effect ? effect->name : QString();
}

Ref<effedisp> effcurrentdisp(std::int64_t chain, std::int64_t slot)
{
    const Ref<effe> effect = knobEffect(chain, slot);
    return effect ? effect->Displayp : nullptr;
}

} // namespace midiMod
