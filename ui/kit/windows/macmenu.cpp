#include "ui/kit/windows/macmenu.h"

const platform::Ref<MacMenu>& MacMenu::instance()
{
    static const platform::Ref<MacMenu> menu = platform::New<MacMenu>();
    return menu;
}
