#include "ui/main/mawpopupchoice.h"

#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"

namespace mawmenus {

bool interf_MenuSelection_popup(const platform::Ref<DMenu>& menu)
{
    if (!menu || !menu->popperra)
        return false;
    menu->popperra->listn(menu->SelectedItem());
    return true;
}

} // namespace mawmenus
