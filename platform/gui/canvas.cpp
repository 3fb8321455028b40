#include "platform/gui/canvas.h"

#include "platform/guard.h"
#include "platform/gui/dragitem.h"
#include "platform/gui/graphics.h"
#include "platform/gui/keys.h"
#include "platform/gui/keystate.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWheelEvent>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    KeyState::Install();
}

Canvas::~Canvas() = default;

bool Canvas::MouseDown(int, int) { return false; }
void Canvas::MouseDrag(int, int) {}
void Canvas::MouseUp(int, int) {}
void Canvas::MouseMove(int, int) {}
bool Canvas::MouseWheel(int, int, int, int) { return false; }
bool Canvas::KeyDown(const QString&) { return false; }
bool Canvas::KeyUp(const QString&) { return false; }
void Canvas::DragEnter(int, int, const Ref<DragItem>&) {}
bool Canvas::DragOver(int, int, const Ref<DragItem>&) { return false; }
void Canvas::DropObject(int, int, const Ref<DragItem>&) {}
void Canvas::Paint(const Ref<Graphics>&, const QList<QRect>&) {}

bool Canvas::focusNextPrevChild(bool) { return false; }

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const Ref<Graphics> graphics = Graphics::ForPainter(painter, width(), height());
    QList<QRect> areas;
    const bool whole = !painted_ || QRegion(rect()).subtracted(event->region()).isEmpty();
    painted_ = true;
    if (!whole)
        for (const QRect& area : event->region())
            areas.append(area);
    Guard([&] { Paint(graphics, areas); });
    graphics->Release();
}

void Canvas::press(QMouseEvent* event)
{
    event->accept();
    // Another button during a press starts nothing; a press whose release
    // never came (the button is up again) ends here.
    if (pressing_ && event->button() != pressButton_ && event->buttons().testFlag(pressButton_))
        return;
    const QPoint at = event->position().toPoint();
    contextual_ = event->button() == Qt::RightButton
                  || (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier));
    clickModifiers_ = event->modifiers();
    pressing_ = true;
    pressButton_ = event->button();
    pressTaken_ = false;
    inPress_ = true;
    heldRelease_.reset();
    // A press or release may close the window and delete this canvas
    // (a button that closes its dialog): nothing of it is touched then.
    const QPointer<Canvas> alive(this);
    bool taken = false;
    Guard([&] { taken = MouseDown(at.x(), at.y()); });
    if (!alive)
        return;
    pressTaken_ = taken;
    inPress_ = false;
    // A release handled inside the press (real input queues both at once)
    // ends the press now that it is known whether the press was taken.
    if (heldRelease_) {
        const QPoint releasedAt = *heldRelease_;
        heldRelease_.reset();
        release(releasedAt);
    }
}

void Canvas::mousePressEvent(QMouseEvent* event) { press(event); }
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) { press(event); }

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    if (pressing_ && !event->buttons().testFlag(pressButton_))
        pressing_ = false; // its release went elsewhere
    if (pressing_) {
        if (pressTaken_)
            Guard([&] { MouseDrag(at.x(), at.y()); });
        return;
    }
    if (event->buttons() == Qt::NoButton)
        Guard([&] { MouseMove(at.x(), at.y()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!pressing_ || event->button() != pressButton_)
        return;
    const QPoint at = event->position().toPoint();
    if (inPress_) {
        heldRelease_ = at;
        return;
    }
    release(at);
}

void Canvas::release(QPoint at)
{
    pressing_ = false;
    if (pressTaken_) {
        const QPointer<Canvas> alive(this);
        Guard([&] { MouseUp(at.x(), at.y()); });
        if (!alive)
            return;
    }
    pressTaken_ = false;
    contextual_ = false;
}

void Canvas::wheelEvent(QWheelEvent* event)
{
    wheelRemainder_ += event->angleDelta();
    const QPoint steps(wheelRemainder_.x() / 120, wheelRemainder_.y() / 120);
    wheelRemainder_ -= steps * 120;
    bool handled = false;
    if (!steps.isNull()) {
        const QPoint at = event->position().toPoint();
        // Qt counts away from the user as positive; the program counts down.
        Guard([&] { handled = MouseWheel(at.x(), at.y(), -steps.x(), -steps.y()); });
    }
    event->setAccepted(handled);
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    const QString key = keys::Text(*event);
    bool handled = false;
    if (!key.isEmpty())
        Guard([&] { handled = KeyDown(key); });
    event->setAccepted(handled);
}

void Canvas::keyReleaseEvent(QKeyEvent* event)
{
    const QString key = keys::Text(*event);
    bool handled = false;
    if (!key.isEmpty())
        Guard([&] { handled = KeyUp(key); });
    event->setAccepted(handled);
}

void Canvas::enterEvent(QEnterEvent*)
{
    Guard([&] { MouseEnter(); });
}

void Canvas::leaveEvent(QEvent*)
{
    Guard([&] { MouseExit(); });
}

void Canvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Guard([&] { GotFocus(); });
}

void Canvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Guard([&] { LostFocus(); });
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Guard([&] { Resized(); });
}

void Canvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    Guard([&] { Open(); });
}

void Canvas::dragEnterEvent(QDragEnterEvent* event)
{
    drag_ = DragItem::FromMimeData(event->mimeData());
    const QPoint at = event->position().toPoint();
    Guard([&] { DragEnter(at.x(), at.y(), drag_); });
    event->acceptProposedAction();
}

void Canvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (!drag_)
        drag_ = DragItem::FromMimeData(event->mimeData());
    const QPoint at = event->position().toPoint();
    bool refused = false;
    Guard([&] { refused = DragOver(at.x(), at.y(), drag_); });
    if (refused)
        event->ignore();
    else
        event->acceptProposedAction();
}

void Canvas::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
    drag_ = nullptr;
    Guard([&] { DragExit(); });
}

void Canvas::dropEvent(QDropEvent* event)
{
    const Ref<DragItem> item = drag_ ? drag_ : DragItem::FromMimeData(event->mimeData());
    drag_ = nullptr;
    const QPoint at = event->position().toPoint();
    Guard([&] { DropObject(at.x(), at.y(), item); });
    event->acceptProposedAction();
}

} // namespace platform
