// The families of the key-down dispatch that are not carried out yet, each
// in its place in the order: the controller selectors, the "effects" names,
// the keys handed to the editor views and window buttons, the transition
// effects' add keys, the BPM keys, "Pause after current song", "Take
// Screenshot", the artwork browser's play key and the splitter keys.
// Until they are, none of them matches a name.
#include "ui/main/maw.h"

using platform::Ref;

void maw::KeyControllerSelect(const QString&, const KeyRef&) {}
void maw::KeyEffectsNames(const QString&, const KeyRef&) {}
void maw::KeyEditorViews(const QString&, const KeyRef&) {}
void maw::KeyTransitionEffectAdd(const QString&, const KeyRef&) {}
maw::KeyStep maw::KeyBpmTap(const QString&, const KeyRef&) { return KeyStep::Continue; }
bool maw::KeyPauseAfterCurrent(const QString&, const KeyRef&) { return false; }
bool maw::KeyScreenshot(const QString&, const KeyRef&) { return false; }
bool maw::KeyArtworkPlayPause(const QString&, const KeyRef&) { return false; }
bool maw::KeySplitter(const QString&, const KeyRef&) { return false; }
