/*
 * Builds the pop-up menu for effect chain presets in one pass over the Presets list, keeping those
 * of the chain kind. Form 0 fills three submenus side by side and hangs them under the menu
 * afterwards; form 1 puts the entries straight into the menu. Choices go to the control set
 * through returnto.
 */
#include "ui/effects/effpresetmenu.h"

#include "model/effects/effepres.h"
#include "model/effects/effpresetlist.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/menus/dmenu.h"

#include <array>

using platform::Ref;

namespace effm {

Ref<DMenu> effpresmenu(const Ref<sc>& control, std::int64_t form)
{
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("effChainpOpen");
    menu->returnto(control);
    menu->AddItem(QStringLiteral("Save"), QString());
    if (form == 1)
        menu->AddItem(QStringLiteral("-"), QString());
    if (Presets.empty())
        return menu;
    std::array<Ref<DMenu>, 3> subs;
    if (form == 0) {
        for (Ref<DMenu>& sub : subs) {
            sub = platform::New<DMenu>();
            sub->returnto(control);
        }
    }
    for (const Ref<effepres>& preset : Presets) {
        if (preset->ntype != effepres::kindChain)
            continue;
        if (form == 1) {
            menu->AddItem(QStringLiteral("Add ") + preset->nname, QString());
            // LastItem is the entry just added, so the tag has to be set before the next AddItem.
            menu->LastItem()->Tag = platform::Variant(preset);
        } else {
            for (const Ref<DMenu>& sub : subs) {
                sub->AddItem(preset->nname, QString());
                sub->LastItem()->Tag = platform::Variant(preset);
            }
        }
    }
    // Each preset goes into all three submenus, so the first one's count stands for the others.
    // Without a chain preset the menu stays at "Save" alone.
    if (form == 0 && subs[0]->CoUNT() > 0) {
        menu->AddItem(QStringLiteral("-"), QString());
        static const std::array<std::pair<const char*, const char*>, 3> heads{
            {{"rep", "Replace"}, {"ins", "Add to Top"}, {"add", "Add as Last"}}};
        for (std::size_t i = 0; i < subs.size(); ++i) {
            subs[i]->name = QString::fromLatin1(heads[i].first);
            menu->AddItem(QString::fromLatin1(heads[i].second), QString());
            menu->LastItem()->SubMenu = subs[i];
        }
    }
    return menu;
}

} // namespace effm
