/*
 * Feeds input to the event handlers along two paths, chosen by HandleMouseManually. On the direct
 * path the scroll offsets are added and the event is raised at once. On the other, mouse input
 * goes to the main view's HandleWinMouse, while keys and wheels go to Write, which queues mcont
 * records and calls ReadPoll to replay them. Records hold canvas pixels; the scroll offsets are
 * added at replay. isDown, downv and LastMouseDownTrue carry a press from one record to the next,
 * and Timed has to be called regularly for a held-back drag to arrive while the pointer rests.
 */
#include "ui/kit/host/mousedcanvas.h"

#include "app/appobject.h"
#include "ui/kit/host/drawnpointer.h"
#include "base/settings/prefmo.h"
#include "platform/clock.h"
#include "platform/gui/canvas.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/windows/mainwindowview.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

using platform::Ref;

namespace {

// In microseconds, so about 30 drags a second.
constexpr double dragDelay = 33333;

bool offMainThread()
{
    // Without an application object there is no thread to compare with, and the answer is false,
    // so ReadPoll goes on.
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() != application->thread();
}

} // namespace

bool MousedCanvas::isContextualClick()
{
    // The cast gives null both for a canvas not made yet and for another kind of widget; either
    // counts as no contextual click.
    auto* view = dynamic_cast<platform::Canvas*>(canvasIfMade());
    return view && view->IsContextualClick();
}

std::int64_t MousedCanvas::clickModifiers()
{
    auto* view = dynamic_cast<platform::Canvas*>(canvasIfMade());
    if (!view)
        return 0;
    std::int64_t mask = 0;
    // On macOS Qt reports the Command key as ControlModifier by default.
    if (view->ClickModifiers().testFlag(Qt::ControlModifier))
        mask |= 0x100;
    if (view->ClickModifiers().testFlag(Qt::ShiftModifier))
        mask |= 0x200;
    return mask;
}

void MousedCanvas::Event_mouseup(std::int64_t x, std::int64_t y) { mmouseup(x, y); }
void MousedCanvas::Event_mousemove(std::int64_t x, std::int64_t y) { mmousemove(x, y); }
void MousedCanvas::Event_mousedrag(std::int64_t x, std::int64_t y) { mmousedrag(x, y); }
bool MousedCanvas::Event_mousedown(std::int64_t x, std::int64_t y) { return mmousedown(x, y); }
bool MousedCanvas::Event_keydown(const QString& key) { return keydownm(key); }

void MousedCanvas::Event_dropobject(const Ref<platform::DragItem>& item, std::int64_t action)
{
    Event_DropsObj(item, action);
}

bool MousedCanvas::Event_dragover(std::int64_t x, std::int64_t y, const Ref<platform::DragItem>& item,
                                  std::int64_t action)
{
    // Shifted before the scroll offsets are added, because uimouser clamps at 0 in canvas pixels.
    if (uimouseset == 1 && app().frontMostt())
        prefmo::uimouser(x, y);
    return Event_dragsOver(lefSI(x), TopSI(y), item, action);
}

bool MousedCanvas::keydownm(const QString& key)
{
    if (!HandleMouseManually)
        return Event_KeyDown(key);
    // The result of Event_KeyDown is not available on this path, so the caller gets false whatever
    // the key does.
    Write(0, 0, 0, false, false, 0, true, key, 0, nullptr, 0);
    return false;
}

void MousedCanvas::Event_mouseWheel(std::int64_t x, std::int64_t y, std::int64_t vertical, std::int64_t horizontal)
{
    mousewheeln(lefSI(x), TopSI(y), vertical, horizontal);
}

