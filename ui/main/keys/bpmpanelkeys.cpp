// The keys that work panels as a click would: the BPM keys of key group 20
// tap a tempo on the tap panel and store the tapped BPM on a deck, an
// editor's composition or its track deck, or through the panel's own save
// (the left and right decks and the list); "Clicks Shuffle Add Value" clicks
// the click-shuffle panel; and "Pause after current song", "Take
// Screenshot", the artwork browser's play key and the split-marker strip's
// buttons. Taps and clicks are timed by the window's last key-down, not by
// the later pass that carries them out.
#include "ui/main/maw.h"

#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "base/values/keyshortcutcontainer.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "platform/text.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/manualshufflesc.h"
#include "ui/library/playlistcontainer.h"
#include "ui/main/canvas/screenshot.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"
#include "ui/main/tapcountersc.h"
#include "ui/mixer/maincontrolssc.h"

#include <array>

using platform::Ref;

namespace {

// The kinds of target of the BPM keys (the shortcut's first number); the
// second number says which deck or editor.
constexpr std::int64_t toAltDeck = 1;
constexpr std::int64_t toEditorComposition = 2;
constexpr std::int64_t toEditorTrack = 3;

// The split-marker strip's buttons, by key name and the button's event name.
struct SplitterKey {
    const char* name;
    const char* event;
};
constexpr std::array<SplitterKey, 6> splitterKeys{{
    {"splitter +", "p"},
    {"splitter -", "m"},
    {"splitter L", "l"},
    {"splitter R", "r"},
    {"splitter Split", "split"},
    // The strip has no control of this name, so the key has no effect.
    {"splitter (1)", "1"},
}};

} // namespace

maw::KeyStep maw::KeyBpmTap(const QString& name, const KeyRef& key)
{
    const std::int64_t kind = key->ind[0];
    const std::int64_t which = key->ind[1];
    const double bpm = mawra::tapcounter->bpm;
    // The deck and editor targets store the tapped BPM unrounded; while
    // nothing is tapped (0) they store nothing, as the panel's own save.
    if (kind == toAltDeck) {
        if (bpm != 0)
            platform::At(playbackOptions::deckaltview, which)->pt()->storebpm(bpm);
        return KeyStep::Continue;
    }
    if (kind == toEditorComposition || kind == toEditorTrack) {
        compLayer* composition = platform::At(playbackOptions::complview, which)->clp;
        // An editor without a composition ends the whole key-down call.
        if (composition == nullptr)
            return KeyStep::EndCall;
        if (bpm == 0)
            return KeyStep::Continue;
        if (kind == toEditorComposition)
            composition->setBPM(bpm, 0);
        else
            composition->view->plaview.Get()->pla->storebpm(bpm);
        return KeyStep::Continue;
    }
    if (!TapCounterKeyAction(name) && is(name, "Clicks Shuffle Add Value"))
        platform::Cast<manualshufflesc>(mawra::manualshufflep)->addvalue(bpmtap1);
    return KeyStep::Continue;
}

bool maw::KeyPauseAfterCurrent(const QString& name, const KeyRef&)
{
    if (!is(name, "Pause after current song"))
        return false;
    platform::Cast<maincontrolssc>(mawra::maincontrolsp)->pauseafterthisbutton[0]->press();
    return true;
}

bool maw::KeyScreenshot(const QString& name, const KeyRef&)
{
    if (!is(name, "Take Screenshot"))
        return false;
    Module1::takeScreenshot();
    return true;
}

bool maw::KeyArtworkPlayPause(const QString& name, const KeyRef&)
{
    if (!is(name, "Artwork Browser: play/pause"))
        return false;
    ArtworkModule::artworkbrowserdevp->view->playpause();
    return true;
}

bool maw::KeySplitter(const QString& name, const KeyRef&)
{
    for (const SplitterKey& splitter : splitterKeys) {
        if (!is(name, splitter.name))
            continue;
        // Event code 2 is the one the strip's buttons act on.
        mawra::playlistarea->splitteri->interfaceEventsB(QLatin1String(splitter.event), 2);
        return true;
    }
    return false;
}
