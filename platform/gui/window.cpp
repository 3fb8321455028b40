/*
 * Turns Qt's window events into the virtual hooks of Window, each run inside Guard, and keeps one
 * list of windows for the whole process, front first. Showing, activating and BringToFront move a
 * window to the head of the list; closing and destruction take it off. The list holds plain
 * pointers and owns nothing.
 */
#include "platform/gui/window.h"

#include "platform/guard.h"
#include "platform/gui/keystate.h"

#include <QCloseEvent>
#include <QEvent>

#include <algorithm>

namespace platform {

namespace {

// Never destroyed: windows held by static objects are destroyed at exit,
// after a plain static list would be gone, and still take themselves off it.
std::vector<Window*>& stack()
{
    static auto* windows = new std::vector<Window*>;
    return *windows;
}

void remove(Window* window)
{
    auto& windows = stack();
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

void toFront(Window* window)
{
    // Taken off first, so a window is never listed twice.
    remove(window);
    stack().insert(stack().begin(), window);
}

Qt::WindowFlags flagsOf(int frame)
{
    switch (frame) {
    case 3:
    case 7:
        return Qt::Tool | Qt::WindowStaysOnTopHint;
    case 4:
    case 5:
    case 6:
        return Qt::Window | Qt::FramelessWindowHint;
    case 1:
    case 2:
    case 8:
    case 9:
        return Qt::Dialog;
    default:
        return Qt::Window;
    }
}

} // namespace

Window::Window(int frame, QWidget* parent) : QWidget(parent, flagsOf(frame)), frame_(frame) { KeyState::Install(); }

Window::~Window() { remove(this); }

bool Window::CancelClose() { return false; }

void Window::BringToFront()
{
    // Qt only asks the window system for these two, so the list is updated directly and not left
    // to a later activation event.
    raise();
    activateWindow();
    toFront(this);
}

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        toFront(this);
        Guard([&] { Activated(); });
        break;
    case QEvent::WindowDeactivate:
        Guard([&] { Deactivated(); });
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    toFront(this);
    if (opened_)
        return;
    // Set before the hook, so showing the window again, even from within Opened, does not run it
    // twice.
    opened_ = true;
    Guard([&] { Opened(); });
}

void Window::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Guard([&] { cancel = CancelClose(); });
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    // Off the list before the hook, so Closed finds the next window at the front. The destructor's
    // later removal then finds nothing and does no harm.
    remove(this);
    Guard([&] { Closed(); });
}

void Window::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    Guard([&] { Moved(); });
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Guard([&] { Resized(); });
}

namespace WindowStack {

std::vector<Window*> FrontToBack() { return stack(); }

Window* Front() { return stack().empty() ? nullptr : stack().front(); }

} // namespace WindowStack

} // namespace platform
