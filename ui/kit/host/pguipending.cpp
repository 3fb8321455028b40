// The host canvas's operations that the menus, the info box, the window
// sizing, the standard buttons, the edit verbs and the effect units give
// their behaviour: for now they keep what they are given and draw nothing.
#include "ui/kit/host/pgui.h"

#include "platform/gui/cursor.h"
#include "ui/kit/controls/sc.h"

using platform::Ref;


std::int64_t pgui::AddEffects(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return 0; }
std::int64_t pgui::AddEffectUnit(const Ref<effe>&, std::int64_t, std::int64_t, const Ref<effe>&) { return 0; }
void pgui::AddThreeButtons() {}
void pgui::AddTwoButtons() {}
void pgui::AddWindBar() {}
void pgui::ButtonPressed(const QString& name) { buttonpressede(name); }
void pgui::CallFilePrint() {}
void pgui::CallFileSaveSelectedPlaylistToItunes(std::int64_t) {}
void pgui::CallMainMenuSelection(const Ref<DMenu>& menu, const QString& text) { MainMenuSelection(menu, text); }
void pgui::CallShortcutMainMenuSelection(const QString&) {}


bool pgui::CommandClick() const { return LastModifierkey == 1; }

void pgui::effectdisptoremoveclear() { effectdisptoremove.clear(); }
void pgui::menuaccess(const QString&) {}
void pgui::menuaccess(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}
void pgui::menuaccessdisp() {}
void pgui::menuEditSelectAll() {}

void pgui::MouseCursor(const QString& controlName, platform::cursor::Shape cursor)
{
    MouseCursorOwner = controlName;
    if (QWidget* view = canvasIfMade())
        platform::cursor::Set(*view, cursor);
}

void pgui::RemoveEffects() {}
void pgui::RemoveEffects_Arr(std::vector<Ref<effe>>&) {}





void pgui::ShowMenu(const Ref<DMenu>& menu, std::int64_t, std::int64_t) { shownMenu = menu; }

void pgui::ShowMenu(const Ref<DMenu>& menu, const Ref<sc>& control)
{
    shownMenu = menu;
    shownMenuAt = control;
}

void pgui::StopMenu() { CurrentMenu = nullptr; }
void pgui::pressBtn(const QString&) {}
void pgui::uimousealtaccess() {}
void pgui::Uidevice_Controls_visible_false() {}
void pgui::menupaste() {}
void pgui::menucopy() {}
