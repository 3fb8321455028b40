// The top-folder model's requests for a name from the sources panel's
// top-folder menu: the name dialog opens over the main window at the
// sources panel's place, and its answer comes back through the panel as
// newtopfolder_gotname or renametopfolder_gotname.
#include "ui/library/sourcesext.h"

#include "ui/kit/dialogs/askforname.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/sourcescontainer.h"
#include "model/library/topfolders.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

namespace {

void askForName(const QString& preset, const QString& tag)
{
    const platform::Ref<SourcesContainer>& panel = mawra::sourcesarea;
    const windowm* window = panelhost::Host().Window();
    Module1::askforname_opts(window, preset, tag, panel, panel ? panel->left : 0, panel ? panel->top : 0);
}

} // namespace

void sourcesext::newtopfolder()
{
    ++nameRequests;
    askForName(QStringLiteral("New Top Folder"), QStringLiteral("newtopfolder"));
}

void sourcesext::renametopfolder()
{
    const platform::Ref<topfolder> current = Currenttopfolderp();
    if (!current || current->programtype())
        return;
    ++nameRequests;
    askForName(current->name, QStringLiteral("renametopfolder"));
}
