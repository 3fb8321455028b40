// The main window's deck commands that the deck panels call: play or stop
// and cue the player an on-screen deck shows, the deck panel's open-file
// load, and a deck's pitch step.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/deckplace.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void maw::PlayTrack(std::int64_t slot)
{
    const Ref<ppla> deck = mawra::GuiPlayer(slot);
    if (!deck)
        return;
    // A position inside the active loop leaves the loop first; the toggle
    // then goes by the state after that.
    deck->UnloopSearchPosition(-1, false);
    if (deck->IsPlaying())
        deck->Stop();
    else
        deck->Play();
}

void maw::CueTrack(std::int64_t slot, bool flag)
{
    if (const Ref<ppla> deck = mawra::GuiPlayer(slot))
        deck->Cue(flag, 0, 0);
}

bool maw::LoadTrackAsUserT(std::int64_t player, const Ref<plit>& entry)
{
    if (!Globals::mmoAS())
        return LoadTrackAsUser(player, entry);
    // The chosen file takes the deck's turn: a playing deck there goes first.
    using mainplaylist::DeckInsert;
    const DeckInsert done =
        mainplaylist::InsertAtDeck(player, entry, [this](std::int64_t deck) { ClearDeck(deck, false); });
    return done == DeckInsert::Inserted || done == DeckInsert::NearTransition;
}

void maw::PitchAdjust(std::int64_t player, double steps)
{
    const std::int64_t slot = mawra::TrueIndexBack(player);
    if (slot < 0)
        return;
    const Ref<PlayerContainer>& panel = mawra::plaview[std::size_t(slot)];
    if (panel && panel->pitchslider)
        panel->pitchslider->ADjust(steps);
}
