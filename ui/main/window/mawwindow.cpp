/*
 * Passes window events on to the maw object that owns the window. Each handler first turns the
 * weak owner_ into a strong reference, which keeps that object alive until the handler is done
 * with it; once the owner is gone, the event goes no further and a handler with a yes-or-no result
 * answers false. Wheel, key, press, state-change and paint calls run inside platform::Guard, while
 * the other events call the owner directly.
 */
#include "ui/main/window/mawwindow.h"

#include "platform/guard.h"
#include "ui/main/maw.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

mawwindow::mawwindow(const platform::Ref<maw>& owner) : owner_(owner) {}

void mawwindow::Open()
{
    if (const platform::Ref<maw> main = owner())
        main->Event_Open();
}

void mawwindow::activate()
{
    if (const platform::Ref<maw> main = owner())
        main->Event_activate();
}

void mawwindow::deactivate()
{
    if (const platform::Ref<maw> main = owner())
        main->Event_deactivate();
}

bool mawwindow::cancelClose(bool appQuitting)
{
    const platform::Ref<maw> main = owner();
    // Without an owner nothing can object, so the close is not cancelled.
    return main ? main->Event_cancelClose(appQuitting) : false;
}

void mawwindow::EnableMenuItemsEvent()
{
    if (const platform::Ref<maw> main = owner())
        main->Event_EnableMenuItems();
}

void mawwindow::Moved()
{
    if (const platform::Ref<maw> main = owner())
        main->Event_Moved();
}

void mawwindow::Resized()
{
    if (const platform::Ref<maw> main = owner())
        main->Event_Resized();
}

bool mawwindow::mousewheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY)
{
    bool taken = false;
    if (const platform::Ref<maw> main = owner())
        platform::Guard([&] { taken = main->Event_mousewheel(x, y, deltaX, deltaY); });
    return taken;
}

bool mawwindow::keyDown(const QString& key)
{
    // Starts false so that a call which ends before assigning it reports the key as not taken.
    bool taken = false;
    if (const platform::Ref<maw> main = owner())
        platform::Guard([&] { taken = main->Event_keyDown(key); });
    return taken;
}

void mawwindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // On macOS Qt by default reports the Control key as Meta, so Control-click counts as
    // contextual there.
    const bool contextual = event->button() == Qt::RightButton
                            || (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier));
    bool taken = false;
    if (const platform::Ref<maw> main = owner())
        platform::Guard([&] { taken = main->Event_mousedown(at.x(), at.y(), contextual); });
    // Left unaccepted, the press goes on to the parent widget, if there is one.
    event->setAccepted(taken);
}

void mawwindow::changeEvent(QEvent* event)
{
    windowm::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const platform::Ref<maw> main = owner();
    if (!main)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = windowState();
    platform::Guard([&] {
        // Only a newly set bit counts, and maximized is tested first: minimized to maximized gives
        // Event_Maximize, minimized to normal reaches Event_Restore. A change from both bits to
        // maximized alone calls nothing.
        if ((now & Qt::WindowMaximized) && !(before & Qt::WindowMaximized))
            main->Event_Maximize();
        else if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
            main->Event_Minimize();
        else if (!(now & (Qt::WindowMaximized | Qt::WindowMinimized)) && (before & (Qt::WindowMaximized | Qt::WindowMinimized)))
            main->Event_Restore();
    });
}

void mawwindow::paintEvent(QPaintEvent* event)
{
    windowm::paintEvent(event);
    if (const platform::Ref<maw> main = owner())
        platform::Guard([&] { main->Event_Paint(); });
}
