// How a container passes mouse, wheel and drag input to its children: the
// child under the pointer takes a press and keeps it for the drags and the
// release; the hover follows the pointer; what no child takes goes to the
// subclass's events. Hit rectangles include their right and bottom edges.
#include "ui/kit/controls/sccontainer.h"

#include "ui/kit/controls/localpoint.h"

#include "base/globals/globalobjects.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/kit/skinmanager/devplacementselection.h"

using platform::Ref;

bool scContainer::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    const std::int64_t now = platform::Ticks();
    // Two presses no further apart than DoubleClickTime make a double click. With lastclick at 0,
    // a third quick press does not count as another one when the handler has ended this press.
    if (now - lastclick <= Globals::DoubleClickTime) {
        lastclick = 0;
        if (DoubleClicke(x, y))
            return false;
    }
    // The answer is not used: the handler hears of the press before any child does, but cannot
    // stop it.
    mousedownpre(x, y);
    mousedownmode = 0;
    // Forgets the child of the previous press, so that a press on empty ground does not send its
    // drags there.
    dragcontrol = nullptr;
    lastclick = platform::Ticks();
    if (Controls.empty())
        return false;
    // The first match in list order takes the press, even where a later child covers the same
    // point.
    for (const Ref<sc>& child : Controls) {
        if (!child->s_Visibleget())
            continue;
        if (containerPage != -1 && !child->isOnContainerPage(containerPage))
            continue;
        if (!holds(*child, x, y) || Dontacceptgroupm(child))
            continue;
        // Set before the child is told, so drags and the release go to this child whatever it
        // answers.
        dragcontrol = child;
        return child->MouseDownAction(unzoomed(x - child->lefout()), unzoomed(y - child->toppout()));
    }
    // Mode 1 marks the press as the container's own: drags then go to mousedrag, and the release
    // ends in MouseUp without reaching a child.
    mousedownmode = 1;
    return mouseDown(x, y);
}

void scContainer::MouseDrag(std::int64_t x, std::int64_t y)
{
    // In the placement edit mode with the rubber band on, a drag over the
    // container selects its devices instead of reaching them.
    if (imageModul::devplacementmodevalid() && devplacementmod::devplacement_multiselect) {
        devplacementmod::devplacement_multiselect_x2 = x;
        devplacementmod::devplacement_multiselect_y2 = y;
        devplacementmod::multiselect(platform::Self(this));
        return;
    }
    if (!dragcontrol)
        mousedrag(x, y);
    if (mousedownmode == 1 || !dragcontrol)
        return;
    // There is no hit test here: the pressed child goes on getting drags after the pointer has
    // left its rectangle, so it must cope with points outside itself.
    const LocalPoint at = localPoint(x, y, dragcontrol->lefout(), dragcontrol->toppout(), isUIdevicev);
    dragcontrol->MouseDragAction(at.x, at.y);
}

void scContainer::MouseUp(std::int64_t x, std::int64_t y)
{
    if (mousedownmode == 1) {
        mousedownmode = 0;
        return;
    }
    if (!dragcontrol)
        return;
    // dragcontrol is left set after the release; the next MouseDown clears it.
    const LocalPoint at = localPoint(x, y, dragcontrol->lefout(), dragcontrol->toppout(), isUIdevicev);
    dragcontrol->MouseUpAction(at.x, at.y);
}

void scContainer::MouseMove(std::int64_t x, std::int64_t y)
{
    if (Controls.empty())
        return;
    bool found = false;
    for (const Ref<sc>& child : Controls) {
        if (!holds(*child, x, y))
            continue;
        // Set before the group test, so a pointer over a refused child leaves the present hover as
        // it is instead of ending it.
        found = true;
        if (Dontacceptgroupm(child))
            continue;
        if (child == mousemovecontrol) {
            const LocalPoint at = localPoint(x, y, child->lefout(), child->toppout(), isUIdevicev);
            child->MouseMoveAction(at.x, at.y);
        } else {
            // The old child hears its exit before the new one hears its enter. The move that
            // changes the hover brings no MouseMoveAction; that starts with the next move over the
            // same child.
            if (mousemovecontrol)
                mousemovecontrol->MouseExitAction();
            mousemovecontrol = child;
            child->MouseEnterAction();
        }
    }
    if (!found && mousemovecontrol) {
        // The field is emptied before the call, so code run by the exit handler already finds no
        // hovered child. The local reference keeps the child alive meanwhile.
        const Ref<sc> left = mousemovecontrol;
        mousemovecontrol = nullptr;
        left->MouseExitAction();
    }
    // Sent whether or not a child was hit, but not for a container without children, which has
    // returned above.
    mousemove(x, y);
}

void scContainer::MouseExit()
{
    if (const Ref<sc> left = mousemovecontrol) {
        mousemovecontrol = nullptr;
        left->MouseExitAction();
    }
    mouseExit();
}

bool scContainer::MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY)
{
    // Only children registered in MouseWheelControls are asked. A hidden or disabled one is passed
    // over, so another registered child under the same point can still take the wheel.
    for (const Ref<sc>& child : MouseWheelControls) {
        if (!child->s_Visibleget() || child->s_disabledget)
            continue;
        if (child->lef <= x && x <= child->lef + child->wid && child->topp <= y && y <= child->topp + child->hei)
            return child->MouseWheelAction(x - child->lef, y - child->topp, deltaX, deltaY);
    }
    return false;
}

bool scContainer::DragOver(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    // On a zoomed interface the subclass gets unzoomed points, so its drag handlers can compare
    // them with unzoomed positions.
    if (isUIdevicev)
        return DragOverc(unzoomed(x), unzoomed(y), item);
    return DragOverc(x, y, item);
}

void scContainer::DragEnter(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    if (isUIdevicev)
        DragEnterc(unzoomed(x), unzoomed(y), item);
    else
        DragEnterc(x, y, item);
}

void scContainer::DragExit(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    if (isUIdevicev)
        DragExitc(unzoomed(x), unzoomed(y), item);
    else
        DragExitc(x, y, item);
}

void scContainer::KeyInput(const QString& text)
{
    static const QString separator = QStringLiteral(": ");
    // The first separator splits the text: "box: a: b" gives the name "box" and the rest "a: b".
    // Without a separator the whole text is the name, and keyinpute gets an empty rest.
    const qsizetype at = text.indexOf(separator);
    const QString name = at < 0 ? text : text.left(at);
    if (name.compare(keyboard_name, Qt::CaseInsensitive) != 0)
        return;
    keyinpute(at < 0 ? QString() : text.mid(at + separator.size()));
}
