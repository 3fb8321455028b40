#include "ui/library/sourceslibselect.h"

#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/tabmodule.h"

using platform::Variant;

Variant sourcesLibSelect::interfacEvents(const QString& name, const Variant&, std::int64_t code, std::int64_t,
                                         const platform::Ref<sc>& sender, bool, bool)
{
    if (name != QStringLiteral("multiple libs"))
        return Variant();
    if (code == 0)
        return Variant(std::int64_t(tabmodule::curlib));
    if (code == 2 && sender && libpop && libpop->themenu) {
        libpop->themenu->returnto(platform::Self(this));
        // The selector is on no canvas: it finds the panel's through its
        // event parent.
        if (const platform::Ref<pgui> canvas = parentPGUi())
            libpop->themenu->Show(canvas, sender->RealLeft(), sender->RealTop());
    }
    return Variant();
}

void sourcesLibSelect::MenuSelectionev(const platform::Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const platform::Ref<DMenuitem> item = menu->SelectedDMenuitem();
    if (!item)
        return;
    const QString text = item->text;
    if (platform::TextEquals(text, QStringLiteral("New Library"))) {
        tabmodule::addLibrary();
        return;
    }
    // Renaming and deleting a library belong to the library database's
    // dialogs, which do not exist yet.
    if (platform::TextEquals(text, QStringLiteral("Rename")) ||
        platform::TextEquals(text, QStringLiteral("Delete Library")))
        return;
    tabmodule::curlibn(menu->SelectedItem());
}
