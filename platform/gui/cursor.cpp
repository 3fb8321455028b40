/*
 * Maps pointer shapes to Qt's and keeps two pieces of shared state: whether the pointer is hidden,
 * and the replaced position source. Hide and Show push and pop one entry on Qt's stack of override
 * cursors, and the flag keeps them paired however often either is called.
 */
#include "platform/gui/cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace platform::cursor {

namespace {

Qt::CursorShape qtShape(Shape shape)
{
    switch (shape) {
    case Shape::Arrow:
        return Qt::ArrowCursor;
    case Shape::Blank:
        return Qt::BlankCursor;
    case Shape::IBeam:
        return Qt::IBeamCursor;
    case Shape::Cross:
        return Qt::CrossCursor;
    case Shape::Wait:
        return Qt::WaitCursor;
    case Shape::PointingHand:
        return Qt::PointingHandCursor;
    case Shape::SizeHorizontal:
        return Qt::SizeHorCursor;
    case Shape::SizeVertical:
        return Qt::SizeVerCursor;
    case Shape::SizeAll:
        return Qt::SizeAllCursor;
    case Shape::OpenHand:
        return Qt::OpenHandCursor;
    case Shape::ClosedHand:
        return Qt::ClosedHandCursor;
    }
    // Reached only by a value outside the enumeration, since each named shape returns above.
    return Qt::ArrowCursor;
}

std::function<QPoint()>& source()
{
    static std::function<QPoint()> current;
    return current;
}

bool hidden = false;

} // namespace

void Set(QWidget& widget, Shape shape) { widget.setCursor(QCursor(qtShape(shape))); }

void Hide()
{
    // Without a QGuiApplication nothing is pushed and the flag stays false, so a later Show pops
    // nothing.
    if (hidden || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    hidden = true;
}

void Show()
{
    if (!hidden)
        return;
    QGuiApplication::restoreOverrideCursor();
    hidden = false;
}

QPoint Position() { return source() ? source()() : QCursor::pos(); }

void SetPositionSource(std::function<QPoint()> replacement) { source() = std::move(replacement); }

} // namespace platform::cursor
