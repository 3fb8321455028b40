// The main window's load road onto the two main decks: the user's load (with
// the main playlist's repair in the automatic modes), the automatic mix's
// load, the common steps with their result codes, the protection of a
// playing deck and the list menus' entry point.
#include "ui/main/maw.h"

#include "model/files/filelookup.h"
#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/deckplace.h"
#include "model/lists/plit.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/mixsettings.h"
#include "pictures/artwork/artworklookup.h"
#include "model/library/zembrioartworkitem.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/deck/maindeckstate.h"
#include "ui/main/window/mawwatch.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// The wave-deck display of an on-screen deck; nothing off screen or before
// the window builds its strips.
Ref<wavedeckdisplaysc> deckDisplay(std::int64_t slot)
{
    if (slot < 0 || slot > 1)
        return nullptr;
    const Ref<wavedeckbottomsc>& strip = mawra::wavedeckbottom[std::size_t(slot)];
    return strip ? strip->wavedeckdisplay : nullptr;
}

} // namespace

bool maw::ProtectCheck(std::int64_t deck) { return Globals::ProtectActiveDeck && maindeck::playing(deck); }

bool maw::ProtectedModeActive() { return Globals::mmoAS() && maindeck::playing(Globals::NowPlaying); }

bool maw::LoadTrackAsUser(std::int64_t player, const Ref<plit>& entry)
{
    mawWatch().userLoad(player, entry);
    if (!entry)
        return false;
    if (entry->Count >= 1) {
        // A group: the first of its items that loads; the group counts as
        // loaded either way and the main playlist is left as it is.
        for (std::int64_t i = 0; i < entry->Count && entry->Item && i < entry->Item->size(); ++i)
            if (ZembrioLoadTrack(player, entry->Item->at(qsizetype(i))))
                break;
        return true;
    }
    const bool ok = ZembrioLoadTrack(player, entry);
    if (!Globals::mmoAS())
        return ok;
    if (!ok) {
        // The entry that belongs on this deck cannot be played: it leaves
        // the main playlist and the decks are filled again.
        const Ref<songListsc>& list = mawra::sublist;
        bool removed = false;
        if (player == Globals::NowPlaying)
            removed = list && list->RemoveFirst(false);
        else if (player == Globals::otherdeck)
            removed = list && list->RemoveSecond();
        if (removed)
            AutoLoad(false);
        return false;
    }
    if (!maindeck::hasContent(Globals::NowPlaying))
        Globals::NowPlayingSet(player);
    return true;
}

bool maw::LoadTrack(std::int64_t deck, const Ref<plit>& entry) { return ZembrioLoadTrack(deck, entry); }

bool maw::ZembrioLoadTrack(std::int64_t deck, const Ref<plit>& entry)
{
    return ZembrioLoadTrackInternal(deck, entry) == LoadDone;
}

std::int64_t maw::ZembrioLoadTrackInternal(std::int64_t deck, const Ref<plit>& entry)
{
    if (ProtectCheck(deck))
        return LoadRefused;
    // Whatever the deck held goes, whether or not the new file opens.
    ClearDeck(deck, true);
    if (!entry)
        return LoadNoEntry;
    if (const Ref<wavedeckdisplaysc> display = deckDisplay(mawra::TrueIndexBack(deck))) {
        // The title shows before the file is open.
        display->SongItem = entry;
        display->SetLocalTitleArtist(entry);
        display->Draw(nullptr, false, false);
    }
    return ZembrioLoadTrackFile(deck, entry);
}

std::int64_t maw::ZembrioLoadTrackFile(std::int64_t deck, const Ref<plit>& entry)
{
    // Without the deck's player (a window not built whole) nothing opens.
    const Ref<ppla> player = mawra::deckPlayer(deck);
    if (!player)
        return LoadNotLoaded;
    const std::int64_t slot = mawra::TrueIndexBack(deck);
    const Ref<wavedeckdisplaysc> display = deckDisplay(slot);
    if (display) {
        display->SetOff(true, 5);
        display->Draw(nullptr, false, false);
    }
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (slot == 0 || slot == 1) {
        if (const Ref<wavec>& wave = mawra::horizontalwave[std::size_t(slot)])
            wave->ClearWave(false);
        if (const Ref<wavec> wave = entwa(slot))
            wave->ClearWave(false);
    }
    // One entry object is never loaded on both main decks.
    const Ref<ppla> other = mawra::deckPlayer(1 - deck);
    if (other && other->TheItem == entry)
        return LoadNotLoaded;
    player->OpenFile(file, entry, nullptr);

    QString unused;
    const Ref<zembrioartworkitem> art = ArtworkModule::FindArtworkQuick(entry, unused);
    if (deck == 0 || deck == 1)
        originalartitem[std::size_t(deck)] = art;
    OriginalArt(deck, art ? art->getimage(-1) : nullptr);
    if (!player->HasContent())
        return LoadNotLoaded;

    if (slot == 0 || slot == 1) {
        if (const Ref<PlayerContainer> panel = mawra::playerbackground(slot))
            panel->UpdatePlayer();
        if (display) {
            display->SongItem = entry;
            display->Draw(nullptr, false, false);
        }
        player->Cue(false, 0, 0);
        if (display)
            display->SetOff(false, 0);
    }
    if (Module2::tempoModifierView)
        Module2::tempoModifierView->LoadParamControls();
    return LoadDone;
}

void maw::DeckSongLoad(std::int64_t deck, const Ref<plit>& entry)
{
    if (!entry)
        return;
    if (!Globals::mmoAS()) {
        LoadTrackAsUser(mawra::TrueIndex(deck), entry->Duplicate(QString()));
        return;
    }
    // A list's load leaves the decks as they are: a playing deck keeps its
    // turn.
    mainplaylist::InsertAtDeck(mawra::TrueIndex(deck), entry, nullptr);
}
