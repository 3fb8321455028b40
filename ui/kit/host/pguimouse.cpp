// The host canvas's mouse handling: which control takes a press (the first
// visible, enabled control of the current group in Controls order whose
// rectangle, edges included, holds the point), the capture of that press for
// its drags and its release, the hover of a free pointer, the internal drag
// with its floating picture and drop target, and the wheel.
#include "ui/kit/host/pgui.h"

#include "base/globals/globalobjects.h"
#include "app/system/sleeptest.h"
#include "platform/clock.h"
#include "platform/gui/keystate.h"
#include "platform/numbers.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/controls/localpoint.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/dragpicture.h"
#include "ui/kit/skin/progrophics.h"

#include <QWidget>

using platform::Ref;

namespace {

// The size of the corner left to the window's own resizing.
constexpr std::int64_t resizeCorner = 16;

// Null for a null control as well as for one that is no container.
Ref<scContainer> asContainer(const Ref<sc>& control)
{
    return Ref<scContainer>(std::dynamic_pointer_cast<scContainer>(control.shared()));
}

} // namespace

// Offers a press in turn to the window, to the controls and to the window again, and records who
// took it, because drags and the release follow that record rather than the pointer. The result
// tells whether the press was taken.
bool pgui::Event_DMouseDown(std::int64_t x, std::int64_t y)
{
    // The window can refuse a press here before any state has changed.
    if (mousedownfalse(x, y))
        return false;
    isdownb = true;
    latx = x;
    laty = y;
    // A box shown with mode 2 uses up the press that dismisses it.
    if (overmodeflag == 2 && OverPocture) {
        OverStop(false);
        overmodeflag = 0;
        return false;
    }
    // A new press drops any drag item left from before; an action further down may set a new one.
    CurrentDragItem = nullptr;
    if (sleeptest1 == 1)
        Globals::sleepTest(2);
    if (QWidget* view = canvasIfMade())
        view->setFocus(Qt::MouseFocusReason);
    mousedownvp = false;
    LockDrawing = false;
    if (!Constructed) {
        DMouseDownReturn(false);
        return false;
    }
    NoMouseControl = false;
    // On a canvas of 800 by 600 this is the area beyond 784 and 584, where both conditions must
    // hold.
    if (!withoutresizeelement && lefS(x) > width() - resizeCorner && TopS(y) > height() - resizeCorner)
        return false;
    // While a menu is open the window is not asked first. If it takes the press, NoMouseControl
    // sends the following drags and the release to it alone.
    if (!CurrentMenu && MouseDown(x, y)) {
        NoMouseControl = true;
        DMouseDownReturn(true);
        return true;
    }
    menuonly = false;
    if (!CurrentHelpTag.isEmpty()) {
        OverStop(false);
        CurrentHelpTag.clear();
    }
    bool taken = false;
    // With a menu already open no control sees the press.
    if (!CurrentMenu) {
        dragcontrol = nullptr;
        if (Controls.empty()) {
            DMouseDownReturn(false);
            return false;
        }
        Ref<sc> hit;
        for (const Ref<sc>& control : Controls) {
            if (!control->s_Visibleget() || control->s_disabledget)
                continue;
            // Group -1 belongs to all groups.
            if (control->group != -1 && control->group != Currentgroup())
                continue;
            if (holds(*control, x, y)) {
                // The hit is only noted here; its action runs after the loop, where it may change
                // Controls without disturbing the iteration.
                hit = control;
                break;
            }
        }
        if (hit) {
            // Set before the action runs, so that the control is already the captured one if its
            // action starts a drag or opens a menu.
            dragcontrol = hit;
            taken = hit->MouseDownAction(x - hit->lefout(), y - hit->toppout());
            Ref<sc> focus = hit;
            // A container passes the focus on to the inner control that captured the press, which
            // is known only after the container's action.
            if (const Ref<scContainer> container = asContainer(hit); container && container->dragcontrol)
                focus = container->dragcontrol;
            SetFocusedControl(focus);
        }
    }
    // Tested again because the control's action may just have opened a menu. When no control took
    // the press, menuonly keeps the release from reaching dragcontrol; mousedownv stops the menu
    // from being treated as hovered while the button is down.
    if (CurrentMenu) {
        mousedownv = true;
        if (!taken)
            menuonly = true;
        DMouseDownReturn(true);
        return true;
    }
    if (taken)
        DMouseDownReturn(true);
    else
        mousedown_nocontrolsclicked();
    // The window gets a last chance to claim the press, even one that a control has refused.
    if (mousedownps(x, y))
        return true;
    return taken;
}

