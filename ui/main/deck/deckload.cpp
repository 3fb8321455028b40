// The main window's user load of an entry onto one of the two main decks.
#include "ui/main/maw.h"

#include "app/files/filelookup.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/main/mawra.h"
#include "ui/transitions/offsetplaysc.h"

using platform::Ref;

void maw::DeckSongLoad(std::int64_t deck, const Ref<plit>& entry)
{
    if (!entry || Globals::mmoAS())
        return;
    LoadTrackAsUser(mawra::TrueIndex(deck), entry->Duplicate(QString()));
}

void maw::LoadTrackAsUser(std::int64_t player, const Ref<plit>& entry)
{
    userLoads.emplace_back(player, entry);
    const Ref<ppla> deck = mawra::deckPlayer(player);
    if (!deck || !entry)
        return;
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (!file)
        return;
    if (deck->HasContent())
        deck->Reset(false);
    deck->OpenFile(file, entry, nullptr);
    // The offset view takes the decks' new pair of entries.
    if (OffsetPlay)
        OffsetPlay->Reset();
}