bool MousedCanvas::mousewheeln(std::int64_t x, std::int64_t y, std::int64_t vertical, std::int64_t horizontal)
{
    if (prefmo::reversemousewheeldirection) {
        vertical = -vertical;
        horizontal = -horizontal;
    }
    // x and y arrive here as content positions. The event takes them as they are, but Write
    // expects canvas pixels, so lefS and TopS remove the scroll offsets and ReadPoll adds those in
    // force at replay.
    if (!HandleMouseManually)
        Event_DmouseWheel(x, y, vertical, horizontal);
    else
        Write(0, lefS(x), TopS(y), false, true, vertical, false, QString(), 0, nullptr, horizontal);
    return false;
}

bool MousedCanvas::mmousedown(std::int64_t x, std::int64_t y)
{
    if (!HandleMouseManually) {
        LastWasRightClick = isContextualClick();
        return Event_DMouseDown(lefSI(x), TopSI(y));
    }
    // Set even when the main window is not in front, so mmousemove stays quiet until mmouseup
    // clears it.
    wisdown = true;
    if (!Globals::mainWindowInFront())
        return false;
    Globals::mainView().HandleWinMouse(x, y, 1, isContextualClick(), clickModifiers());
    return true;
}

void MousedCanvas::mmousedrag(std::int64_t x, std::int64_t y)
{
    if (!HandleMouseManually) {
        Event_DMouseDrag(lefSI(x), TopSI(y), false);
        return;
    }
    if (Globals::mainView().present())
        Globals::mainView().HandleWinMouse(x, y, 3, false, 0);
}

void MousedCanvas::mmousemove(std::int64_t x, std::int64_t y)
{
    if (!HandleMouseManually) {
        Event_DMouseMove(lefSI(x), TopSI(y));
        return;
    }
    if (wisdown)
        return;
    if (Globals::mainWindowInFront() && !app().AppLostFocus)
        Globals::mainView().HandleWinMouse(x, y, 0, false, 0);
}

void MousedCanvas::mmouseup(std::int64_t x, std::int64_t y)
{
    if (!HandleMouseManually) {
        Event_DMouseUp(lefSI(x), TopSI(y), false);
        return;
    }
    wisdown = false;
    if (Globals::mainView().present())
        Globals::mainView().HandleWinMouse(x, y, 2, false, 0);
}

// Sorts the input in a fixed order: item, key, wheel, then kind, so kind has no effect on a key or
// a wheel. A kind outside 0 to 3 leaves action at -1 and is not queued.
void MousedCanvas::Write(std::int64_t kind, std::int64_t x, std::int64_t y, bool right, bool wheel,
                         std::int64_t delta, bool isKey, const QString& key, std::int64_t modifiers,
                         const Ref<InternalDragItem>& item, std::int64_t deltax)
{
    mcont record;
    // Done before the comparisons below, so lastx and lasty hold shifted positions. Positions of
    // drag items are not shifted.
    if (uimouseset == 1 && !item)
        prefmo::uimouser(x, y);
    if (item) {
        if (kind == 1) {
            record.action = 6;
            record.x = x;
            record.y = y;
            lastdragitemx = x;
            lastdragitemy = y;
        } else {
            // A kind other than 1 is a drop. It lands where the item was last dragged, and the x
            // and y passed in are ignored.
            record.action = 7;
            record.x = lastdragitemx;
            record.y = lastdragitemy;
        }
        record.key = key;
        record.dragitem = item;
    } else if (isKey) {
        record.action = 5;
        record.key = key;
    } else if (wheel) {
        record.action = 4;
        record.x = x;
        record.y = y;
        record.delta = delta;
        record.deltax = deltax;
    } else if (kind == 1) {
        record.action = 0;
        record.x = x;
        record.y = y;
        record.right = right;
        // Command wins over Shift: a mask of 0x300 gives 1.
        record.modifierkey = (modifiers & 0x100) ? 1 : (modifiers & 0x200) ? 2 : 0;
        lastx = x;
        lasty = y;
    } else if (kind == 2) {
        record.action = 2;
        record.x = x;
        record.y = y;
    } else if (kind == 3) {
        // A drag that has not moved adds no record, but ReadPoll still runs, and with an empty
        // queue that call can repeat the held press.
        if (x == lastx && y == lasty) {
            ReadPoll();
            return;
        }
        record.action = 1;
        record.x = x;
        record.y = y;
        lastx = x;
        lasty = y;
    } else if (kind == 0) {
        // lastx and lasty are shared with presses and drags, so a move to the spot of the last
        // press is dropped too.
        if (x == lastx && y == lasty)
            return;
        record.action = 3;
        record.x = x;
        record.y = y;
        last_mousemove_x = x;
        last_mousemove_y = y;
        lastx = x;
        lasty = y;
    }
    if (record.action == -1)
        return;
    Actionbuffer.push_back(record);
    ReadPoll();
}

