// The main window letting go of the audio its players hold: a main deck
// unloaded with every view of it back in the empty state, the user's clears
// that keep the main playlist in step in the automatic modes.
#include "ui/main/maw.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalsettings.h"
#include "base/common/numbertext.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/deck/maindeckstate.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

using platform::Ref;

namespace {

void redrawControl(const Ref<sc>& control)
{
    if (control)
        control->Draw(nullptr, false, false);
}

// In the automatic modes a deck cleared by the user while the other deck is
// silent leaves the crossfader in its centre.
void centreCrossfaderUnlessOtherPlays(std::int64_t deck)
{
    if (!Globals::mmoAS() || maindeck::playing(Globals::revin(deck)))
        return;
    const Ref<cfmixersc> mixer(std::dynamic_pointer_cast<cfmixersc>(mawra::cfmixerp.shared()));
    if (mixer && mixer->crossfaderslider)
        mixer->crossfaderslider->Valuev(true, 0.5);
}

} // namespace

void maw::ClearDeck(std::int64_t deck, bool flag)
{
    const Ref<ppla> player = mawra::deckPlayer(deck);
    // A deck that holds nothing is not cleared again, nor are its views.
    if (!player || !player->HasContent())
        return;
    platform::At(CueEditIndex, deck) = 0;
    player->Reset(flag);
    platform::At(originalartitem, deck) = nullptr;
    OriginalArt(deck, nullptr);
    const std::int64_t slot = mawra::TrueIndexBack(deck);
    if (slot == 0 || slot == 1)
        redrawControl(DeckArtDrop(slot));
    platform::At(mawra::playdate, deck).reset();
    if (slot != 0 && slot != 1)
        return;

    const Ref<wavedeckbottomsc>& strip = mawra::wavedeckbottom[std::size_t(slot)];
    const Ref<wavedeckdisplaysc> display = strip ? strip->wavedeckdisplay : nullptr;
    if (display) {
        display->SongItem = nullptr;
        display->Position(0);
        display->Draw(nullptr, false, false);
    }
    if (const Ref<PlayerContainer>& panel = mawra::plaview[std::size_t(slot)])
        panel->UpdatePlayer();
    const Ref<wavec>& wave = mawra::horizontalwave[std::size_t(slot)];
    const Ref<wavec> deckWave = entwa(slot);
    if (wave)
        wave->ClearWave(false);
    if (deckWave)
        deckWave->ClearWave(false);
    if (display)
        display->SetOff(true, Globals::PlayerText(deck));
    redrawControl(wave);
    redrawControl(deckWave);
}

void maw::ClearDeckBeforeLoadUser(std::int64_t deck)
{
    if (ProtectCheck(deck))
        return;
    const bool had = maindeck::hasContent(deck);
    ClearDeck(deck, false);
    centreCrossfaderUnlessOtherPlays(deck);
    if (Globals::mmoAS() && deck == Globals::otherdeck && had && mawra::sublist)
        mawra::sublist->RemoveSecond();
}

void maw::ClearDeckUser(std::int64_t deck)
{
    const std::int64_t nowPlaying = Globals::NowPlaying;
    if (ProtectCheck(deck))
        return;
    const bool had = maindeck::hasContent(deck);
    ClearDeck(deck, false);
    centreCrossfaderUnlessOtherPlays(deck);
    const Ref<songListsc>& list = mawra::sublist;
    if (Globals::mmoAS() && had && list) {
        if (deck == Globals::revin(nowPlaying)) {
            if (list->RemoveSecond())
                AutoLoad(false);
        } else if (deck == nowPlaying) {
            const bool removed = list->RemoveFirst(false);
            // The mix goes on with the deck that still holds a track.
            if (maindeck::hasContent(Globals::otherdeck))
                Globals::NowPlayingSet(Globals::otherdeck);
            if (removed)
                AutoLoad(false);
        }
    }
    UpdUICheck(QStringLiteral("teff"));
}
