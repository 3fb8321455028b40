// The fast pass's transport lamps, preview playing flags and playheads. A
// lamp or flag is written only when it differs from what the player
// reports, so a steady state redraws nothing; positions are pushed every
// pass and the views decide what to redraw.
#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/library/librarycontainer.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/offsetplaybackgroundsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transitioneditormaw.h"

using platform::Ref;

namespace {

// Lights or darkens a panel's button and its wave-deck twin together when
// the panel's button disagrees with the player; the twin is never read.
void followLamp(bool state, advancedbuttonra& panelButton, const Ref<advancedbuttonra>& twin)
{
    if (state == panelButton.Value())
        return;
    panelButton.Value(state);
    twin->Value(state);
}

} // namespace

void maw::FastTimer_DeckLamps(std::int64_t slot)
{
    const Ref<PlayerContainer> panel = platform::At(mawra::plaview, slot);
    panel->pitchslider->timer();
    const Ref<wavedeckbottomsc> strip = platform::At(mawra::wavedeckbottom, slot);
    followLamp(mawra::GuiPlayer(slot)->IsCued, *panel->cuebutton, strip->cuebuttonwd);
    followLamp(mawra::GuiPlayer(slot)->IsPlaying(), *panel->playbutton, strip->playbuttonWD);
}

void maw::FastTimer_PreviewFlags()
{
    const bool editorPlays = Globals::mmoAS() && mawra::transitionpreview[0]->IsPlaying();
    const Ref<transitioneditormaw> editor = mawra::transitionbackground();
    if (editor->isPlaying != editorPlays) {
        editor->isPlaying = editorPlays;
        editor->playbutton->Draw(nullptr, false, false);
    }
    const bool offsetPlays =
        Globals::mmoMan() && platform::At(mawra::transitionpreview, OffsetPlay->GetOffset0())->IsPlaying();
    if (OffsetPlayBackground->isplaying != offsetPlays) {
        OffsetPlayBackground->isplaying = offsetPlays;
        OffsetPlayBackground->playbutton->Draw(nullptr, false, false);
    }
}

void maw::FastTimer_Playheads()
{
    // While the mouse is held on the editor display neither editor view
    // moves, so the dragged position stays.
    if (!EditorDisplay->isDown) {
        EditorWave->Position(mawra::editorplayer->Position(0));
        EditorDisplay->Position(mawra::editorplayer->Position(0));
    }
    mawra::libraryarea->waver->Position(PreviewPlayer->Position(0));
}
