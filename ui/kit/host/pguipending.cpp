// The host canvas's operations whose behaviour comes with the input routing,
// focus, menus, info box, window sizing, standard buttons, edit verbs,
// effect units and internal drags: for now they keep what they are given
// and draw nothing.
#include "ui/kit/host/pgui.h"

#include "platform/gui/cursor.h"
#include "ui/kit/controls/sc.h"

using platform::Ref;

bool pgui::Event_DMouseDown(std::int64_t, std::int64_t) { return false; }
void pgui::Event_DMouseDrag(std::int64_t, std::int64_t, bool) {}
void pgui::Event_DMouseDragRepeat(std::int64_t, std::int64_t) {}
void pgui::Event_DMouseMove(std::int64_t, std::int64_t) {}
void pgui::Event_DMouseUp(std::int64_t, std::int64_t, bool) {}
void pgui::Event_DUseDragItem(const Ref<InternalDragItem>& item) { CurrentDragItem = item; }
void pgui::Event_DropsObj(const Ref<platform::DragItem>&, std::int64_t) {}
bool pgui::Event_dragsOver(std::int64_t, std::int64_t, const Ref<platform::DragItem>&, std::int64_t) { return false; }
void pgui::Event_DmouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}
bool pgui::Event_KeyDown(const QString&) { return false; }
void pgui::Event_enablemenuitems() {}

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
void pgui::CheckWidthHeight() {}

void pgui::ClearOtherFocus(const Ref<sc>& control)
{
    const Ref<sc> previous = FocusedControlp;
    if (previous && previous != control)
        previous->LoseFocus();
    FocusedControlp = control;
}

bool pgui::CommandClick() const { return LastModifierkey == 1; }

void pgui::DisplayBox(const QString& text, std::int64_t textSize, std::int64_t ticks)
{
    DisplayBoxnm(text, textSize, ticks, nullptr, 0);
}

void pgui::DisplayBoxnm(const QString& text, std::int64_t textSize, std::int64_t ticks, const Ref<sc>& control,
                        std::int64_t mode)
{
    boxText = text;
    boxTextSize = textSize;
    boxTicks = ticks;
    boxControl = control;
    boxMode = mode;
}

void pgui::DisplayBoxUpd() {}
void pgui::DMouseDownReturn(bool taken) { mousedownvp = taken; }
void pgui::DmouseUpReturn() { mousedownvp = false; }
void pgui::effectdisptoremoveclear() { effectdisptoremove.clear(); }
bool pgui::HandleTab(bool) { return false; }
void pgui::menuaccess(const QString&) {}
void pgui::menuaccessdisp() {}
void pgui::menuEditSelectAll() {}

void pgui::MouseCursor(const QString& controlName, platform::cursor::Shape cursor)
{
    MouseCursorOwner = controlName;
    if (QWidget* view = canvasIfMade())
        platform::cursor::Set(*view, cursor);
}

void pgui::reducewhtoFit() {}
void pgui::RemoveEffects() {}
void pgui::RemoveEffects_Arr(std::vector<Ref<effe>>&) {}
void pgui::Removefocus() { Removefocus(0); }

bool pgui::Removefocus(std::int64_t)
{
    const Ref<sc> previous = FocusedControlp;
    FocusedControlp = nullptr;
    if (!previous)
        return false;
    previous->LoseFocus();
    return true;
}

void pgui::SetCurrentDragTarget(const Ref<sc>& control) { CurrentDragTarget = control; }
void pgui::SetFocusedControl(const Ref<sc>& control) { SetFocusUp(control); }

void pgui::SetFocusUp(const Ref<sc>& control)
{
    if (control && !control->s_AcceptFocus)
        return;
    if (const Ref<sc> previous = FocusedControlp; previous && previous != control)
        previous->LostFocusAction();
    FocusedControlp = control;
    if (control)
        control->SetFocus();
}

void pgui::SetHeight(std::int64_t) {}

void pgui::ShowMenu(const Ref<DMenu>& menu, std::int64_t, std::int64_t) { shownMenu = menu; }

void pgui::ShowMenu(const Ref<DMenu>& menu, const Ref<sc>& control)
{
    shownMenu = menu;
    shownMenuAt = control;
}

void pgui::StartDrag(const Ref<InternalDragItem>& item, std::int64_t, std::int64_t) { CurrentDragItem = item; }
void pgui::StopMenu() { CurrentMenu = nullptr; }
std::int64_t pgui::totalHeight() { return height(); }
void pgui::SetHeightBy(std::int64_t) {}
void pgui::pressBtn(const QString&) {}
void pgui::uimousealtaccess() {}
void pgui::Uidevice_Controls_visible_false() {}
void pgui::menupaste() {}
void pgui::menucopy() {}
