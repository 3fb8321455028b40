// The deck keys on the filter type and tempo (filter low/high pass, the
// slider to its centre, the tempo-modifier buttons, the tempo presets), and
// those that reach a deck through the view that shows it: sync, reverse,
// headphones, the view's own song list and loading the selected track. The
// main decks without a view fall back to the main window's routines.
#include "ui/main/keys/deckactions.h"

#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "ui/controls/nameis.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/buttons/filtermodeselectsc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/keys/listkeys.h"
#include "ui/main/maw.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

bool isMainDeckIndex(std::int64_t index) { return index == 0 || index == 1; }

// Every filter selector that shows a filter type, whichever deck changed:
// the mixer's two, then those of deck views 0 to 2.
void redrawFilterSelectors()
{
    if (const Ref<cfmixersc> mixer = platform::IsA<cfmixersc>(mawra::cfmixerp)
                                         ? platform::Cast<cfmixersc>(mawra::cfmixerp)
                                         : nullptr) {
        for (const Ref<FilterModeSelectra>& selector : mixer->filtermodecontrol)
            if (selector)
                selector->Draw(nullptr, false, false);
    }
    for (std::size_t view = 0; view < 3; ++view) {
        const Ref<deckaltviewsc>& alt = playbackOptions::deckaltview[view];
        if (alt && alt->filtmod)
            alt->filtmod->Draw(nullptr, false, false);
    }
}

void modifierButton(const deckkeys::Pass& pass, std::int64_t button)
{
    if (const Ref<tempoModifiersc> panel = pass.deck->cont_tempoModifiers.Get())
        panel->ButtonPress(button);
}

} // namespace

namespace deckkeys {

void filterKeys(const Pass& pass)
{
    const Ref<pplastate> state = pass.deck->PlayerState();
    if (!state)
        return;
    if (is(pass.action, "filter lp"))
        state->Filtertype(0);
    else if (is(pass.action, "filter lp/hp"))
        state->Filtertype(1 - state->filtertypeval);
    else
        state->Filtertype(1);
    redrawFilterSelectors();
}

void tempoReset(const Pass& pass)
{
    if (pass.deck->cont_pitch)
        pass.deck->cont_pitch->value(0.5);
}

void tempoModifier1(const Pass& pass) { modifierButton(pass, 0); }
void tempoModifier2(const Pass& pass) { modifierButton(pass, 1); }
void tempoModifier3(const Pass& pass) { modifierButton(pass, 2); }

void tempoPreset(const Pass& pass)
{
    // " tempo preset N" applies preset N - 1.
    const std::int64_t preset = pass.action.right(1).toLongLong() - 1;
    if (const Ref<pplastate> state = pass.deck->PlayerState())
        state->applytempopreset(preset, pass.deck);
}

void tempoSync(const Pass& pass)
{
    if (pass.alt)
        pass.alt->Synctempo(nullptr);
    else if (isMainDeckIndex(pass.resolved))
        playbackOptions::SyncTempo(pass.resolved);
}

void reversePlay(const Pass& pass)
{
    if (pass.alt) {
        pass.alt->Reverse();
    } else if (isMainDeckIndex(pass.resolved)) {
        if (const Ref<ppla> player = mawra::GuiPlayer(pass.resolved))
            player->reverse();
    }
}

void playlistUp(const Pass& pass)
{
    if (pass.alt && pass.alt->list)
        pass.alt->list->listn_navi(true, -1);
}

void playlistDown(const Pass& pass)
{
    if (pass.alt && pass.alt->list)
        pass.alt->list->listn_navi(true, 1);
}

void playlistLoad(const Pass& pass)
{
    if (pass.alt)
        pass.alt->OpenplaylistSelected();
}

void headphones(const Pass& pass)
{
    if (pass.alt)
        pass.alt->Headphones();
    else if (isMainDeckIndex(pass.resolved))
        mawra::ToggleHeadphones(mawra::TrueIndex(pass.resolved));
}

void loadSelected(const Pass& pass)
{
    const Ref<maw>& window = Globals::mainWindow;
    const Ref<songListsc> list = window && window->interf ? window->interf->songlist : nullptr;
    const std::int64_t index = pass.resolved;
    if (isMainDeckIndex(index)) {
        if (window)
            window->MenuLoadSong(index, nullptr);
    } else if (index == 3 || index == 4 || index == 13) {
        keybmod::functions_loadtrackprelisten(index, list);
    } else if (pass.alt) {
        pass.alt->OpenFile(list);
    }
}

} // namespace deckkeys
