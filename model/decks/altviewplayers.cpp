// Loading an entry onto the player of an alternative deck view (decks C to
// G, the transition-sample players and their prelisten players) and
// unloading the view's players.
#include "ui/decks/deckviews.h"

#include "app/files/filelookup.h"
#include "app/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/values/sliders/volumeslidersc.h"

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

void deckaltviewsc::SetPlaExt(const Ref<ppla>& deck)
{
    if (vol)
        vol->pla1 = deck;
    if (filt)
        filt->pla1 = deck;
    if (pit)
        pit->pla1 = deck;
}

void deckaltviewsc::Reset(std::int64_t)
{
    for (const Ref<ppla>& player : {pla, placue}) {
        if (player && player->HasContent())
            player->Reset(false);
    }
}
