#include "ui/library/sourcescontainer.h"

#include "ui/library/sourcesext.h"
#include "ui/library/tabmodule.h"
#include "ui/library/topfolders.h"
#include "ui/main/mawra.h"

void SourcesContainer::RefreshLibs()
{
    ++libsRefreshes;
    Refreshtopfolders();
}

void SourcesContainer::Refreshtopfolders()
{
    if (const platform::Ref<sourcesext>& sources = mawra::sourcesextp) {
        const std::int64_t last = tabmodule::curlibp()->topfolders->item.size() - 1;
        if (sources->currenttopfolder > last || sources->currenttopfolder == 2)
            sources->currenttopfolder = 0;
    }
    ++topfoldersRefreshes;
}
