/*
 * Lists the screens and picks the one that windows should use. Each query takes its list from the
 * installed source, or from Qt when that is empty, and reads it afresh, so screens plugged in
 * later are seen. The order matters: element 0 is the main screen and element 1 the secondary one.
 */
#include "base/system/screens.h"

#include "platform/exceptions.h"
#include "platform/ref.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace windowmod {

bool useSecondaryScreen = false;

namespace {

std::vector<Screen> systemScreens()
{
    std::vector<Screen> screens;
    // Qt's screen functions need a GUI application; with a console one or none the list stays
    // empty.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return screens;
    QList<QScreen*> all = QGuiApplication::screens();
    // The primary screen first, the others in the system's order.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // Removed before it is put in front, so that the primary screen is listed once.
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
    // Kept in a local so that the checks and the indexing below see the same list.
    const std::vector<Screen> screens = source() ? source()() : systemScreens();
    if (screens.empty())
        platform::throwMissingObject();
    return useSecondaryScreen && screens.size() >= 2 ? screens[1] : screens[0];
}

std::vector<Screen> Screens() { return source() ? source()() : systemScreens(); }

Screen MainScreen()
{
    const std::vector<Screen> screens = source() ? source()() : systemScreens();
    if (screens.empty())
        platform::throwMissingObject();
    return screens[0];
}

} // namespace windowmod
