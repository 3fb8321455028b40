/*
 * Routes a choice in a drawn menu either to the pop-up button that owns the menu or to a handler
 * picked by the menu's name. In both functions true means the choice is taken, false that other
 * handling may try it.
 */
#include "ui/main/mawpopupchoice.h"

#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/mixer/applaunchmenu.h"

namespace mawmenus {

bool interf_MenuSelection_popup(const platform::Ref<DMenu>& menu)
{
    if (!menu)
        return false;
    const platform::Ref<PopupscRA> popup = menu->popperra.Get();
    if (!popup)
        return false;
    popup->listn(menu->SelectedItem());
    return true;
}

bool interf_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu)
{
    // A submenu's choice wins over its parent's, so name, extra object and selection all come from
    // the submenu.
    const platform::Ref<DMenu> chosen = submenu ? submenu : menu;
    if (!chosen)
        return false;
    const platform::Ref<platform::Object> held = chosen->extra.ObjectValue();
    // The extra object may be of another class or missing; the deck is then empty.
    const platform::Ref<ppla> deck = platform::IsA<ppla>(held) ? platform::Cast<ppla>(held) : nullptr;
    // Only this name ignores case; the two below must match exactly.
    if (chosen->name.compare(QLatin1String("applaunch"), Qt::CaseInsensitive) == 0) {
        prefmo::ApplaunchingSelect(chosen);
        return true;
    }
    if (chosen->name == QLatin1String("synctempo_menu")) {
        if (deck)
            playbackOptions::synctempoMenuDone(deck, chosen);
        // True even without a deck: the menu was recognised, so the choice goes no further.
        return true;
    }
    if (chosen->name == QLatin1String("synctempo_menu_SL")) {
        if (deck)
            playbackOptions::synctempoMenuSLDone(deck, chosen);
        return true;
    }
    return false;
}

} // namespace mawmenus
