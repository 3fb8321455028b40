// The key poller's named actions reach the main window here, from the
// keyboard and from MIDI buttons alike. The key-down dispatch tries its
// families in a fixed order; after one has acted the later ones are still
// tried (their names differ, so normally none matches again), and only the
// menu-open, interface-position and BPM families and the last step end the
// call early. A first event of a press (held false) goes through every
// family; the later events of a held key (held true) reach only the deck
// actions, the crossfader keys and the control steps.
#include "ui/main/maw.h"

#include "app/prefmo/recordwindowopener.h"
#include "app/system/sleeptest.h"
#include "input/keys/deckkeys.h"
#include "ui/main/keys/listkeys.h"
#include "ui/main/window/mawwatch.h"
#include "base/values/keyshortcutcontainer.h"

using platform::Ref;

namespace {

// The key groups of the families this file gates.
constexpr std::int64_t recordToNewFileGroup = 27;
constexpr std::int64_t menuOpenGroup = 21;
constexpr std::int64_t interfacePositionGroup = 23;
constexpr std::int64_t transitionEffectAddGroup = 11;
constexpr std::int64_t transitionGroup = 24;
constexpr std::int64_t bpmGroup = 20;
constexpr std::int64_t samplerGroup = 17;

} // namespace

void maw::KeyInput_DeckKeyDown(const Ref<ZembrioKeyCodeClass>&, const QString& name, bool held,
                               const Ref<KeyShortcutContainer>& key)
{
    mawWatch().keyAction(name, true, held);
    // Every caller passes a shortcut; one without is of no key group.
    const std::int64_t group = key ? key->grouping : -1;

    Globals::sleepTest(2);
    if (!held) {
        keybmod::listkeyb(name, key);
        if (group == recordToNewFileGroup)
            prefmo::micrecwininit(name);
        if (group == menuOpenGroup && KeyMenuOpen(name, key) == KeyStep::EndCall)
            return;
        if (group == interfacePositionGroup && KeyInterfacePosition(name, key) == KeyStep::EndCall)
            return;
        KeyControllerSelect(name, key);
        KeyEffectsNames(name, key);
    }
    keybmod::playerkeys(name, held, key, -1);
    if (!held)
        KeyEditorViews(name, key);
    // The crossfader family tests its own key group; "crossfadetorightfast"
    // acts in any group.
    KeyCrossfader(name, held, key);
    if (!held) {
        KeyMenuItem(name, key);
        if (group == transitionEffectAddGroup)
            KeyTransitionEffectAdd(name, key);
        if (group == transitionGroup)
            KeyTransitionPanels(name, key);
        KeyShowHideDevices(name, key);
        KeyTabsAndGroups(name, key);
        if (group == bpmGroup && KeyBpmTap(name, key) == KeyStep::EndCall)
            return;
        // One chain each: the first name that matches acts.
        (void)(KeyPauseAfterCurrent(name, key) || KeyTransitionWaveAlt(name, key) || KeySelectedDeck(name, key)
               || KeyTransitionEditor(name, key));
        // The chain's names are whole names that differ from one another,
        // so which one acts does not depend on the place of each family.
        (void)(KeyScreenshot(name, key) || KeyHeldPress(name, key) || KeyArtworkPlayPause(name, key)
               || KeyTransitionPreview(name, key) || KeyOffsetPlayPreview(name, key) || KeySplitter(name, key));
        if (group == samplerGroup)
            KeySampler(name, key);
    }
    KeyControlStep(name, held, key);
}
