// The base canvas of the drawn interface: the program's own object over one
// platform canvas widget. It raises the widget's open, mouse, wheel, key,
// drop, menu-enabling and paint events to its subclass as its own events
// (Event_...), in canvas pixels, and owns the back buffer dbpv that the
// subclass draws into and that paints copy to the screen.
//
// The widget is made on first use (canvas()), so a canvas object can live
// without an application object until it is shown.
#pragma once

#include "platform/ref.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>

class Grophics;
class Pocture;
class canvasview;
class QWidget;
namespace platform {
class DragItem;
class Graphics;
} // namespace platform

class canvasbanvas : public platform::Object {
public:
    canvasbanvas();
    ~canvasbanvas() override;

    // The widget; made on the first call.
    QWidget* canvas();
    // The widget when it was made, else nothing.
    QWidget* canvasIfMade() const;
    std::int64_t width() const;
    std::int64_t height() const;
    // Asks the platform to repaint the rectangle (canvas pixels).
    void invalidate(const QRect& area);

    // ---- Events, in declaration order --------------------------------
    virtual void Event_open() {}
    virtual void Event_mouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}
    virtual void Event_mouseup(std::int64_t, std::int64_t) {}
    virtual void Event_mousemove(std::int64_t, std::int64_t) {}
    virtual void Event_mousedrag(std::int64_t, std::int64_t) {}
    virtual bool Event_keydown(const QString&) { return false; }
    virtual bool Event_mousedown(std::int64_t, std::int64_t) { return false; }
    virtual void Event_dropobject(const platform::Ref<platform::DragItem>&, std::int64_t) {}
    // True refuses the drop.
    virtual bool Event_dragover(std::int64_t, std::int64_t, const platform::Ref<platform::DragItem>&, std::int64_t)
    {
        return false;
    }
    virtual void Event_enablemenuitems() {}
    virtual void Event_fullredraw() {}
    virtual void Event_drawalle(const platform::Ref<platform::Graphics>&) {}

    // ---- Operations, in slot order -----------------------------------
    // The handlers of the widget's events (Handle_ and the event's name).
    virtual void Handle_Open();
    virtual bool Handle_MouseWheel(std::int64_t x, std::int64_t y, std::int64_t horizontal, std::int64_t vertical);
    virtual void Handle_MouseUp(std::int64_t x, std::int64_t y);
    virtual void Handle_MouseMove(std::int64_t x, std::int64_t y);
    virtual void Handle_MouseDrag(std::int64_t x, std::int64_t y);
    virtual bool Handle_MouseDown(std::int64_t x, std::int64_t y);
    virtual bool Handle_KeyDown(const QString& key);
    virtual void Handle_DropObject(const platform::Ref<platform::DragItem>& item);
    virtual bool Handle_DragOver(std::int64_t x, std::int64_t y, const platform::Ref<platform::DragItem>& item);
    virtual void Handle_EnableMenuItems();
    // areas empty: the whole canvas.
    virtual void Handle_Paint(const platform::Ref<platform::Graphics>& g, const QList<QRect>& areas);
    virtual bool keydownm(const QString& key);
    virtual platform::Ref<Grophics> canvasGraphics();
    // The back buffer's graphics, the buffer made anew (blank) first when it
    // is missing or not of the canvas's size.
    virtual platform::Ref<Grophics> dbpvGrophics();
    virtual platform::Ref<Grophics> mainGraphics();

    // ---- Properties, in declaration order ----------------------------
    bool acceptfocus = false;
    bool accepttabs = false;
    bool windowclosed = false;
    bool drawall_method = false;
    bool maininterface = false;
    // Tick count of the last wheel event from the platform; 0 before it.
    std::int64_t mousewheel_handled = 0;
    platform::Ref<Pocture> dbpv;
    platform::Ref<Grophics> agrophics;

private:
    QPointer<canvasview> view_;
};

// No members of its own: the canvas the other drawn views derive from too.
class canvascocoa : public canvasbanvas {};
