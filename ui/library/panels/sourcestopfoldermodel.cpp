// The top-folder model's requests for a name from the sources panel's
// top-folder menu: counted until the name-entry dialog exists, whose answer
// comes back through the panel as newtopfolder_gotname or
// renametopfolder_gotname.
#include "ui/library/sourcesext.h"

#include "ui/library/topfolders.h"

void sourcesext::newtopfolder() { ++nameRequests; }

void sourcesext::renametopfolder()
{
    const platform::Ref<topfolder> current = Currenttopfolderp();
    if (current && !current->programtype())
        ++nameRequests;
}
