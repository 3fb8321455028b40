/*
 * Refills the sources panel's two pop-ups from the library catalogue and passes the iTunes setting
 * on to the playlist list and its button. Refreshing the libraries also refreshes the top folders,
 * because those belong to the current library.
 */
#include "ui/library/sourcescontainer.h"

#include "base/globals/globalsettings.h"
#include "model/lists/plitli.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"

void SourcesContainer::RefreshLibs()
{
    ++libsRefreshes;
    if (libpopup) {
        libpopup->DeleteAllRows(true);
        // A null library still gets a blank row, so row numbers stay equal to catalogue indices,
        // which the selection below relies on.
        for (const platform::Ref<plitLibrary>& library : tabmodule::libraries())
            libpopup->AddRow(library && library->library ? library->library->Name() : QString(), true);
        libpopup->listn(std::int64_t(tabmodule::curlib));
        libpopup->Refresh();
    }
    Refreshtopfolders();
}

void SourcesContainer::Refreshtopfolders()
{
    // Counted before the check, so calls without a pop-up count too.
    ++topfoldersRefreshes;
    if (!topfolderpop)
        return;
    const platform::Ref<topfolderscontainer> folders = tabmodule::curlibp()->topfolders;
    if (const platform::Ref<sourcesext>& sources = mawra::sourcesextp) {
        const std::int64_t last = folders->item.size() - 1;
        // With four entries the last index is 3: a current 5 or 2 becomes 0, while 3 stays.
        if (sources->currenttopfolder > last || sources->currenttopfolder == 2)
            sources->currenttopfolder = 0;
    }
    topfolderpop->DeleteAllRows(true);
    for (const platform::Ref<topfolder>& folder : folders->item)
        topfolderpop->AddRow(folder ? folder->name : QString(), true);
    topfolderpop->Refresh();
}

void sourcespanel::SourceListChanged()
{
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
    const platform::Ref<SourcesContainer>& panel = mawra::sourcesarea;
    if (panel && panel->iTunesButton) {
        panel->iTunesButton->Toggle(Globals::ShowiTunesPlaylistsValue);
        panel->iTunesButton->Refresh();
    }
}