void MousedCanvas::Writen(QWidget* source, std::int64_t kind, std::int64_t x, std::int64_t y, bool right, bool wheel,
                          std::int64_t delta, bool isKey, const QString& key, std::int64_t modifiers,
                          const Ref<InternalDragItem>& item, std::int64_t deltax)
{
    // A canvas that is itself the top-level widget counts as having no window. Without a source, x
    // and y are passed on unchanged.
    QWidget* view = canvasIfMade();
    QWidget* own = view ? view->window() : nullptr;
    if (!own || own == view)
        return;
    // The same point of the screen, in this canvas's pixels: neither a title
    // bar nor the canvas's place in its window may shift it.
    if (source) {
        const QPoint at = view->mapFromGlobal(source->mapToGlobal(QPoint(int(x), int(y))));
        x = at.x();
        y = at.y();
    }
    Write(kind, x, y, right, wheel, delta, isKey, key, modifiers, item, deltax);
}

void MousedCanvas::ReadPoll()
{
    if (Actionbuffer.empty()) {
        // A taken press repeats at the last recorded position. The fixed dragDelay sets the pace
        // here, not the slowness of the dragged control.
        if (LastMouseDownTrue && platform::Microseconds() - Lastmics >= dragDelay) {
            Lastmics = platform::Microseconds();
            Event_DMouseDragRepeat(lefSI(lastx), TopSI(lasty));
        }
        return;
    }
    // The records stay queued until a later call on the main thread replays them.
    if (offMainThread())
        return;
    while (!Actionbuffer.empty()) {
        // Copied and removed before a handler runs, so a handler that leads back into ReadPoll
        // goes on with the next record instead of repeating this one.
        const mcont record = Actionbuffer.front();
        Actionbuffer.pop_front();
        const std::int64_t u = record.x + smsc_x;
        const std::int64_t v = record.y + smsc_y;
        // A key record carries no position. Its x and y are 0, and a move raised for it would jump
        // to the canvas's top-left corner.
        if (record.action != 5)
            Event_DMouseMove(u, v);
        const double delay = Dragdelayget();
        // Looked up after the move handler, which could have changed the queue.
        const bool nextSame = !Actionbuffer.empty() && Actionbuffer.front().action == record.action;
        switch (record.action) {
        case 0:
            // While a press is held, another is not delivered. With tickst at 1000, a press at
            // tick 1120 is simply dropped, and one at 1121 ends the old press.
            if (isDown != 1) {
                tickst = platform::Ticks();
                LastWasRightClick = record.right;
                LastModifierkey = record.modifierkey;
                // downv stays 1 while the press handler runs. mouseup clears it, so if the release
                // is replayed from inside the handler, the opening drag below is not sent.
                downv = 1;
                isDown = 1;
                const bool taken = Event_DMouseDown(u, v);
                LastMouseDownTrue = taken;
                if (downv == 1) {
                    downv = 0;
                    if (taken)
                        Event_DMouseDrag(u, v, false);
                }
            } else if (tickst == 0) {
                tickst = platform::Ticks();
            } else if (platform::Ticks() - tickst > 120) {
                // Its release got lost: end the old press, leave the rest for the next call.
                tickst = 0;
                mouseup(u, v);
                isDown = 0;
                return;
            }
            break;
        case 1:
            // A skipped drag leaves lastdrag_mics alone, so it does not put off the one behind it.
            if (!LastMouseDownTrue || nextSame)
                break;
            if (platform::Microseconds() - lastdrag_mics >= delay) {
                lastdrag_waiting = false;
                lastdrag_mics = platform::Microseconds();
                Event_DMouseDrag(u, v, false);
            } else {
                // Kept rather than dropped, or the last movement before the pointer rests would be
                // lost. A newer held drag overwrites it, and a delivered one cancels it.
                lastdrag_x = u;
                lastdrag_y = v;
                lastdrag_waiting = true;
            }
            break;
        case 2:
            // A drag held back by the pacing goes first, whatever the delay:
            // the release ends the press where the pointer went, and no drag
            // may reach the controls after it (a list would start a new
            // drag, and its picture would stay on the canvas).
            if (lastdrag_waiting) {
                lastdrag_waiting = false;
                Event_DMouseDrag(lastdrag_x, lastdrag_y, false);
            }
            mouseup(u, v);
            break;
        case 3:
            Event_DMouseMove(u, v);
            break;
        case 4:
            // The sums travel on to the next record: deltas 1, 2 and -1 in a row end as one event
            // of 2, at the third one's position.
            if (nextSame) {
                Actionbuffer.front().delta += record.delta;
                Actionbuffer.front().deltax += record.deltax;
            } else {
                Event_DmouseWheel(u, v, record.delta, record.deltax);
            }
            break;
        case 5:
            Event_KeyDown(record.key);
            break;
        case 6:
            // The item is handed over first, so it is known when the drag marked as an item drag
            // arrives. With a plain drag next in the queue, the item drag is left out.
            Event_DUseDragItem(record.dragitem);
            if (Actionbuffer.empty() || Actionbuffer.front().action != 1)
                Event_DMouseDrag(u, v, true);
            break;
        case 7:
            Event_DUseDragItem(record.dragitem);
            Event_DMouseUp(u, v, true);
            // The drop has ended the press, so the empty-queue repeat stops and later drag records
            // are ignored.
            LastMouseDownTrue = false;
            break;
        default:
            break;
        }
    }
}

