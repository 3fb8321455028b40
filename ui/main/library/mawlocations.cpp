// The library panel's file-browser locations list, shown beside a
// file-browser folder listing.
#include "ui/main/maw.h"

#include "ui/kit/lists/plister.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/librarycontainer.h"
#include "model/lists/views/hdcontentmod.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

// Shows or hides the locations list as the library list enters or leaves a file-browser playlist,
// refilling it from mawLocations each time it appears.
void maw::LoadLocations()
{
    const Ref<plister> list = platform::Cast<plister>(mawra::locationslist);
    if (!list)
        return;
    list->DeleteAllRows(false);
    // Rows are added by count alone: three locations give three rows, and no text is passed here.
    list->AddRows(FileBrowserModule::mawLocations.size());
    list->listn(false, -1);
    list->Draw(-1);
}

void maw::Updatelocations()
{
    const Ref<LibraryContainer>& panel = mawra::libraryarea;
    const Ref<songListsc>& tracks = mawra::tlist;
    if (!panel || !tracks || !tracks->Current)
        return;
    const bool fileBrowser = hdcontentmod::browserKeysfbList(tracks->Current->playlist);
    // Going from one browser folder to another stops here, so the list is not refilled.
    if (fileBrowser == panel->ShowFileBrowser)
        return;
    panel->ShowFileBrowser = fileBrowser;
    if (fileBrowser)
        LoadLocations();
    UpdUI(false, 0, 0);
}
