// The main window's deck commands that the deck panels call: play or stop
// and cue the player an on-screen deck shows, the deck panel's open-file
// load, and a deck's pitch step.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/deck/maindeckstate.h"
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
    const Ref<songListsc>& list = mawra::sublist;
    if (!list)
        return false;
    if (amo::IsCloseToTransition(nullptr) && list->audioNavi <= 0)
        return true;
    // The deck's place in the main playlist: the current entry or the next.
    const std::int64_t v = player == Globals::NowPlaying ? 0 : 1;
    if (!Globals::ProtectActiveDeck) {
        if (v == 0 && maindeck::playing(Globals::NowPlaying))
            ClearDeck(Globals::NowPlaying, false);
        else if (v == 1 && maindeck::playing(Globals::otherdeck))
            ClearDeck(Globals::otherdeck, false);
    }
    if (v == 0 && maindeck::playing(Globals::NowPlaying) && list->audioNavi == 0)
        return false;
    list->bInsertRow(list->rTopRow + list->audioNavi + v, entry, false, false, false);
    return true;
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
