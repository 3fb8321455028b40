// The mouse pointer: its shape over a widget, hiding it, and where it is.
#pragma once

#include <QPoint>

#include <functional>

class QWidget;

namespace platform::cursor {

enum class Shape { Arrow, Blank, IBeam, Cross, Wait, PointingHand, SizeHorizontal, SizeVertical, SizeAll, OpenHand, ClosedHand };

// The pointer's shape while it is over the widget.
void Set(QWidget& widget, Shape shape);
// Hides the pointer over every window of the program (a blank cursor) or
// shows it again.
void Hide();
void Show();

// The pointer's position on the screen: the system's unless replaced (tests
// set one of their own); an empty function restores the system's.
QPoint Position();
void SetPositionSource(std::function<QPoint()> source);

} // namespace platform::cursor
