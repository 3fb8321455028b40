// The keys whose release completes what their press began: the microphone
// and talk-over keys switch their function at the press and show their
// button pressed until the release; the temporary crossfader keys move the
// crossfader while held and put it back at the release. The release
// handler also ends the deck bends and the fast playing of the deck actions
// and the pressed look of the editor's cue button. A release is tied to its
// press by the action name only: nothing records which keys are down.
#include "ui/main/maw.h"

#include "input/keys/deckkeys.h"
#include "input/keys/decknames.h"
#include "model/decks/ppla.h"
#include "platform/text.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/library/playlistcontainer.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/genbutra.h"
#include "ui/main/window/mawwatch.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/maincontrolssc.h"

#include <array>

using platform::Ref;

namespace {

// The temporary crossfader keys and where each puts the crossfader, as the
// user sees it.
struct TempPosition {
    const char* name;
    double position;
};
constexpr std::array<TempPosition, 3> tempPositions{{
    {"crossfaderlefttemp", 0},
    {"crossfadermiddletemp", 0.5},
    {"crossfaderrighttemp", 1},
}};

bool isTempCrossfader(const QString& name)
{
    for (const TempPosition& temp : tempPositions)
        if (is(name, temp.name))
            return true;
    return false;
}

// The panels live as long as the window; a missing one is a fault of the
// assembly and ends the dispatch like any other failure.
Ref<maincontrolssc> heldMainControls() { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }
Ref<crossfadersliderra> heldCrossfader() { return platform::Cast<cfmixersc>(mawra::cfmixerp)->crossfaderslider; }

// The button's pressed look, without its action.
void showDown(genbutsc& button, bool down)
{
    button.Down(down);
    button.Draw(nullptr, false, false);
}

} // namespace

bool maw::KeyHeldPress(const QString& name, const KeyRef&)
{
    if (is(name, "mic")) {
        showDown(*heldMainControls()->micbutton, true);
        ToggleMic(false);
        return true;
    }
    if (is(name, "talkover")) {
        showDown(*heldMainControls()->talkoverbutton, true);
        ToggleTalkOver();
        return true;
    }
    for (const TempPosition& temp : tempPositions) {
        if (!is(name, temp.name))
            continue;
        const Ref<crossfadersliderra> slider = heldCrossfader();
        TempLastCrossfadervalue = slider->value();
        slider->ValueUser(temp.position);
        return true;
    }
    return false;
}

void maw::KeyInput_DeckKeyUp(const Ref<ZembrioKeyCodeClass>&, const QString& name, const Ref<KeyShortcutContainer>&)
{
    mawWatch().keyAction(name, false, false);
    // "Deck Selected: " + action ends on every deck that has a player, the
    // other prefixes on their own deck.
    for (std::int64_t index = 0; index <= 13; ++index) {
        std::int64_t resolved = index;
        const Ref<ppla> deck = keybmod::deckbykeyindex(index, resolved);
        if (!deck)
            continue;
        const QString action = keybmod::NoDeckString(name, index, true);
        if (is(action, "bendup") || is(action, "benddown")) {
            deck->BendAmount(0);
            deck->BendDirection = -1;
        } else if (is(action, "backward") || is(action, "forward") || is(action, "backward 2x")
                   || is(action, "forward 2x")) {
            deck->SetForwardBackward(0, 0);
        }
    }
    if (is(name, "mic")) {
        showDown(*heldMainControls()->micbutton, false);
    } else if (is(name, "talkover")) {
        showDown(*heldMainControls()->talkoverbutton, false);
    } else if (is(name, "editorcue")) {
        const Ref<advancedbuttonra> cue = mawra::playlistarea->editorcuebutton;
        cue->Down(false);
        cue->Draw(nullptr, false, false);
    } else if (isTempCrossfader(name)) {
        // Without its press (a MIDI release whose press was lost) this puts
        // the crossfader at the value saved last, 0 before any press.
        heldCrossfader()->value(TempLastCrossfadervalue);
    }
}
