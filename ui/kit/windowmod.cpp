/*
 * Fits windows onto the current screen by clamping their coordinates. SetWindowCloseToCursor
 * chooses a place and leaves the final limits to PositionWindow, while windBounds works alone and
 * may also resize the window. The screen is asked for anew at each call, so nothing here goes
 * stale when it changes.
 */
#include "ui/kit/windowmod.h"

#include "base/settings/prefmo.h"
#include "platform/gui/cursor.h"
#include "platform/numbers.h"
#include "platform/ref.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace windowmod {

bool helpwinVisible = false;

void PositionWindow(QWidget& window, int x, int y)
{
    const Screen s = CurrentScreen();
    const int w = window.width();
    const int h = window.height();
    if (x + w > s.left + s.width)
        x = s.left + s.width - w;
    if (y + h > s.top + s.height)
        y = s.top + s.height - h;
    // The left and top limits come last and win when the window is too large. On a screen 1000
    // wide starting at 0, a window 990 wide asked for at 50 is first moved to 10, then to 20, and
    // its right edge runs 10 pixels over.
    if (x < s.left + 20)
        x = s.left + 20;
    if (y < s.top)
        y = s.top;
    window.move(x, y);
}

void SetWindowCloseToCursor(QWidget& window)
{
    const int w = window.width();
    const int h = window.height();
    const QPoint pointer = platform::cursor::Position();
    int x = int(platform::Trunc(pointer.x() - double(w) / 2));
    int y = int(platform::Trunc(pointer.y() - double(h) / 2));
    // A stored position replaces the one worked out from the pointer, but still passes through the
    // limits below.
    if (prefmo::setpguiPosIs(0)) {
        x = int(prefmo::interfaceltwh[0]);
        y = int(prefmo::interfaceltwh[1]);
    }
    const Screen s = CurrentScreen();
    x = std::max(0, std::min(x, s.left + s.width - w));
    y = std::max(40, std::min(y, s.top + s.height - h));
    PositionWindow(window, x, y);
}

void windBounds(QWidget& window, int marginX, int marginY)
{
    // The window's area without its frame, read and written alike: a shown
    // window's frame position differs from it.
    const Screen s = CurrentScreen();
    const QRect area = window.geometry();
    // The size is settled before the position, whose upper limit depends on it. With a screen 800
    // wide and a margin of 10, a width of 900 becomes 780, and the left edge can then only be 10.
    const int w = std::min(s.width - 2 * marginX, std::max(100, area.width()));
    const int h = std::min(s.height - 2 * marginY, std::max(100, area.height()));
    const int left = std::min(std::max(area.x() - s.left, marginX), s.width - w - marginX);
    const int top = std::min(std::max(area.y() - s.top, marginY), s.height - h - marginY);
    window.setGeometry(s.left + left, s.top + top, w, h);
}

void updatescreen()
{
    // The main window's full-screen switch comes with the main window.
}

} // namespace windowmod
