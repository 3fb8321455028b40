#include "platform/gui/awake.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace platform::awake {

namespace {

bool held = false;
unsigned cookie = 0;

void sessionBusHold(bool on)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusInterface screenSaver(QStringLiteral("org.freedesktop.ScreenSaver"),
                               QStringLiteral("/org/freedesktop/ScreenSaver"),
                               QStringLiteral("org.freedesktop.ScreenSaver"), bus);
    if (!screenSaver.isValid())
        return;
    if (on) {
        const QDBusReply<unsigned> reply =
            screenSaver.call(QStringLiteral("Inhibit"), QStringLiteral("Zembrio"), QStringLiteral("Slideshow"));
        cookie = reply.isValid() ? reply.value() : 0;
    } else if (cookie != 0) {
        screenSaver.call(QStringLiteral("UnInhibit"), cookie);
        cookie = 0;
    }
}

std::function<void(bool)>& holdFunction()
{
    static std::function<void(bool)> installed;
    return installed;
}

} // namespace

void Hold(bool on)
{
    if (on == held)
        return;
    held = on;
    if (holdFunction())
        holdFunction()(on);
    else
        sessionBusHold(on);
}

bool Held() { return held; }

void SetHoldFunction(std::function<void(bool)> function) { holdFunction() = std::move(function); }

} // namespace platform::awake
