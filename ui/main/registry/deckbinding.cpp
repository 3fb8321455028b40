// The on-screen deck binding: which player each slot shows (the fixed decks,
// the now-playing deck on the left, or the transition preview players), the
// rewiring of every slot-bound panel and control to that player, the
// window-wide refresh, and, in manual mixing, the unloading of one deck when
// both slots came to show the same state.
#include "ui/registry/mawra.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/decks/nowplayingdeck.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/widgets/smalldisplays/deckletterdisplay.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/main/maw.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

using platform::Ref;

namespace mawra {
namespace {

// A registry panel under its own class; a missing or foreign panel is the
// missing-object failure.
template <class Panel>
Panel& panelAs(const Ref<sc>& panel)
{
    Panel* const typed = dynamic_cast<Panel*>(panel.get());
    if (!typed)
        platform::throwMissingObject();
    return *typed;
}

void redraw(const Ref<sc>& control) { control->Draw(nullptr, false, false); }

// The slot shows the player's state, with the player as its GUI player and
// the slot's transition preview player following it.
void bindSlot(std::size_t slot, const Ref<ppla>& player)
{
    const Ref<pplastate> state = player->PlayerState();
    PlayerStateGUI[slot] = state;
    state->ap[0] = player;
    state->ap[1] = transitionpreview[slot];
}

// Steps 1 to 3: the slots' states and GUI players; the entries whose titles
// the wave deck displays show.
std::array<Ref<plit>, 2> bindSlots(cfmixersc& mixer)
{
    for (const Ref<pplastate>& state : PlayerStateGUI) {
        if (state) {
            state->ap[0] = nullptr;
            state->ap[1] = nullptr;
        }
    }
    songListsc& list = *sublist;
    const bool fixed = Globals::mmoMan() || (Globals::ismanualdeckview && list.audioNavi == 0);

    std::array<Ref<plit>, 2> shown;
    if (fixed) {
        for (std::size_t s = 0; s < 2; ++s)
            bindSlot(s, platform::At(pla, std::int64_t(s)));
        for (std::size_t s = 0; s < 2; ++s)
            shown[s] = platform::At(pla, std::int64_t(s))->TheItem;
        for (std::size_t s = 0; s < 2; ++s)
            mixer.mixercuebutton[s]->Value(platform::At(pla, std::int64_t(s))->IsHeadphones());
        return shown;
    }
    if (list.audioNavi > 0) {
        // The transition preview players register themselves in element 1.
        for (std::size_t s = 0; s < 2; ++s) {
            const Ref<ppla>& preview = transitionpreview[s];
            const Ref<pplastate> state = preview->PlayerState();
            PlayerStateGUI[s] = state;
            state->ap[0] = preview;
        }
    } else {
        const Ref<ppla>& now = platform::At(pla, Globals::NowPlaying);
        const Ref<ppla>& other = platform::At(pla, Globals::otherdeck);
        bindSlot(0, now);
        bindSlot(1, other);
        mixer.mixercuebutton[0]->Value(now->IsHeadphones());
        mixer.mixercuebutton[1]->Value(other->IsHeadphones());
    }
    shown[0] = list.AudioItemT(list.audioNavi, 0);
    shown[1] = list.AudioItemT(list.audioNavi + 1, 0);
    return shown;
}

// Step 4: the waves and their zoom strips follow the GUI players.
void bindWaves(maw& window, cfmixersc& mixer)
{
    for (std::size_t s = 0; s < 2; ++s)
        horizontalwave[s]->plass(GuiPlayer(std::int64_t(s)));
    for (std::size_t s = 0; s < 2; ++s)
        window.entwa[s]->pla = GuiPlayer(std::int64_t(s));
    for (std::size_t s = 0; s < 2; ++s)
        wavedeckbottom[s]->wavedeckdisplay->pla = GuiPlayer(std::int64_t(s));
    for (std::size_t s = 0; s < 2; ++s)
        playerbackground(std::int64_t(s))->wavefzoom->wave = horizontalwave[s];
    for (std::size_t s = 0; s < 2; ++s)
        playerbackground(std::int64_t(s))->wavefzoom->wave2control = playerbackground(std::int64_t(1 - s))->wavefzoom;
    for (std::size_t s = 0; s < 2; ++s)
        wavedeckbottom[s]->NWTwavefzoom->wave = horizontalwave[s];
    for (std::size_t s = 0; s < 2; ++s)
        wavedeckbottom[s]->NWTwavefzoom->wave2control = wavedeckbottom[1 - s]->NWTwavefzoom;
    for (const Ref<wavec>& wave : horizontalwave)
        wave->ClearWave(true);
    for (std::size_t s = 0; s < 2; ++s)
        horizontalwave[s]->Position(GuiPlayer(std::int64_t(s))->Position(0));
    redraw(mixer.crossfaderslider);
}

// Step 5: each deck container and its strips, then the wave deck display
// with the slot's entry, or switched off without one.
void bindContainer(std::size_t s, const Ref<plit>& entry)
{
    const Ref<ppla> player = GuiPlayer(std::int64_t(s));
    PlayerContainer& container = *playerbackground(std::int64_t(s));
    container.pla = player;
    container.bm->pset(player, 0, nullptr);
    container.lpp->pset(player, 1, nullptr);
    container.UpdatePlayer();
    wavedeckdisplaysc& display = *wavedeckbottom[s]->wavedeckdisplay;
    if (entry) {
        display.SongItem = entry;
        display.UpdateInfo = true;
        display.SetLocalTitleArtist(entry);
        display.Draw(nullptr, false, false);
        display.SetOff(false, 0);
    } else {
        display.SetOff(true, 0);
        horizontalwave[s]->ClearWave(false);
    }
}

// Step 6: the slot's controls take the player and the player its controls
// back, in this order; the mixer's knobs and sliders show the slot's state.
void bindControls(std::size_t s, cfmixersc& mixer, mainadjust& adjust)
{
    const Ref<ppla> p = GuiPlayer(std::int64_t(s));
    PlayerContainer& v = *playerbackground(std::int64_t(s));
    pplastate& state = *PlayerStateGUI[s];
    const Ref<Loopsc>& loop = playbackOptions::deckloopview[s];

    v.percent->pla = p;
    v.jog->pla = p;
    v.tempocontroldisplay->p = p;
    p->cont_tempocontroldisp = v.tempocontroldisplay;
    v.tempocontroldisplay->ind = std::int64_t(s);
    p->cont_bk = playerbackground(std::int64_t(s));
    loop->pla = p;
    p->lpp = v.lpp;
    p->cont_loop = loop;
    v.pitchslider->pla1 = p;
    redraw(v.pitchslider);
    p->cont_pitch = v.pitchslider;
    wavedeckbottom[s]->pla = p;
    p->cont_bpmdisp = mixer.deckbpm[s];
    adjust.masterDeckBPM[s]->pla = p;
    mixer.deckbpm[s]->pla = p;
    mixer.gainknob[s]->value(state.gainval);
    mixer.trebleknob[s]->value(state.hival);
    mixer.midknob[s]->value(state.midval);
    mixer.bassknob[s]->value(state.lowval);
    mixer.volumeslider[s]->pla1 = p;
    mixer.volumeslider[s]->value(state.volumeval);
    p->cont_gain = mixer.gainknob[s];
    // The volume, gain and fade keys of a main deck move the mixer's volume
    // slider, as they move an alternative view's own.
    p->cont_vol = mixer.volumeslider[s];
    mixer.filterslider[s]->value(p->pst()->filterfval);
    redraw(mixer.filterslider[s]);
    mixer.filterresknob[s]->value(state.filterqval);
    mixer.filtermodecontrol[s]->pla = p;
    redraw(mixer.filtermodecontrol[s]);
    mixer.panknob[s]->value(state.panval);
    redraw(v.tempocontroldisplay);
    p->cont_tempo = v.tempocontroldisplay;
}

// Step 7: the tempo modifiers, the layout when the now-playing deck changed
// and the tab shows per-deck effects, the transition effects, the deck
// letters and the artwork.
void refreshWindow(maw& window)
{
    Module2::tempoModifierView->SetPlaMain();
    bool relaidOut = false;
    if (Globals::NowPlaying != window.lastnowplaying) {
        if (Globals::ctab->ShowsDeckEffects()) {
            maw::UpdUI(false, 0, 0);
            relaidOut = true;
        }
        window.lastnowplaying = Globals::NowPlaying;
    }
    window.pTransEff->Reload();
    if (!relaidOut)
        maw::UpdUICheck(QStringLiteral("teff"));
    for (std::size_t s = 0; s < 2; ++s)
        redraw(window.deckletter[s]);
    for (std::int64_t player = 0; player <= 2; ++player)
        window.UpdateArt(player);
}

// Step 8: in manual mixing a state or player shown on both slots unloads the
// main deck that the now-playing rule passes over.
void resolveDoubleBinding(maw& window, cfmixersc& mixer)
{
    const bool doubled = PlayerStateGUI[0] == PlayerStateGUI[1] || GuiPlayer(0) == GuiPlayer(1);
    if (!doubled || !Globals::mmoMan())
        return;
    window.ClearDeck(1 - NowPlayingFromDecks(mixer.crossfaderslider->value()), false);
}

} // namespace

void SetPlayerStateGUI(std::int64_t check)
{
    // Before the main window is built there are no on-screen decks to bind.
    if (!Globals::mainWindow || !Globals::mainWindow->Constructed)
        return;
    maw& window = *Globals::mainWindow;
    cfmixersc& mixer = panelAs<cfmixersc>(cfmixerp);
    mainadjust& adjust = panelAs<mainadjust>(mainadjustp);

    const std::array<Ref<plit>, 2> shown = bindSlots(mixer);
    bindWaves(window, mixer);
    for (std::size_t s = 0; s < 2; ++s)
        bindContainer(s, shown[s]);
    for (std::size_t s = 0; s < 2; ++s)
        bindControls(s, mixer, adjust);
    refreshWindow(window);
    if (check == 0)
        resolveDoubleBinding(window, mixer);
}

} // namespace mawra
