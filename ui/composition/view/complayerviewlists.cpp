// List entries opened as tracks of the editor's document, and the view's
// refreshes: its five lists, the folder and storage lists shown or hidden,
// and its background picture with the control labels.
#include "ui/composition/view/complayerview.h"

#include "ui/composition/complayerlistsc.h"
#include "ui/kit/controls/controllabelstobackground.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/values/displays/digiteditsc.h"

using platform::New;
using platform::Ref;

// The entries are copied and collected first, then handed over in one addLayers call, so the
// document receives duplicates and not the caller's objects. Null entries are skipped; if none
// remain, addLayers still runs with an empty vector.
void complayerview::OpenFile(const std::vector<Ref<plit>>& entries)
{
    if (!clp)
        return;
    std::vector<Ref<plit>> copies;
    for (const Ref<plit>& entry : entries)
        if (entry)
            copies.push_back(entry->CompDupl());
    clp->addLayers(copies);
}

void complayerview::OpenFile(const Ref<plit>& entry)
{
    if (entry && clp)
        clp->addLayers({entry->CompDupl()});
}

// The numbers agree with renameAnswer and the "list menu" names: 0 parts, 1 layers, 2 storage, 3
// storage layers, 4 folders.
Ref<compLayerList> complayerview::listbyindex(std::int64_t index) const
{
    switch (index) {
    case 0: return partlist;
    case 1: return filelist;
    case 2: return storageList;
    case 3: return storageLayerList;
    case 4: return foldlist;
    default: return nullptr;
    }
}

Ref<compLayerListsc> complayerview::listviewbyindex(std::int64_t index) const
{
    // The range test has to come before the cast, since a negative index turned into size_t would
    // become a huge subscript.
    return index >= 0 && index <= 4 ? listviews[std::size_t(index)] : nullptr;
}

void complayerview::lenpDrawN()
{
    if (lenp)
        lenp->Draw(nullptr, false, false);
    if (lenprevp)
        lenprevp->Draw(nullptr, false, false);
}

void complayerview::updateLists()
{
    for (const Ref<compLayerList>& list : {foldlist, partlist, filelist, storageList, storageLayerList})
        if (list)
            list->Update(0);
}

void complayerview::updFolders()
{
    // Without a document the folder list and its scroll bar are hidden, just as when showFolders
    // is not 1.
    const bool folders = clp && clp->showFolders == 1;
    if (foldlistview)
        foldlistview->s_visibleT(folders);
    if (foldlistscroll)
        foldlistscroll->s_visibleT(folders);
    for (const Ref<sc>& shown : {Ref<sc>(storageListView), Ref<sc>(storageListScroll),
                                 Ref<sc>(storageLayerListView), Ref<sc>(storageLayerListScroll)})
        if (shown)
            shown->s_visibleT(true);
    Draw(nullptr, false, false);
}

void complayerview::BackgroundRefresh(bool reset)
{
    const std::size_t slot = clp && clp->morecontrols[0] == 1 ? 1 : 0;
    // After the view has grown, controls starting in the new strip are marked dirty. With
    // previoushei 400 and hei 500, a control at topp 400 is marked and one at 399 is not.
    if (previoushei < hei)
        for (const Ref<sc>& control : Controls)
            if (control->topp >= previoushei)
                control->setDirt();
    // Empties both cached pictures, not just the current slot's; the other one is rebuilt when its
    // slot is next used.
    if (reset)
        bds_Multiple = {};
    if (!bds_Multiple[slot]) {
        auto labels = New<controlLabelsToBackground>();
        labels->create(*this, true);
        // Leaving here keeps the slot empty, so the next refresh tries again.
        if (!labels->outp)
            return;
        bds_Multiple[slot] = New<giffext>(labels->outp);
    }
    BD(bds_Multiple[slot]);
}