// Raises the release only if the press was taken or its handler is still running (downv is 1), so
// a stray release raises nothing. isDown is cleared in either case, which lets the next press in.
void MousedCanvas::mouseup(std::int64_t x, std::int64_t y)
{
    isDown = 0;
    if (LastMouseDownTrue || downv == 1) {
        downv = 0;
        Event_DMouseUp(x, y, false);
        LastMouseDownTrue = false;
    }
}

void MousedCanvas::DropObjectA(const Ref<platform::DragItem>& item, std::int64_t action)
{
    Event_DropsObj(item, action);
}

bool MousedCanvas::DragOverA(std::int64_t x, std::int64_t y, const Ref<platform::DragItem>& item, std::int64_t action)
{
    return Event_dragsOver(x, y, item, action);
}

void MousedCanvas::lastdrag_test()
{
    // lastdrag_x and lastdrag_y are content positions fixed when the drag was held back, so
    // scrolling in between does not change them.
    if (lastdrag_waiting && platform::Microseconds() - lastdrag_mics >= Dragdelayget()) {
        lastdrag_waiting = false;
        Event_DMouseDrag(lastdrag_x, lastdrag_y, false);
    }
}

void MousedCanvas::Timed() { lastdrag_test(); }

double MousedCanvas::Dragdelayget()
{
    // The slowness comes from the control being dragged inside the container: 3 gives 99999
    // microseconds, about a tenth of a second. No drag, another kind of control, or a slowness of
    // 0 or less gives the plain delay.
    if (const auto* container = dynamic_cast<const scContainer*>(dragcontrol.get()))
        if (container->dragcontrol && container->dragcontrol->draggingslowness > 0)
            return dragDelay * container->dragcontrol->draggingslowness;
    return dragDelay;
}
