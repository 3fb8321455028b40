/*
 * Links a platform widget to the program's canvas object and keeps the back buffer between them.
 * An event enters through a canvasview override, passes to the owner's Handle_ method and ends in
 * an Event_ hook that the subclass overrides. Each side can outlive the other: view_ turns null
 * when the widget is destroyed, and detach clears owner_ when the canvas goes. Drawing collects in
 * dbpv, which Handle_Paint copies to the screen.
 */
#include "ui/kit/host/canvasbanvas.h"

#include "platform/clock.h"
#include "platform/gui/graphics.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/canvasview.h"
#include "ui/kit/skin/picturecreation.h"

using platform::Ref;

// After detach the event is simply dropped. The forwarders below make the same test, and those
// that return a bool then answer false.
void canvasview::Open()
{
    if (owner_)
        owner_->Handle_Open();
}
bool canvasview::MouseDown(int x, int y) { return owner_ && owner_->Handle_MouseDown(x, y); }
void canvasview::MouseDrag(int x, int y)
{
    if (owner_)
        owner_->Handle_MouseDrag(x, y);
}
void canvasview::MouseUp(int x, int y)
{
    if (owner_)
        owner_->Handle_MouseUp(x, y);
}
void canvasview::MouseMove(int x, int y)
{
    if (owner_)
        owner_->Handle_MouseMove(x, y);
}
bool canvasview::MouseWheel(int x, int y, int deltaX, int deltaY)
{
    return owner_ && owner_->Handle_MouseWheel(x, y, deltaX, deltaY);
}
bool canvasview::KeyDown(const QString& key) { return owner_ && owner_->Handle_KeyDown(key); }
bool canvasview::DragOver(int x, int y, const Ref<platform::DragItem>& item)
{
    return owner_ && owner_->Handle_DragOver(x, y, item);
}
// The drop position ends here; only the item is passed on.
void canvasview::DropObject(int, int, const Ref<platform::DragItem>& item)
{
    if (owner_)
        owner_->Handle_DropObject(item);
}
void canvasview::Paint(const Ref<platform::Graphics>& graphics, const QList<QRect>& areas)
{
    if (owner_)
        owner_->Handle_Paint(graphics, areas);
}
void canvasview::EnableMenuItems()
{
    if (owner_)
        owner_->Handle_EnableMenuItems();
}

canvasbanvas::canvasbanvas() = default;

canvasbanvas::~canvasbanvas()
{
    // Detaching comes first so that events raised while the widget is being destroyed cannot reach
    // this object, whose subclass part is already gone. If the widget went earlier, view_ is null
    // and nothing is deleted twice.
    if (view_) {
        view_->detach();
        delete view_.data();
    }
}

QWidget* canvasbanvas::canvas()
{
    // The widget gets a plain pointer back to this object, which the destructor clears. If the
    // widget has been destroyed meanwhile, a new one is made here.
    if (!view_)
        view_ = new canvasview(this);
    return view_.data();
}

QWidget* canvasbanvas::canvasIfMade() const { return view_.data(); }

std::int64_t canvasbanvas::width() const { return view_ ? view_->width() : 0; }
std::int64_t canvasbanvas::height() const { return view_ ? view_->height() : 0; }

void canvasbanvas::invalidate(const QRect& area)
{
    if (view_)
        view_->update(area);
}

void canvasbanvas::Handle_Open()
{
    // Set before the event so that the subclass already finds it true in Event_open.
    drawall_method = true;
    Event_open();
}

bool canvasbanvas::Handle_MouseWheel(std::int64_t x, std::int64_t y, std::int64_t horizontal, std::int64_t vertical)
{
    mousewheel_handled = platform::Ticks();
    // The order of the deltas changes here: the handler takes horizontal first, the event vertical
    // first. Deltas of 1 across and 3 down arrive as (x, y, 3, 1).
    Event_mouseWheel(x, y, vertical, horizontal);
    // Not handled: the platform passes the wheel on to the window as well.
    return false;
}

void canvasbanvas::Handle_MouseUp(std::int64_t x, std::int64_t y) { Event_mouseup(x, y); }
void canvasbanvas::Handle_MouseMove(std::int64_t x, std::int64_t y) { Event_mousemove(x, y); }
void canvasbanvas::Handle_MouseDrag(std::int64_t x, std::int64_t y) { Event_mousedrag(x, y); }
bool canvasbanvas::Handle_MouseDown(std::int64_t x, std::int64_t y) { return Event_mousedown(x, y); }

bool canvasbanvas::Handle_KeyDown(const QString& key)
{
    // The subclass's answer is ignored and the key always reported as handled; keydownm is the way
    // to get that answer.
    Event_keydown(key);
    return true;
}

void canvasbanvas::Handle_DropObject(const Ref<platform::DragItem>& item) { Event_dropobject(item, 0); }

bool canvasbanvas::Handle_DragOver(std::int64_t x, std::int64_t y, const Ref<platform::DragItem>& item)
{
    return Event_dragover(x, y, item, 0);
}

void canvasbanvas::Handle_EnableMenuItems() { Event_enablemenuitems(); }

bool canvasbanvas::keydownm(const QString& key) { return Event_keydown(key); }

Ref<Grophics> canvasbanvas::canvasGraphics() { return nullptr; }

Ref<Grophics> canvasbanvas::dbpvGrophics()
{
    // A change of size replaces the buffer and loses what was drawn. A Grophics kept from before
    // still draws into the old picture, so fetch it again for each round of drawing.
    if (!dbpv || dbpv->width() != width() || dbpv->height() != height())
        dbpv = Globals::DNewPocture(width(), height());
    return dbpv->Grophics();
}

Ref<Grophics> canvasbanvas::mainGraphics() { return dbpvGrophics(); }

void canvasbanvas::Handle_Paint(const Ref<platform::Graphics>& g, const QList<QRect>& areas)
{
    // On the first paint the buffer is made and the subclass is asked to draw before anything is
    // copied. The second test is needed because dbpvGrophics is virtual and an override may leave
    // dbpv unset.
    if (!dbpv) {
        dbpvGrophics();
        if (!dbpv)
            return;
        Event_drawalle(g);
    }
    if (areas.isEmpty()) {
        Event_drawalle(g);
        const platform::Picture& picture = *dbpv->pv;
        g->DrawPicture(picture, 0, 0, dbpv->width(), dbpv->height(), 0, 0, dbpv->width(), dbpv->height());
        return;
    }
    // Copies each area unscaled from the same place in the buffer, without asking the subclass to
    // draw. Changes must therefore be in dbpv before invalidate is called for their area.
    for (const QRect& r : areas)
        g->DrawPicture(*dbpv->pv, r.x(), r.y(), r.width(), r.height(), r.x(), r.y(), r.width(), r.height());
}
