// Copies of an entry: for another list or role, and for a composition.
#include "model/lists/plit.h"

#include "model/lists/containedentries.h"
#include "model/decks/pplastate.h"
#include "model/effects/effepres.h"
#include "model/lists/imgdata.h"
#include "model/songs/song.h"
#include "model/transitions/ttransi.h"

using platform::Ref;

Ref<plit> plit::Duplicate(const QString& text) const
{
    auto copy = platform::New<plit>(oso);
    copy->Count = Count;
    if (rarev) {
        EntryRareValues& rareCopy = copy->rareMade();
        rareCopy.FileBrowserFilelistn = rarev->FileBrowserFilelistn;
        rareCopy.FolderItem = rarev->FolderItem;
        rareCopy.IsFileBrowser = rarev->IsFileBrowser;
        rareCopy.pstarttimeAlt = rarev->pstarttimeAlt;
    }
    copy->IsFolder = IsFolder;
    // The copy shares the list, also one this entry has yet to fill: an
    // entry still holding the shared empty list gets its own first.
    containedentries::own(const_cast<plit*>(this)->Item);
    copy->Item = Item;
    copy->OriginalIndex = OriginalIndex;
    if (PlayerState)
        copy->PlayerState = PlayerState->Duplicate(text);
    copy->lastplav = lastplav;
    copy->PlaylistLink = PlaylistLink;
    if (transiv)
        copy->transiv = transiv->Duplicate();
    copy->UniqueID = UniqueID;
    copy->ColorIndex = ColorIndex;
    copy->EndThreshold = EndThreshold;
    copy->startThreshold = startThreshold;
    copy->spIndex = spIndex;
    copy->spEnd = spEnd;
    copy->spCount = spCount;
    copy->spID = spID;
    copy->pstarttime = pstarttime;
    for (std::size_t k = 0; k < EffpSlots; ++k) {
        if (const Ref<effepres>& preset = Effp(k))
            copy->Effp(k, preset->Duplicate());
    }
    copy->spPre = spPre;
    copy->searchLink = searchLink;
    copy->pind = pind;
    copy->pindl = pindl;
    copy->linkAdjust = linkAdjust;
    if (imgDatap)
        copy->imgDatap = imgDatap->Duplicate();
    for (std::size_t slot = 0; slot < smp.size(); ++slot) {
        if (smp[slot]) {
            copy->smp[slot] = smp[slot]->Duplicate(QString());
            copy->smpPlay[slot] = smpPlay[slot];
        }
    }
    return copy;
}

Ref<plit> plit::CompDupl()
{
    Ref<plit> copy = Duplicate(QString());
    auto separate = platform::New<::Song>();
    song().CopyLoopto(separate);
    separate->path(song().path());
    separate->autostarttime = song().autostarttime;
    separate->bpm = song().bpm;
    const Ref<pplastate>& state = copy->pstCreateIf();
    state->volumeval = 0.7;
    state->defaultpre = QStringLiteral("clp_");
    // The copy, which goes into the composition, takes the separate record:
    // this entry stays in its list with the song the library and the other
    // lists share.
    copy->oso = separate;
    return copy;
}