// Ends a press. With dropRelease set, the window, menu and control steps are skipped and only the
// drag item is dropped.
void pgui::Event_DMouseUp(std::int64_t x, std::int64_t y, bool dropRelease)
{
    isdownb = false;
    if (!Constructed)
        return;
    // A release may close the window that holds this host and the control
    // (the licence's "Agree" ends the start-up's question): both live to the
    // end of the release's handling.
    const std::shared_ptr<platform::Object> keepHost = weak_from_this().lock();
    if (!dropRelease) {
        if (NoMouseControl) {
            MouseUp(x, y);
            DmouseUpReturn();
            return;
        }
        // A release on the item highlighted when the menu was first drawn,
        // within the double-click time of opening, leaves the menu open (the
        // press that opened it); any other release chooses or cancels.
        if (const Ref<DMenu> menu = CurrentMenu) {
            // The platform sends no drags while the button is held still; a
            // menu that has not yet followed the pointer takes the release
            // point as that drag would have given it.
            if (menustartitem == -2)
                menuaccess(lefS(x), TopS(y), 0, 0);
            const bool startItem = menu->SelectedItem() == menustartitem &&
                                   platform::Ticks() - menuopenticks <= Globals::DoubleClickTime;
            if (!startItem)
                StopMenu(false, false);
        }
        mousedownv = false;
        if (menuonly) {
            DmouseUpReturn();
            return;
        }
        if (const Ref<sc> control = dragcontrol)
            control->MouseUpAction(x - control->lef, y - control->topp);
    }
    if (const Ref<InternalDragItem> item = CurrentDragItem) {
        OverStop(false);
        if (const Ref<sc> target = CurrentDragTarget)
            target->DropObjectAction(item);
        // The target hears of the drop first and of the drag's exit second. CurrentDragItem is
        // cleared only afterwards, because the exit action is passed the item.
        SetCurrentDragTarget(nullptr, 0, 0);
        CurrentDragItem = nullptr;
    }
    mousedownv = false;
    DmouseUpReturn();
}

// Passes a drag to the window or the captured control, then moves the drag item. With afterItem
// set, only the item is moved.
void pgui::Event_DMouseDrag(std::int64_t x, std::int64_t y, bool afterItem)
{
    if (!Constructed)
        return;
    latx = x;
    laty = y;
    if (!afterItem) {
        if (NoMouseControl) {
            MouseDrag(x, y);
            return;
        }
        if (CurrentMenu)
            menuaccess(lefS(x), TopS(y), 0, 0);
        // The control that took the press keeps getting the drags wherever the pointer goes; while
        // a menu is open only if it accepts them.
        if (const Ref<sc> control = dragcontrol) {
            if (CurrentMenu && !control->AcceptMouseActionsWhileOnMenu)
                return;
            const LocalPoint at = localPoint(x, y, control->lefout(), control->toppout(), control->isOnUIDevice);
            control->MouseDragAction(at.x, at.y);
        }
        if (CurrentMenu)
            return;
    }
    // Tested after the control's action, so a drag that the action starts is followed from this
    // same event.
    if (!CurrentDragItem)
        return;
    Ref<sc> source = dragcontrol;
    std::int64_t offsetX = 0;
    std::int64_t offsetY = 0;
    // Inner controls are placed relative to their container, so its offset is added: 20 inside a
    // container at 100 is compared as 120. A container that captured no inner control leaves no
    // source, and the pointer then counts as outside.
    if (const Ref<scContainer> container = asContainer(source)) {
        offsetX = container->lefout();
        offsetY = container->toppout();
        source = container->dragcontrol;
    }
    const bool inside = source && !CurrentDragItem->ShowPoctureAlways &&
                        holds(source->lefout() + offsetX, source->toppout() + offsetY, source->widout(),
                              source->heiout(), x, y);
    // Files from outside carry no picture of the program's to move, but their drop target is
    // tracked all the same.
    if (!CurrentDragItem->external)
        followDragPicture(inside, x, y);
    trackDropTarget(x, y, false);
}

