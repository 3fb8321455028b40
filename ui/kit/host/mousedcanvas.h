// The canvas that turns the base canvas's input into the program's own input
// events (Event_DMouseDown ...), always in content positions (canvas pixels
// plus the scroll offsets smsc_x, smsc_y). Direct mode raises them at once;
// queued mode (HandleMouseManually, and Write from the main window) records
// each input in Actionbuffer and replays it: drags paced by the drag delay
// and only the newest of consecutive drags delivered, consecutive wheels
// added up, a held press repeated as DMouseDragRepeat, and a press whose
// release got lost ended after two seconds.
#pragma once

#include "ui/kit/host/canvasbanvas.h"
#include "ui/kit/host/mcont.h"

#include <deque>

class InternalDragItem;
class sc;

class MousedCanvas : public canvascocoa {
public:
    // ---- Handlers of the base canvas's events -------------------------
    void Event_mouseup(std::int64_t x, std::int64_t y) override;
    void Event_mousemove(std::int64_t x, std::int64_t y) override;
    void Event_mousedrag(std::int64_t x, std::int64_t y) override;
    bool Event_mousedown(std::int64_t x, std::int64_t y) override;
    bool Event_keydown(const QString& key) override;
    void Event_dropobject(const platform::Ref<platform::DragItem>& item, std::int64_t action) override;
    bool Event_dragover(std::int64_t x, std::int64_t y, const platform::Ref<platform::DragItem>& item,
                        std::int64_t action) override;
    bool keydownm(const QString& key) override;
    void Event_mouseWheel(std::int64_t x, std::int64_t y, std::int64_t vertical, std::int64_t horizontal) override;

    // ---- Operations, in slot order -----------------------------------
    std::int64_t lefS(std::int64_t x) const { return x - smsc_x; }
    std::int64_t lefSI(std::int64_t x) const { return x + smsc_x; }
    // Ends a queued press (content position).
    virtual void mouseup(std::int64_t x, std::int64_t y);
    // Applies the reverse-wheel setting and raises or records the wheel;
    // always false.
    virtual bool mousewheeln(std::int64_t x, std::int64_t y, std::int64_t vertical, std::int64_t horizontal);
    virtual void ReadPoll();
    std::int64_t TopS(std::int64_t y) const { return y - smsc_y; }
    std::int64_t TopSI(std::int64_t y) const { return y + smsc_y; }
    // Records one input and replays the queue. kind: 0 move, 1 press,
    // 2 release, 3 drag; modifiers: 0x100 Command, 0x200 Shift.
    virtual void Write(std::int64_t kind, std::int64_t x, std::int64_t y, bool right, bool wheel,
                       std::int64_t delta, bool isKey, const QString& key, std::int64_t modifiers,
                       const platform::Ref<InternalDragItem>& item, std::int64_t deltax);
    virtual void DropObjectA(const platform::Ref<platform::DragItem>& item, std::int64_t action);
    // Write with x and y moved from the source window's coordinates to the
    // same point of the screen in this canvas's; nothing when the canvas has
    // no window.
    virtual void Writen(QWidget* source, std::int64_t kind, std::int64_t x, std::int64_t y, bool right, bool wheel,
                        std::int64_t delta, bool isKey, const QString& key, std::int64_t modifiers,
                        const platform::Ref<InternalDragItem>& item, std::int64_t deltax);
    virtual bool DragOverA(std::int64_t x, std::int64_t y, const platform::Ref<platform::DragItem>& item,
                           std::int64_t action);
    virtual bool mmousedown(std::int64_t x, std::int64_t y);
    virtual void mmousedrag(std::int64_t x, std::int64_t y);
    virtual void mmousemove(std::int64_t x, std::int64_t y);
    virtual void mmouseup(std::int64_t x, std::int64_t y);
    // Delivers a held-back drag once the drag delay has passed.
    virtual void lastdrag_test();
    virtual void Timed();
    // Microseconds.
    virtual double Dragdelayget();

    // ---- Events, in declaration order (content positions) ------------
    virtual bool Event_DMouseDown(std::int64_t, std::int64_t) { return false; }
    virtual void Event_DMouseDrag(std::int64_t, std::int64_t, bool) {}
    virtual void Event_DMouseDragRepeat(std::int64_t, std::int64_t) {}
    virtual void Event_DMouseMove(std::int64_t, std::int64_t) {}
    virtual void Event_DMouseUp(std::int64_t, std::int64_t, bool) {}
    virtual void Event_DmouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}
    virtual void Event_DUseDragItem(const platform::Ref<InternalDragItem>&) {}
    virtual bool Event_KeyDown(const QString&) { return false; }
    virtual void Event_DropsObj(const platform::Ref<platform::DragItem>&, std::int64_t) {}
    virtual bool Event_dragsOver(std::int64_t, std::int64_t, const platform::Ref<platform::DragItem>&, std::int64_t)
    {
        return false;
    }

    // ---- Properties, in declaration order ----------------------------
    std::deque<mcont> Actionbuffer;
    std::int64_t downv = 0;
    bool HandleMouseManually = false;
    std::int64_t isDown = 0;
    bool LastDown = false;
    std::int64_t lastdragitemx = 0;
    std::int64_t lastdragitemy = 0;
    std::int64_t LastModifierkey = 0;
    bool LastMouseDownTrue = false;
    double Lastmics = 0;
    bool LastWasRightClick = false;
    std::int64_t lastx = 0;
    std::int64_t lasty = 0;
    std::int64_t latx = 0;
    std::int64_t laty = 0;
    std::int64_t smsc_x = 0;
    std::int64_t smsc_y = 0;
    std::int64_t tickst = 0;
    bool wisdown = false;
    std::int64_t uimouseset = 0;
    double lastdrag_mics = 0;
    std::int64_t lastdrag_x = 0;
    std::int64_t lastdrag_y = 0;
    bool lastdrag_waiting = false;
    platform::Ref<sc> dragcontrol;
    std::int64_t last_mousemove_x = 0;
    std::int64_t last_mousemove_y = 0;

private:
    bool isContextualClick();
    // The press's modifier mask: 0x100 Command (Control), 0x200 Shift.
    std::int64_t clickModifiers();
};
