/*
 * Both functions resolve a key's request and pass it on: one straight to the main window's list
 * handler, the other by way of the list's selection to one of two preview loaders.
 */
#include "ui/main/keys/listkeys.h"

#include "base/values/keyshortcutcontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

namespace keybmod {

void listkeyb(const QString& name, const platform::Ref<KeyShortcutContainer>& record)
{
    if (Globals::mainWindow)
        Globals::mainWindow->MlistKeyb(name, record);
}

void functions_loadtrackprelisten(std::int64_t target, const platform::Ref<songListsc>& list)
{
    if (!list)
        return;
    const songListsc::Entries selected = list->Selectedplits();
    if (selected.empty())
        return;
    // entry refers into selected, so that local has to live until the loader has returned.
    const platform::Ref<plit>& entry = selected.front();
    switch (target) {
    case 3:
        maw::LoadTrackPreview(entry, true);
        break;
    case 4:
        maw::LoadTrackPreviewSub(entry, true);
        break;
    case 13:
        if (list == mawra::sublist)
            maw::LoadTrackPreviewSub(entry, true);
        else
            maw::LoadTrackPreview(entry, true);
        break;
    default:
        break;
    }
}

} // namespace keybmod
