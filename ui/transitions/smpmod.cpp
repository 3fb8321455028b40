/*
 * Links the transition sample view to the prelisten decks and their effect chains. The sample
 * number picks both the deck whose loaded entry is used and the chain that belongs to it. An edit
 * runs from EditChain through the chain editor back to EditChainDone, which stores the chain in
 * that entry. The two reset functions cue the decks' players back to their start.
 */
#include "ui/transitions/smpmod.h"

#include "model/decks/ppla.h"
#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "platform/exceptions.h"
#include "ui/effects/effectchainwin.h"
#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"

#include <cmath>

using platform::Ref;

namespace smpmod {

namespace {

void cueToStart(const Ref<ppla>& player)
{
    if (player)
        player->Cue(false, 0, 0);
}

} // namespace

void resetSmpPlayDone()
{
    for (std::size_t view = 3; view < 5; ++view)
        if (const Ref<deckaltviewsc>& deck = playbackOptions::deckaltview[view])
            cueToStart(deck->pla);
}

Ref<plit> smpPlayWavesc::tem() const
{
    if (sind < 0 || sind > 1)
        return nullptr;
    const Ref<deckaltviewsc>& view = playbackOptions::deckaltview_transitionsampleprelisten[std::size_t(sind)];
    return view && view->pla ? view->pla->TheItem : nullptr;
}

namespace {

// The prelisten chain of the sample the view shows.
Ref<effChain> prelistenChain(const smpPlayViewsc& view)
{
    // Without a waveform the first sample's chain is used.
    const std::int64_t shown = view.wave ? view.wave->sind : 0;
    if (shown < 0 || shown > 1)
        return nullptr;
    return effm::Container[30 + std::size_t(shown)][9];
}

} // namespace

void smpPlayViewsc::EditChain(std::int64_t mode)
{
    const Ref<effChain> chain = prelistenChain(*this);
    if (!chain)
        return;
    const Ref<EffectChainWin> editor = EffectChainWin::instance();
    editor->Construct(chain, nullptr);
    // Set before Done, because the editor reports back through this link.
    editor->smpPlayViewp1 = platform::Self(this);
    if (mode == -2) {
        editor->Show();
    } else if (mode == -1) {
        editor->Clear(-1);
        editor->Done();
    } else if (mode >= 0) {
        editor->AddToChain(mode, -1);
        editor->Done();
    }
}

void smpPlayViewsc::EditChainDone(std::int64_t) { Saveeffects(1); }

void smpPlayViewsc::Saveeffects(std::int64_t)
{
    const Ref<plit> entry = wave ? wave->tem() : nullptr;
    if (!entry)
        return;
    // A missing entry is an ordinary case and ends quietly above; an entry without its chain
    // raises an error.
    const Ref<effChain> chain = prelistenChain(*this);
    if (!chain)
        platform::throwMissingObject();
    chain->modified(0);
    const Ref<effepres> stored = chain->ToPreset(0);
    entry->Effp(9, stored);
    // The id is 0 when no preset came back.
    chain->presetid = stored ? stored->presetid : 0;
    if (fxb)
        fxb->Draw(nullptr, false, false);
}

// The curve gives short fades more of the knob's travel: 0.5 is about 9.5 seconds, 1 is 30.
double fadeFromKnob(double knob) { return 30 * std::pow(knob, 1.66); }

void resetprelisten()
{
    for (std::size_t i = 0; i < 2; ++i) {
        if (const Ref<effChain>& chain = effm::Container[30 + i][9])
            chain->reset(1);
        if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview_transitionsampleprelisten[i])
            cueToStart(view->pla);
    }
}

} // namespace smpmod
