// The main window's deck commands that the deck panels call: play or stop an
// on-screen deck, load an entry as the user's load (from a chooser or a
// drop) and step a deck's pitch slider.
#include "ui/main/maw.h"

#include "app/globals/globalobjects.h"
#include "app/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/main/mawra.h"

#include <array>

using platform::Ref;

void maw::PlayTrack(std::int64_t slot)
{
    const Ref<ppla> deck = mawra::GuiPlayer(slot);
    if (!deck)
        return;
    deck->UnloopSearchPosition(0, true);
    if (deck->IsPlaying())
        deck->Stop();
    else
        deck->Play();
}

bool maw::LoadTrackAsUserT(std::int64_t player, const Ref<plit>& entry)
{
    LoadTrackAsUser(player, entry);
    const Ref<ppla> deck = mawra::deckPlayer(player);
    return deck && entry && deck->TheItem == entry;
}

void maw::LoadToDeckFromDrag(std::int64_t slot, const Ref<InternalDragItem>& item, const QString& origin)
{
    if (!item || item->plit.empty())
        return;
    const Ref<plit> first = item->plit.front();
    if (Globals::mmoAS()) {
        // The decks belong to the mix: the entry joins the main playlist
        // right after the entry that plays now (first when none is found).
        const Ref<plitli>& main = Globals::MasterPlaylist;
        if (!main)
            return;
        const Ref<ppla> playing = mawra::deckPlayer(Globals::NowPlaying);
        std::int64_t at = -1;
        for (std::int64_t i = 0; playing && playing->TheItem && i <= main->Ubound(); ++i)
            if (main->Item(i) == playing->TheItem)
                at = i;
        main->Insert(at + 1, first);
        return;
    }
    if (item->Origin == origin)
        return;
    const Ref<plit> copy = first->Duplicate(QString());
    // A file browser's row gets a library song for its file first.
    if (first->IsFileBrowser && copy->Song())
        copy->Song(copy->Song()->FileBrowserScan(nullptr));
    LoadTrackAsUser(mawra::TrueIndex(slot), copy);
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
