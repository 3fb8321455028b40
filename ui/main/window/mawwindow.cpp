#include "ui/main/window/mawwindow.h"

#include "platform/guard.h"
#include "ui/main/maw.h"

#include <QEvent>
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
