// The window's one focus record and how it moves (a control's own request,
// a press, window code, Tab), the bookkeeping of a press, a button pressed
// by its position, and the start of an internal drag with its drop target.
#include "ui/kit/host/pgui.h"

#include "platform/exceptions.h"
#include "platform/gui/cursor.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/skin/dragpicture.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plistersuper.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/library/filebrowserstate.h"
#include "ui/kit/windows/mainwindowview.h"

#include <QWidget>

#include <algorithm>

using platform::Ref;

namespace {

// The song list that a focused control stands for: a list holder's hosted
// song list, or that hosted list itself; none for any other control.
Ref<songListsc> songListOf(const Ref<sc>& control)
{
    if (const auto holder = std::dynamic_pointer_cast<plistertsyd>(control.shared()))
        return holder->hostedSongList();
    if (const auto list = std::dynamic_pointer_cast<plisterSuper>(control.shared()))
        if (const Ref<plistertsyd> holder = list->owner.Get(); holder && holder->Item.shared() == list)
            return holder->hostedSongList();
    return nullptr;
}

} // namespace

void pgui::SetFocusedControl(const Ref<sc>& control)
{
    if (control && !control->s_AcceptFocus)
        return;
    // A control that takes the focus hands the record over itself (through
    // ClearOtherFocus), so the one that had it loses it there, once.
    if (control && control != FocusedControlp && !control->HasFocus)
        control->SetFocus();
    ClearOtherFocus(control);
}

void pgui::SetFocusUp(const Ref<sc>& control) { SetFocusedControl(control); }

// Every move of the focus ends here: the control that had it loses it and is
// redrawn, and the record and the focused song list follow the new one.
void pgui::ClearOtherFocus(const Ref<sc>& control)
{
    if (const Ref<sc> previous = FocusedControlp; previous && previous != control) {
        previous->LoseFocus();
        previous->Draw(nullptr, false, false);
    }
    FocusedControlp = control;
    songlist = songListOf(control);
}

void pgui::Removefocus() { Removefocus(0); }

bool pgui::Removefocus(std::int64_t mode)
{
    const Ref<sc> focused = FocusedControlp;
    if (mode == 1 && platform::IsA<editfieldsc>(focused) && !FileBrowserModule::capskeyand())
        return false;
    if (focused)
        focused->removeFocus();
    return true;
}

bool pgui::HandleTab(bool)
{
    if (!accepttabs)
        return false;
    const Ref<sc> focused = FocusedControlp;
    auto qualifies = [](const Ref<sc>& c) { return c->s_AcceptFocus && !c->s_disabledget; };
    bool met = false;
    for (const Ref<sc>& control : Controls) {
        if (!met) {
            met = focused && control == focused;
            continue;
        }
        if (qualifies(control)) {
            SetFocusedControl(control);
            return false;
        }
    }
    if (!met)
        return false;
    for (const Ref<sc>& control : Controls) {
        if (qualifies(control)) {
            SetFocusedControl(control);
            break;
        }
    }
    return false;
}

void pgui::DMouseDownReturn(bool taken) { mousedownvp = taken; }

void pgui::DmouseUpReturn()
{
    mousedownvp = false;
    if (refreshUIOnMouseUp > 0) {
        const bool first = refreshUIOnMouseUp == 1;
        refreshUIOnMouseUp = 0;
        Globals::mainView().UpdUI(first);
    }
}

void pgui::StartDrag(const Ref<InternalDragItem>& item, std::int64_t x, std::int64_t y)
{
    if (!item)
        platform::throwMissingObject();
    CurrentDragItem = item;
    if (item->NoPocture)
        return;
    OverStart(ProGrophics::CreateDragPocture(item, item->UseAlternativePocture), x + smsc_x + item->BaseX,
              y + smsc_y + item->BaseY, true, false, 0);
    UsingAlternativePocture = item->UseAlternativePocture;
}

void pgui::SetCurrentDragTarget(const Ref<sc>& control, std::int64_t x, std::int64_t y)
{
    const Ref<InternalDragItem> item = CurrentDragItem;
    const Ref<sc> current = CurrentDragTarget;
    if (current && current != control)
        current->DragExitAction(x, y, item);
    if (!control) {
        CurrentDragTarget = nullptr;
    } else if (control == current) {
        control->DragOverAction(x, y, item);
    } else {
        control->DragEnterAction(x, y, item);
        CurrentDragTarget = control;
    }
}

void pgui::Event_DUseDragItem(const Ref<InternalDragItem>& item) { CurrentDragItem = item; }

void pgui::pressBtn(std::int64_t index)
{
    if (!Constructed)
        return;
    std::vector<Ref<sc>> buttons;
    for (const Ref<sc>& c : Controls)
        if (c->s_Visibleget() && (platform::IsA<fourmodebuttonRA>(c) || platform::IsA<genbutsc>(c)))
            buttons.push_back(c);
    std::stable_sort(buttons.begin(), buttons.end(), [](const Ref<sc>& a, const Ref<sc>& b) { return a->lef < b->lef; });
    if (index < 0 || index >= std::int64_t(buttons.size()))
        return;
    const Ref<sc>& button = buttons[std::size_t(index)];
    if (auto four = std::dynamic_pointer_cast<fourmodebuttonRA>(button.shared()))
        four->press();
    else if (auto standard = std::dynamic_pointer_cast<genbutsc>(button.shared()))
        standard->press();
}

void pgui::ButtonPressed(const QString& name) { buttonpressede(name); }

bool pgui::CommandClick() const { return LastModifierkey == 1; }

void pgui::MouseCursor(const QString& controlName, platform::cursor::Shape cursor)
{
    MouseCursorOwner = controlName;
    if (QWidget* view = canvasIfMade())
        platform::cursor::Set(*view, cursor);
}