// Repeats a drag at the given point; holding Shift suspends the repeat, except when the window
// itself took the press.
void pgui::Event_DMouseDragRepeat(std::int64_t x, std::int64_t y)
{
    if (!Constructed)
        return;
    if (NoMouseControl) {
        MouseDrag(x, y);
        return;
    }
    if (platform::KeyState::Shift())
        return;
    if (const Ref<sc> control = dragcontrol) {
        if (CurrentMenu && !control->AcceptMouseActionsWhileOnMenu)
            return;
        // Controls hear repeats only if they ask for them; the drag item is followed either way.
        if (control->AcceptRepeatMouseDrag) {
            const LocalPoint at = localPoint(x, y, control->lefout(), control->toppout(), control->isOnUIDevice);
            control->MouseDragAction(at.x, at.y);
        }
    }
    if (CurrentMenu || !CurrentDragItem)
        return;
    const Ref<sc> source = dragcontrol;
    const bool inside = source && !CurrentDragItem->ShowPoctureAlways &&
                        holds(source->lef, source->topp, source->wid, source->hei, lefS(x), TopS(y));
    followDragPicture(inside, x, y);
    trackDropTarget(x, y, true);
}

// UsingAlternativePocture records which picture is on screen, so a new one is made only when the
// kind changes and is otherwise just moved.
void pgui::followDragPicture(bool inside, std::int64_t x, std::int64_t y)
{
    const Ref<InternalDragItem> item = CurrentDragItem;
    const std::int64_t px = x + item->BaseX;
    const std::int64_t py = y + item->BaseY;
    if (inside && item->UseAlternativePocture) {
        if (!UsingAlternativePocture) {
            OverStop(false);
            OverStartsc(ProGrophics::CreateDragPocture(item, true), x, y, false, false, 0);
            UsingAlternativePocture = true;
        } else {
            OverDrawSc(px, py, false, false, false);
        }
    } else if (inside) {
        // Over its own source the picture stays off the screen.
        OverDrawSc(px, py, true, false, false);
    } else if (!item->UseAlternativePocture && UsingAlternativePocture) {
        // The normal picture returns only once the item no longer asks for the alternative one;
        // until then the alternative one follows the pointer outside the source too.
        OverStop(false);
        OverStartsc(ProGrophics::CreateDragPocture(item, false), x, y, false, false, 0);
        UsingAlternativePocture = false;
    } else {
        OverDrawSc(px, py, false, false, false);
    }
}

// The first accepting control under the point, in AcceptDropControls order, becomes the target,
// and the search ends there.
void pgui::trackDropTarget(std::int64_t x, std::int64_t y, bool repeat)
{
    for (const Ref<sc>& control : AcceptDropControls) {
        if (!control->s_Visibleget() || control->dragOverDisable)
            continue;
        if (repeat) {
            if (const Ref<scContainer> holder = control->parentcontainer(); holder && !holder->s_Visibleget())
                continue;
        }
        std::int64_t left = control->lefout();
        std::int64_t top = control->toppout();
        // Such a control's position is relative to its parent, so the parent's real position is
        // added.
        if (control->dragdropSub) {
            if (const Ref<scParent> holder = control->parentp()) {
                left += holder->RealLeft();
                top += holder->RealTop();
            }
        }
        // dragtopbot widens the zone upwards and downwards: a control at 100 with height 50 and a
        // dragtopbot of 10 accepts from 90 to 160.
        if (!holds(left, top - control->dragtopbot, control->widout(), control->heiout() + 2 * control->dragtopbot,
                   x, y))
            continue;
        if (control == CurrentDragTarget) {
            // The control stays the target even if it does not want repeats.
            if (repeat && !control->AcceptRepeatMouseDrag)
                return;
            const LocalPoint at = localPoint(x, y, left, top, control->isOnUIDevice);
            control->DragOverAction(at.x, at.y, CurrentDragItem);
        } else {
            SetCurrentDragTarget(control, x - control->lefout(), y - control->toppout());
        }
        return;
    }
    // Reached only when nothing accepts at this point, so a former target gets its exit.
    SetCurrentDragTarget(nullptr, x, y);
}

