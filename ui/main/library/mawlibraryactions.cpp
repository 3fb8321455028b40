// The main window's actions started from the library panel: adding the
// library selection to the main playlist, and the helper buttons' requests.
#include "ui/main/maw.h"

#include "app/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "ui/library/tabs/tabclass.h"
#include "ui/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"
#include "ui/library/librarycontainer.h"

using platform::Ref;

void maw::AddFromLibraryToLivePlaylist(std::int64_t mode, std::int64_t, std::int64_t)
{
    const Ref<songListsc> library = mawra::tlist;
    const Ref<songListsc> live = mawra::sublist;
    if (!library || !live)
        return;
    const bool focused = library->HasFocus || (mawra::tlistview && mawra::tlistview->HasFocus);
    if (!focused || library->Selcount() <= 0)
        return;
    songListsc::Entries copies;
    for (std::int64_t row : library->SelectedRows())
        if (const Ref<plit> entry = library->plit(row))
            copies.push_back(entry->Duplicate(QString()));
    if (copies.empty())
        return;
    const std::int64_t at = mode == 1 ? 0 : live->ListCount();
    live->bInsertRows(at, copies, false, false, false, false);
}

void maw::CalculateSelectionBPM(bool all, const Ref<songListsc>& list)
{
    ++selectionBPMRequests;
    selectionBPMAll = all;
    selectionBPMList = list.get();
}

void maw::EditTags(bool) { ++editTagsRequests; }
