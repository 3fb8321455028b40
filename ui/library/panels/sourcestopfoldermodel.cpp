// The top-folder model's answers to the sources panel's top-folder menu, as
// far as the program has them: the names come from the caller, since the
// name-entry dialog does not exist yet.
#include "ui/library/sourcesext.h"

#include "platform/text.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/sourcescontainer.h"
#include "ui/library/tabmodule.h"
#include "ui/library/topfolders.h"

using platform::Ref;

namespace {

void refreshPanel()
{
    if (mawra::sourcesarea)
        mawra::sourcesarea->Refreshtopfolders();
}

// The current top folder when it is one of the user's, else nothing.
Ref<topfolder> currentUserFolder(std::int64_t current)
{
    const Ref<topfolderscontainer> folders = tabmodule::curlibp()->topfolders;
    if (current < 0 || current >= folders->item.size())
        return nullptr;
    const Ref<topfolder>& folder = folders->item[qsizetype(current)];
    return folder && !folder->programtype() ? folder : nullptr;
}

} // namespace

Ref<topfolderscontainer> sourcesext::topfolders() const { return tabmodule::curlibp()->topfolders; }

void sourcesext::abouttoshowmenu_setsomedisabled(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const bool own = !currentUserFolder(currenttopfolder);
    for (const Ref<DMenuitem>& item : menu->Items)
        if (item && (platform::TextEquals(item->text, QStringLiteral("Rename")) ||
                     platform::TextEquals(item->text, QStringLiteral("Delete Top Folder"))))
            item->Disabled = own;
}

void sourcesext::newtopfolder() { ++nameRequests; }

void sourcesext::renametopfolder()
{
    if (currentUserFolder(currenttopfolder))
        ++nameRequests;
}

void sourcesext::removecurrenttopfolder()
{
    if (!currentUserFolder(currenttopfolder))
        return;
    topfolders()->item.removeAt(qsizetype(currenttopfolder));
    setcurrenttopfolder(currenttopfolder - 1);
    if (currenttopfolder == 2)
        currenttopfolder = 1;
    refreshPanel();
}

void sourcesext::newtopfolder_gotname(const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    const Ref<topfolderscontainer> folders = topfolders();
    folders->item.append(platform::New<topfolder>(name, 0));
    currenttopfolder = folders->item.size() - 1;
    refreshPanel();
}

void sourcesext::renametopfolder_gotname(const QString& name)
{
    const Ref<topfolder> folder = currentUserFolder(currenttopfolder);
    if (!folder || name.trimmed().isEmpty())
        return;
    folder->name = name;
    refreshPanel();
}
