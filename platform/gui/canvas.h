// The platform canvas: one widget on which a window's drawn interface lives.
// It turns Qt's events into the canvas events the program handles, each
// entered through the guard, so an exception goes to the unhandled-exception
// handler and the event loop goes on.
//
// Mouse: positions are relative to the canvas. A double click arrives as a
// second press (the program counts double clicks itself). A press that
// MouseDown answers false for swallows its drags and its release. A press is
// contextual with the right button or with Meta (Control) and the left.
// Wheel: steps of 120 in Qt's angle, positive down and right; what does not
// make a whole step is kept for the next event; an event MouseWheel answers
// false for goes on to the widget's parent. Keys: text with Mac character
// codes (platform/gui/keys.h); Tab reaches KeyDown, it does not move Qt's
// focus. Drags from outside are taken at drag-enter; DragOver answering
// true refuses the drop there.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

namespace platform {

class DragItem;
class Graphics;

class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    // Events, for subclasses. Presses, wheels, keys and drag-overs answer
    // whether they handled the event; the defaults handle nothing.
    virtual void Open() {}
    virtual bool MouseDown(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseUp(int x, int y);
    virtual void MouseMove(int x, int y);
    virtual void MouseEnter() {}
    virtual void MouseExit() {}
    virtual bool MouseWheel(int x, int y, int deltaX, int deltaY);
    virtual bool KeyDown(const QString& key);
    virtual bool KeyUp(const QString& key);
    virtual void DragEnter(int x, int y, const Ref<DragItem>& item);
    // True refuses the drop at this place.
    virtual bool DragOver(int x, int y, const Ref<DragItem>& item);
    virtual void DragExit() {}
    virtual void DropObject(int x, int y, const Ref<DragItem>& item);
    // The areas to repaint, in canvas coordinates; an empty list asks for the
    // whole canvas (the first paint, or a paint of everything). The graphics
    // draw on the widget for the time of the call only.
    virtual void Paint(const Ref<Graphics>& graphics, const QList<QRect>& areas);
    virtual void GotFocus() {}
    virtual void LostFocus() {}
    virtual void Resized() {}
    // Asked before a menu of the menu bar shows, for the canvas with the focus.
    virtual void EnableMenuItems() {}

    // During a press: whether it is contextual, and the modifier keys held.
    bool IsContextualClick() const { return contextual_; }
    Qt::KeyboardModifiers ClickModifiers() const { return clickModifiers_; }

protected:
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void press(QMouseEvent* event);
    void release(QPoint at);

    bool opened_ = false;
    bool painted_ = false;
    bool pressing_ = false;
    bool pressTaken_ = false;
    // The press handler runs; a release that comes in the meantime (a
    // handler that lets the event loop turn) waits in heldRelease_ for it.
    bool inPress_ = false;
    std::optional<QPoint> heldRelease_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    bool contextual_ = false;
    Qt::KeyboardModifiers clickModifiers_;
    QPoint wheelRemainder_;
    Ref<DragItem> drag_;
};

} // namespace platform