void pgui::Event_DMouseMove(std::int64_t x, std::int64_t y)
{
    latx = x;
    laty = y;
    if (!Constructed)
        return;
    mousemoveactive = true;
    // While the button is down, Event_DMouseDrag moves the highlight instead.
    const bool menuHover = CurrentMenu && !mousedownv;
    if (menuHover)
        menuaccess(lefS(x), TopS(y), 0, -100);
    else
        MouseMoveTicks = platform::Ticks();
    bool any = false;
    // A copy: an action may add or remove controls.
    const std::vector<Ref<sc>> controls = Controls;
    for (const Ref<sc>& control : controls) {
        // Unlike a press, a hover also reaches disabled controls and ignores groups.
        if (!control->s_Visibleget() || (menuHover && !control->AcceptMouseActionsWhileOnMenu))
            continue;
        if (!holds(*control, x, y))
            continue;
        any = true;
        if (LastMouseMoveControl && LastMouseMoveControl != control) {
            const Ref<sc> left = LastMouseMoveControl;
            // Cleared before the exit action, so that the action no longer finds its own control
            // recorded as hovered.
            LastMouseMoveControl = nullptr;
            left->MouseExitAction();
        }
        if (control != LastMouseMoveControl)
            control->MouseEnterAction();
        LastMouseMoveControl = control;
        control->MouseMoveAction(x - control->lefout(), y - control->toppout());
    }
    // The pointer has moved off all controls, so the last one still needs its exit.
    if (!controls.empty() && !any && LastMouseMoveControl) {
        const Ref<sc> left = LastMouseMoveControl;
        LastMouseMoveControl = nullptr;
        left->MouseExitAction();
    }
    if (!CurrentMenu)
        MouseMove(x, y);
    mousemoveactive = false;
}

void pgui::Event_DmouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaY, std::int64_t deltaX)
{
    if (!Constructed)
        return;
    // An open menu takes the wheel only when the last known pointer position is over it or its
    // overlay; otherwise the wheel goes on to the controls.
    if (const Ref<DMenu> menu = CurrentMenu) {
        const bool overOverlay = holds(OverLastX, OverLastY, OverLastWidth, OverLastHeight, latx, laty);
        const bool overMenu = holds(menu->left, menu->top, menu->width, menu->height, latx, laty);
        if (overOverlay || overMenu) {
            Timer(1, deltaY);
            // The rows may have moved under a resting pointer, so the highlight is worked out
            // again.
            menuaccess(lefS(latx), TopS(laty), 0, 0);
            return;
        }
    }
    // With a main container present, its page takes the place of the window's current group.
    const std::int64_t page = mainsccont ? mainsccont->containerPage : Currentgroup();
    // Copied because a wheel action may change the list.
    const std::vector<Ref<sc>> controls = MouseWheelControls;
    for (const Ref<sc>& control : controls) {
        if (!control->s_Visibleget() || control->s_disabledget)
            continue;
        if (control->group != -1 && control->group != page)
            continue;
        std::int64_t left = control->lefout();
        std::int64_t top = control->toppout();
        // Positions inside a container are relative to it, so its own offset is added before the
        // test.
        if (const Ref<scContainer> holder = control->parentcontainer()) {
            left += holder->lefout();
            top += holder->toppout();
        }
        if (!holds(left, top, control->widout(), control->heiout(), x, y))
            continue;
        const LocalPoint at = localPoint(x, y, left, top, !control->isContainer());
        // The loop goes on after a hit, so a container and a control inside it can both get the
        // same wheel step.
        control->MouseWheelAction(at.x, at.y, deltaX, deltaY);
    }
}
