// Placing one interface device by name: the checks made before any device
// is looked at (shown in a device tab, not available now, a probe), the
// record of the names placed in this pass, the "Smaller" exchange of the two
// deck layouts and the dispatch to the branch that knows the device; and the
// common placement of one control, or two side by side.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/kit/controls/sccontainer.h"
#include "base/values/devicecatalogue.h"
#include "base/values/tabclass.h"
#include "ui/main/placement/placementhelpers.h"

using platform::Ref;

namespace {

using Branch = bool (maw::*)(const QString&, std::int64_t&, std::int64_t, std::int64_t);

// Pairs a device name with a member function of maw; since the branches share one signature,
// UpdUIAddDev can call whichever matches through this->*.
struct NamedBranch {
    const char* name;
    Branch branch;
};

// Every device name with the branch that places it; the names are distinct,
// so the order only matters for speed.
const NamedBranch branches[] = {
    {"Deck A", &maw::UpdUIAddDevMainDeck},
    {"Deck B", &maw::UpdUIAddDevMainDeck},
    {"Decks AB", &maw::UpdUIAddDevDeckPair},
    {"Decks n", &maw::UpdUIAddDevDeckPair},
    {"Decks AB Alternative Times", &maw::UpdUIAddDevDeckPair},
    {"Decks AB Alternative Buttons", &maw::UpdUIAddDevDeckPair},
    {"Decks AB Alternative", &maw::UpdUIAddDevSmallDecks},
    {"decks __", &maw::UpdUIAddDevDeckRows},
    {"Waveforms", &maw::UpdUIAddDevWaveforms},
    {"Waveform A", &maw::UpdUIAddDevWaveforms},
    {"Waveform B", &maw::UpdUIAddDevWaveforms},
    {"Mixer", &maw::UpdUIAddDevPanels},
    {"DCD Vocode", &maw::UpdUIAddDevPanels},
    {"Drop Dest", &maw::UpdUIAddDevPanels},
    {"Multiband Dynamics", &maw::UpdUIAddDevPanels},
    {"Editor A", &maw::UpdUIAddDevEditorPlayer},
    {"Editor B", &maw::UpdUIAddDevEditorPlayer},
    {"Editor C", &maw::UpdUIAddDevEditorPlayer},
    {"Deck C", &maw::UpdUIAddDevExtraDeck},
    {"Deck D", &maw::UpdUIAddDevExtraDeck},
    {"Deck E", &maw::UpdUIAddDevExtraDeck},
    {"Deck F (Transition Samples)", &maw::UpdUIAddDevExtraDeck},
    {"Deck G (Transition Samples)", &maw::UpdUIAddDevExtraDeck},
    {"Transition Editor", &maw::UpdUIAddDevTransition},
    {"Transition Sample", &maw::UpdUIAddDevTransition},
    {"Transition Effects", &maw::UpdUIAddDevTransition},
    {"Loop", &maw::UpdUIAddDevChains},
    {"Main Adjust", &maw::UpdUIAddDevChains},
    {"Spectrum", &maw::UpdUIAddDevChains},
    {"BPM Tap Counter", &maw::UpdUIAddDevChains},
    {"Clicks List Shuffle", &maw::UpdUIAddDevChains},
    {"Playlist Navi", &maw::UpdUIAddDevChains},
    {"Deck Effects 1", &maw::UpdUIAddDevChains},
    {"Deck Effects 2", &maw::UpdUIAddDevChains},
    {"Main Effects 1", &maw::UpdUIAddDevChains},
    {"Main Effects 2", &maw::UpdUIAddDevChains},
    {"Sub-Tabs A", &maw::UpdUIAddDevSubTabs},
    {"Sub-Tabs B", &maw::UpdUIAddDevSubTabs},
    {"Samples", &maw::UpdUIAddDevSampler},
    {"Samples 1", &maw::UpdUIAddDevSampler},
    {"Samples 2", &maw::UpdUIAddDevSampler},
    {"Samples 3", &maw::UpdUIAddDevSampler},
    {"Effects 1", &maw::UpdUIAddDevEffects},
    {"Effects 2", &maw::UpdUIAddDevEffects},
    {"Effects 3", &maw::UpdUIAddDevEffects},
    {"Effect Param", &maw::UpdUIAddDevEffects},
    {"Offset Play", &maw::UpdUIAddDevSingle},
    {"Dual Adjust 1", &maw::UpdUIAddDevSingle},
    {"Dual Adjust 2", &maw::UpdUIAddDevSingle},
    {"Current Song", &maw::UpdUIAddDevSingle},
    {"Playback Ctrl", &maw::UpdUIAddDevSingle},
    {"Artwork Browser", &maw::UpdUIAddDevSingle},
    {"Task List", &maw::UpdUIAddDevSingle},
};

} // namespace

