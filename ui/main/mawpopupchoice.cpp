#include "ui/main/mawpopupchoice.h"

#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"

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

} // namespace mawmenus
