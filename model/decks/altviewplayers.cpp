// Loading an entry onto the player of an alternative deck view (decks C to
// G, the transition-sample players and their prelisten players) and
// unloading the view's players.
#include "ui/decks/deckviews.h"

#include "app/files/filelookup.h"
#include "app/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"

using platform::Ref;

bool deckaltviewsc::Openfile(const Ref<plit>& entry, std::int64_t, bool)
{
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (!file) {
        prefmo::openFailedwinAdd(true, entry, 0, 0);
        Reset(0);
        return false;
    }
    if (pla->HasContent())
        pla->Reset(false);
    pla->OpenFile(file, entry, nullptr);
    return true;
}

void deckaltviewsc::Reset(std::int64_t)
{
    for (const Ref<ppla>& player : {pla, placue}) {
        if (player && player->HasContent())
            player->Reset(false);
    }
}