// Returns what the matching branch returns, which is not a success flag: several branches answer
// true when their panel is already visible and false after placing it. With mode 3 the answer is
// whether the device is available, and nothing is placed.
bool maw::UpdUIAddDev(const QString& asked, std::int64_t& top, std::int64_t mode, std::int64_t variant)
{
    // Set before any check, so even a refused or probed name ends up here. UpdUIAddDevM copies it
    // into helpWheret, and a nested request from a branch replaces it.
    Globals::UpdUIAddDevLaststr = asked;
    const Ref<TabClass>& tab = Globals::ctab;
    // Only mode 0 makes this check, so a probe can still answer true for a device that a device
    // tab shows.
    if (mode == 0 && tab && tab->hasdeviceindevicetabsShown(asked))
        return false;
    // Names outside avlistall skip the availability test and go straight on.
    if (tabmodule::ListHolds(tabmodule::avlistall, asked)) {
        // An empty avlist is filled on demand; the call's return value is not needed.
        if (tabmodule::avlist.isEmpty())
            (void)tabmodule::AvailableDeviceString(0);
        if (!tabmodule::ListHolds(tabmodule::avlist, asked))
            return false;
    }
    // A probe leaves here, before the name is recorded and before top or any panel changes.
    if (mode == 3)
        return true;
    // Recorded under the asked name and ahead of the dispatch, so a device whose panel turns out
    // to be hidden is listed too.
    if (mode == 0)
        used.append(asked);

    QString name = asked;
    // The else matters: as two separate tests, "Decks AB" would turn into the alternative and
    // straight back again.
    if (tab && tab->boolv[5]) {
        if (platform::TextEquals(name, QStringLiteral("Decks AB")))
            name = QStringLiteral("Decks AB Alternative");
        else if (platform::TextEquals(name, QStringLiteral("Decks AB Alternative")))
            name = QStringLiteral("Decks AB");
    }

    if (platform::TextEquals(name, QStringLiteral("Pauser Mouse"))) {
        UpdUIAddDevM(top, playbackOptions::ppausermouse, nullptr);
        return false;
    }
    // The branch receives the exchanged name, so it must compare against that and not against the
    // asked one.
    for (const NamedBranch& entry : branches)
        if (platform::TextEquals(name, QLatin1String(entry.name)))
            return (this->*entry.branch)(name, top, mode, variant);
    // An unknown name leaves top as it was, though mode 0 has already recorded it.
    return false;
}

// Places the whole row or nothing. A first control that is already visible leaves top alone, so
// asking twice in one pass takes no extra space.
void maw::UpdUIAddDevM(std::int64_t& top, const Ref<sc>& first, const Ref<sc>& second)
{
    // Only the first control is required; a null second means a row of one.
    if (!first)
        throw platform::MissingObjectException("UpdUIAddDevM");
    // A hidden second control keeps the first one out as well.
    if (first->s_Visibleget() || updUItestifhidden(first) || updUItestifhidden(second))
        return;
    // Done before heiout() is read below, so a size changed here counts in the row's height.
    if (platform::IsA<scContainer>(first))
        platform::Cast<scContainer>(first)->updatewidthheightif();
    first->lef = tabl;
    first->topp = top;
    first->s_visible(false, true);
    first->helpWheret = Globals::UpdUIAddDevLaststr;
    if (second) {
        second->helpWheret = Globals::UpdUIAddDevLaststr;
        // The offset is the fixed column width, not the first control's width: with tabl at 10 and
        // a zoom that leaves 512 unchanged, the second control stands at 522.
        second->lef = placementhelpers::columnLeft(tabl, 1);
        second->topp = top;
        second->s_visible(false, true);
    }
    // Only the first control's height counts: from top 100 with a heiout() of 40 the next row
    // starts at 140, however tall the second is.
    top += first->heiout();
}
