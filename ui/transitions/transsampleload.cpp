// Keeping the transition-sample players ready: the samples of the entry on
// the now-playing deck go into the two transition-sample players (decks F
// and G), the samples of the transition preview player's entry into the two
// prelisten players, each with the effect chain its preset asks for. What the
// players hold and each chain's preset id are the pass's memory: a pass that
// finds everything in place opens no file and rebuilds no chain.
#include "model/lists/songlistsview.h"
#include "model/decks/mawradecks.h"
#include "ui/transitions/transsamples.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/lists/openfailed.h"
#include "model/decks/ppla.h"
#include "model/decks/pplarecords.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetlist.h"
#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckviews.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "model/bridge/mainwindowrequests.h"
#include "ui/transitions/smpmod.h"

using platform::New;
using platform::Ref;

namespace {

// Chain rows of the transition-sample players and of the prelisten players.
constexpr std::size_t kSampleRow = 8;
constexpr std::size_t kPrelistenRow = 30;
constexpr std::size_t kDeckSlot = 9;

effChain& chainAt(std::size_t row, std::size_t slot) { return *effm::Container[row][slot]; }

// A sample the transition-sample players take: it exists, has a start and a
// play length.
bool usable(const Ref<plit>& entry, std::size_t k)
{
    return entry->smp[k] && entry->smpPlay[k][0] != -1 && entry->smpPlay[k][1] != 0;
}

// The samples of the playing entry and their chains at the slot the coming
// transition uses.
void loadPlaying(const Ref<plit>& entry, std::size_t slot)
{
    for (std::size_t k = 0; k < 2; ++k) {
        if (!usable(entry, k))
            continue;
        const Ref<plit>& sample = entry->smp[k];
        deckaltviewsc& view = *playbackOptions::deckaltview.at(3 + k);
        if (view.pla->TheItem != sample && !view.Openfile(sample, 1, true))
            prefmo::openfailedignoreSet(sample);
        const Ref<effepres>& preset = sample->Effp(9);
        if (!preset)
            continue;
        effChain& chain = chainAt(kSampleRow + k, slot);
        if (chain.presetid != preset->presetid) {
            chain.FromPreset(preset, 0);
            // The chain of the previous transition stays built but takes no
            // more input.
            chainAt(kSampleRow + k, 1 - slot).setNoInput(true);
        }
    }
}

// The preview samples into the prelisten players; whether the main window's
// layout must be done again.
bool loadPreview()
{
    bool layout = false;
    const Ref<ppla>& preview = mawra::transitionpreview[0];
    for (std::size_t i = 0; i < 2; ++i) {
        const Ref<plit> sample = preview && preview->TheItem ? Ref<plit>(preview->TheItem->smp[i]) : nullptr;
        deckaltviewsc& view = *playbackOptions::deckaltview_transitionsampleprelisten.at(i);
        const Ref<plit> held = view.pla->TheItem;
        bool changed = false;
        if (sample && held != sample) {
            changed = view.Openfile(sample, 0, true);
            if (!changed)
                prefmo::openfailedignoreSet(sample);
        } else if (!sample && held) {
            view.Reset(0);
            changed = true;
        }
        if (changed) {
            effChain& chain = chainAt(kPrelistenRow + i, kDeckSlot);
            chain.viewupdate_previouseff_load();
            if (!sample) {
                chain.FromPreset(nullptr, 0);
            } else {
                if (!sample->Effp(9))
                    sample->Effp(9, New<effepres>(effepres::kindChain));
                chain.FromPreset(sample->Effp(9), 0);
            }
            if (chain.viewupdate_previouseff_test()) {
                layout = true;
            } else {
                for (const Ref<effe>& effect : chain.Eff) {
                    if (effect->Displayp)
                        effect->Displayp->DrawAllControls2();
                }
            }
        }
        if (smpmod::smpPlayViewp && smpmod::smpPlayViewp->wave)
            smpmod::smpPlayViewp->wave->Reset();
    }
    return layout;
}

// The deck chains (slot 9) of the playing entry's samples: the sample's own
// preset, else the playlist's plain preset.
void deckChains(const Ref<plit>& entry)
{
    for (std::size_t k = 0; k < 2; ++k) {
        if (!usable(entry, k))
            continue;
        const Ref<effepres>& own = entry->smp[k]->Effp(0);
        const Ref<effepres> plain = effm::plainpreset(std::int64_t(kSampleRow + k), std::int64_t(kDeckSlot));
        effChain& chain = chainAt(kSampleRow + k, kDeckSlot);
        if (own && chain.presetid != own->presetid) {
            chain.reset(0);
            chain.FromPreset(own, 0);
        } else if (!own && plain && chain.presetid != plain->presetid) {
            chain.FromPreset(plain, 0);
        }
    }
}

} // namespace

namespace Globals {

void TransSampleLoadTimer()
{
    const Ref<ppla> playing = mawra::deckPlayer(NowPlaying);
    const Ref<plit> entry = playing->TheItem;
    const std::size_t slot = std::size_t(songListsView().mod2trans(songListsView().mainList()));
    if (entry)
        loadPlaying(entry, slot);
    const bool layout = loadPreview();
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview_transitionsampleprelisten)
        view->pla->Settingsp->upd();
    if (entry)
        deckChains(entry);
    if (layout)
        mainwindow::requests().UpdUI(false, 0, 0);
}

} // namespace Globals
