#include "ui/kit/windowmod.h"

#include "base/settings/prefmo.h"
#include "platform/exceptions.h"
#include "platform/gui/cursor.h"
#include "platform/numbers.h"
#include "platform/ref.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace windowmod {

bool useSecondaryScreen = false;
bool helpwinVisible = false;

namespace {

std::vector<Screen> systemScreens()
{
    std::vector<Screen> screens;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return screens;
    QList<QScreen*> all = QGuiApplication::screens();
    // The primary screen first, the others in the system's order.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        all.removeAll(primary);
        all.prepend(primary);
    }
    for (const QScreen* screen : all) {
        const QRect frame = screen->geometry();
        const QRect available = screen->availableGeometry();
        screens.push_back({frame.left(), frame.top(), frame.width(), frame.height(), available.left(),
                           available.top(), available.width(), available.height()});
    }
    return screens;
}

ScreenSource& source()
{
    static ScreenSource current;
    return current;
}

} // namespace

void SetScreenSource(ScreenSource replacement) { source() = std::move(replacement); }

Screen CurrentScreen()
{
    const std::vector<Screen> screens = source() ? source()() : systemScreens();
    if (screens.empty())
        platform::throwMissingObject();
    return useSecondaryScreen && screens.size() >= 2 ? screens[1] : screens[0];
}

Screen MainScreen()
{
    const std::vector<Screen> screens = source() ? source()() : systemScreens();
    if (screens.empty())
        platform::throwMissingObject();
    return screens[0];
}

void PositionWindow(QWidget& window, int x, int y)
{
    const Screen s = CurrentScreen();
    const int w = window.width();
    const int h = window.height();
    if (x + w > s.left + s.width)
        x = s.left + s.width - w;
    if (y + h > s.top + s.height)
        y = s.top + s.height - h;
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
    const Screen s = CurrentScreen();
    const int w = std::min(s.width - 2 * marginX, std::max(100, window.width()));
    const int h = std::min(s.height - 2 * marginY, std::max(100, window.height()));
    const int left = std::min(std::max(window.x() - s.left, marginX), s.width - w - marginX);
    const int top = std::min(std::max(window.y() - s.top, marginY), s.height - h - marginY);
    window.resize(w, h);
    window.move(s.left + left, s.top + top);
}

void updatescreen()
{
    // The main window's full-screen switch comes with the main window.
}

} // namespace windowmod
