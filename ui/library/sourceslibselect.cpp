#include "ui/library/sourceslibselect.h"

#include "base/dialogs/messageboxes.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "base/globals/globalsettings.h"
#include "model/lists/plitli.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/sourcescontainer.h"
#include "model/library/tabmodule.h"
#include "ui/registry/mawra.h"

using platform::Ref;
using platform::Variant;

namespace {

const QString popupName = QStringLiteral("multiple libs");
const QString renameRequest = QStringLiteral("rename lib");

enum Command { NewLibrary, Rename, DeleteLibrary };

// The place of the chosen item among the commands, -1 for a library row:
// the commands are the items after the menu's last separator, the library
// rows all come before it.
std::int64_t commandOf(const DMenu& menu, std::int64_t chosen)
{
    for (std::int64_t i = menu.CoUNT() - 1; i >= 0; --i) {
        if (menu.Items[std::size_t(i)]->Separator)
            return chosen > i ? chosen - i - 1 : -1;
    }
    return -1;
}

} // namespace

const QStringList& sourcesLibSelect::Commands()
{
    static const QStringList commands{QStringLiteral("New Library"), QStringLiteral("Rename"),
                                      QStringLiteral("Delete Library")};
    return commands;
}

Variant sourcesLibSelect::interfacEvents(const QString& name, const Variant&, std::int64_t code, std::int64_t,
                                         const Ref<sc>&, bool, bool)
{
    if (!platform::TextEquals(name, popupName))
        return Variant();
    if (code == 0)
        return Variant(std::int64_t(tabmodule::curlib));
    if (code == 2 && libpop && libpop->themenu) {
        libpop->themenu->returnto(platform::Self(this));
        Showpopupmenu(libpop->menux + 20, libpop->menuy + 8, libpop->themenu);
    }
    return Variant();
}

void sourcesLibSelect::Showpopupmenu(std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    if (!menu || !libpop)
        return;
    // The selector is on no canvas: it finds the panel's through its event
    // parent.
    if (const Ref<pgui> canvas = parentPGUi())
        menu->Show(canvas, x + libpop->RealLeft(), y + libpop->RealTop());
}

void sourcesLibSelect::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const std::int64_t chosen = menu->SelectedItem();
    if (chosen < 0 || chosen >= menu->CoUNT())
        return;
    switch (commandOf(*menu, chosen)) {
    case -1:
        // Library rows come first, in catalogue order.
        tabmodule::curlibn(chosen);
        return;
    case NewLibrary:
        tabmodule::addLibrary();
        return;
    case Rename:
        Globals::AskForName(renameRequest, platform::Self(this), tabmodule::libraryPlaylist()->Name(), nullptr);
        return;
    case DeleteLibrary:
        deleteLibrary();
        return;
    default:
        return;
    }
}

void sourcesLibSelect::deleteLibrary()
{
    const Ref<plitLibrary>& library = tabmodule::curlibp();
    // An iTunes library whose use is switched off is an ordinary library
    // from now on.
    if (library->tmode == 1 && !Globals::useituneslibrary)
        library->tmode = 0;
    if (library->tmode == 1) {
        Globals::MessD(QStringLiteral("This lib cannot be deleted, unselect from preferences instead"), 0);
        return;
    }
    if (tabmodule::libraries().size() == 1)
        return;
    if (Globals::messAsker(QStringLiteral("Are you sure you want to delete this library?"), QString(), QString(),
                           QString(), 0) == 1)
        tabmodule::removeLibrary();
}

void sourcesLibSelect::actione(std::int64_t code, const Variant& request, const Variant& text, const Variant&,
                               const Variant&)
{
    if (code != 1 || !platform::TextEquals(request.StringValue(), renameRequest))
        return;
    // The name is taken as typed: the catalogue sorts by it and keeps the
    // library current.
    tabmodule::libraryPlaylist()->Name(text.StringValue());
    tabmodule::sortLibs();
    if (mawra::sourcesarea)
        mawra::sourcesarea->RefreshLibs();
}
