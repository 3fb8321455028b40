// The panel and effect-chain devices: "Loop", "Main Adjust", "BPM Tap
// Counter", "Clicks List Shuffle" and "Playlist Navi" are one ready-made
// panel or a pair side by side; "Spectrum" is the two spectrum panels;
// "Deck Effects 1/2" and "Main Effects 1/2" are the units of one effect
// chain, which the canvas places and measures for us.
#include "ui/main/maw.h"

#include "model/transitions/playbackoptions.h"
#include "platform/text.h"
#include "ui/decks/deckcontrols.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"
#include "ui/main/placement/placementhelpers.h"
#include "ui/main/tapcountersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/transitions/transitionnavigatorsc.h"

using platform::Ref;

namespace {

// The chain selector the canvas's effect handler understands for each chain
// device: the two deck chains, then the two main chains.
struct ChainDevice {
    const char* name;
    std::int64_t selector;
};

const ChainDevice chainDevices[] = {
    {"Deck Effects 1", -1},
    {"Deck Effects 2", -2},
    {"Main Effects 1", -3},
    {"Main Effects 2", -4},
};

} // namespace

bool maw::UpdUIAddDevChains(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    if (is(name, "Loop")) {
        UpdUIAddDevM(top, playbackOptions::deckloopview[0], playbackOptions::deckloopview[1]);
        return false;
    }
    if (is(name, "Main Adjust")) {
        // The panel's pages follow the tab even when it is not placed now.
        if (platform::IsA<mainadjust>(mawra::mainadjustp))
            platform::Cast<mainadjust>(mawra::mainadjustp)->LoadEdit();
        UpdUIAddDevM(top, mawra::mainadjustp, nullptr);
        return false;
    }
    if (is(name, "BPM Tap Counter")) {
        UpdUIAddDevM(top, mawra::tapcounter, nullptr);
        return false;
    }
    if (is(name, "Clicks List Shuffle")) {
        UpdUIAddDevM(top, mawra::manualshufflep, nullptr);
        return false;
    }
    if (is(name, "Playlist Navi")) {
        // The transition editor device shares the navigator: whichever comes
        // first in the pass places it, the other finds it visible.
        UpdUIAddDevM(top, TransitionNavigator, nullptr);
        return false;
    }
    if (is(name, "Spectrum")) {
        // Panel 1 follows panel 0 and is asked nothing of its own.
        const Ref<scContainer>& left = SpectrumBackground[0];
        const Ref<scContainer>& right = SpectrumBackground[1];
        if (updUItestifhidden(left))
            return false;
        if (left->s_Visibleget())
            return true;
        left->s_visible(false, true);
        right->s_visible(false, true);
        left->lef = tabl;
        right->lef = placementhelpers::columnLeft(tabl, 1);
        left->topp = top;
        right->topp = top;
        top += left->hei;
        return false;
    }
    for (const ChainDevice& device : chainDevices) {
        if (is(name, device.name)) {
            top += interf->AddEffects(device.selector, tabl, top, -1, -1);
            return false;
        }
    }
    return false;
}
