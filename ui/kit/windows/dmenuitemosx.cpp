#include "ui/kit/windows/dmenuitemosx.h"

#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/windows/mainwindowview.h"

DmenuItemOSX::DmenuItemOSX(const platform::Ref<DMenuitem>& drawn, const QString& name)
    : item(drawn), menuname(name)
{
}

bool DmenuItemOSX::Action()
{
    if (!item)
        return false;
    auto menu = platform::New<DMenu>();
    menu->name = menuname;
    menu->Items.push_back(item);
    menu->SelectedItem(0);

    platform::Window* front = Globals::fwindow(0);
    if (!front)
        return false;
    if (Globals::mainView().present() && Globals::mainView().window() == front) {
        Globals::mainView().Osxmenu(menu);
        return false;
    }
    // The recording review window is not a window of its own yet, so it
    // cannot be in front; every other skinned window takes the Edit verbs.
    if (auto* window = dynamic_cast<windowm*>(front))
        window->Menubarevent(menuname, item->text);
    return false;
}
