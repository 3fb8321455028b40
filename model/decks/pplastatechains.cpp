// What a deck state owns besides its plain values: the two tempo-mode slots,
// created on first use from the default time-stretch type; the two effect
// chains with their stored presets (chain 0 for an entry's start, 1 for its
// end); the stream information of a composition layer.
#include "model/decks/pplastate.h"

#include "model/decks/deckview.h"
#include "base/settings/prefs.h"
#include "model/lists/clstreaminfo.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "platform/checked.h"
#include "model/decks/mawradecks.h"

using platform::Ref;

namespace {

// Slot -1 is the edited slot, which tempoModeEdit names; 2 counts as 0.
std::int64_t slotIndex(std::int64_t slot, std::int64_t edited)
{
    if (slot == -1)
        slot = edited;
    return slot == 2 ? 0 : slot;
}

} // namespace

Ref<tempoModeSetup> pplastate::tempomodecc(std::int64_t slot) { return tempomodep(slotIndex(slot, tempoModeEdit())); }

void pplastate::tempomodecc(std::int64_t slot, const Ref<tempoModeSetup>& setup)
{
    Ref<tempoModeSetup>& target = platform::At(tempomodeva, slotIndex(slot, tempoModeEdit()));
    target = setup;
    if (target)
        target->PresetLoaded();
}

Ref<tempoModeSetup> pplastate::tempomodep(std::int64_t slot)
{
    Ref<tempoModeSetup>& target = platform::At(tempomodeva, slot);
    if (target)
        return target;
    const std::int64_t fallback = playbackOptions::tempoModeDefaultType(defaultpre);
    const std::int64_t type = Globals::Prefs->Int(defaultpre + QStringLiteral("tempomode_defaulttype faster"), fallback);
    target = Module2::tempoModeDefaultGet(type);
    if (target)
        target->PresetLoaded();
    return target;
}

void pplastate::applytempopreset(std::int64_t preset, const Ref<ppla>& deck)
{
    if (preset > Module2::tempoModePreset.size() - 1)
        return;
    ppla& player = *deck;
    if (!player.HasContent())
        return;
    tempomodecc(-1, platform::At(Module2::tempoModePreset, preset)->Duplicate());
    player.tempoModeUpdate();
    deckView().tempoModeChanged(player);
    deckView().tempoModifiersChanged(player, false);
}

Ref<effChain> pplastate::efft(std::int64_t index, std::int64_t create)
{
    Ref<effChain>& chain = platform::At(effc, index);
    if (chain)
        return chain;
    const Ref<effepres>& preset = platform::At(effp, index);
    if (preset) {
        chain = platform::New<effChain>(1);
        chain->FromPreset(preset, 0);
        return chain;
    }
    if (create != 1)
        return nullptr;
    chain = platform::New<effChain>(1);
    if (clMode == 0) {
        // The decks that play transitions take the new chain as theirs.
        for (std::int64_t k = 0; k < 2; ++k) {
            if (const Ref<ppla> deck = mawra::deckPlayer(k))
                deck->updateChain(0);
            if (const Ref<ppla> preview = mawra::previewPlayer(k))
                preview->updateChain(0);
        }
    }
    return chain;
}

void pplastate::effChaintoPreset()
{
    for (std::size_t k = 0; k < effc.size(); ++k) {
        if (effc[k])
            effp[k] = effc[k]->ToPreset(0);
    }
}

void pplastate::Clstreaminfo_createif()
{
    if (!clstreaminfop)
        clstreaminfop = platform::New<clStreamInfo>();
    clstreaminfop->updateFrom(platform::Self(this), pl_clp.Get());
}

void pplastate::Clstreaminfo_update()
{
    if (clstreaminfop)
        clstreaminfop->updateFrom(platform::Self(this), pl_clp.Get());
}

void pplastate::UpdateAll(const Ref<ppla>& deck)
{
    if (!deck)
        return;
    deck->Volume();
    deck->RateDual();
    deck->UpdatePan(false);
    deck->UpdateMiddle(false);
    deck->UpdateLow(false);
    deck->UpdateHigh(false);
    deck->UpdateGain(0);
    deck->UpdateFilter();
    deck->updatesilentab();
}

namespace playbackOptions {

std::int64_t tempoModeDefaultType(const QString&)
{
    // A fresh set of definitions, as the slot would be built from.
    return tempoModeDefine().typetoindex(QStringLiteral("AU"));
}

} // namespace playbackOptions
