// The host canvas's operations that the drawn menus and the drawn pointer
// give their behaviour: for now they keep what they are given and draw
// nothing.
#include "ui/kit/host/pgui.h"

#include "ui/kit/controls/sc.h"

using platform::Ref;

void pgui::CallMainMenuSelection(const Ref<DMenu>& menu, const QString& text) { MainMenuSelection(menu, text); }
void pgui::CallShortcutMainMenuSelection(const QString&) {}

void pgui::menuaccess(const QString&) {}
void pgui::menuaccess(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}
void pgui::menuaccessdisp() {}

void pgui::ShowMenu(const Ref<DMenu>& menu, std::int64_t, std::int64_t) { shownMenu = menu; }

void pgui::ShowMenu(const Ref<DMenu>& menu, const Ref<sc>& control)
{
    shownMenu = menu;
    shownMenuAt = control;
}

void pgui::StopMenu() { CurrentMenu = nullptr; }
void pgui::uimousealtaccess() {}
