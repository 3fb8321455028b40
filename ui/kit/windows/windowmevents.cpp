// The window base's share of the window events: the host canvas it hands
// keys, the wheel and the Edit menu to; the close guard; the bring-back
// guard on a deactivation right after an activation; the shifts of an
// interface larger than the window; the placement at construction.
#include "ui/kit/windows/windowm.h"

#include "base/settings/prefmo.h"
#include "platform/clock.h"
#include "platform/gui/keys.h"
#include "platform/numbers.h"
#include "ui/kit/dialogs/repwin.h"
#include "ui/kit/host/canvasview.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/mainwindowview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

using platform::Ref;

namespace {

// A deactivation this many ticks after an activation brings the window back.
constexpr std::int64_t bringBackTicks = 20;
// A canvas that had a wheel of its own this recently does not get the
// window's.
constexpr std::int64_t ownWheelTicks = 120;

} // namespace

Ref<pgui> windowm::pg() const
{
    for (QObject* child : children()) {
        auto* view = dynamic_cast<canvasview*>(child);
        if (!view || !view->owner())
            continue;
        if (auto* host = dynamic_cast<pgui*>(view->owner()))
            return platform::Self(host);
    }
    return nullptr;
}

bool windowm::nativeControlHasFocus() const
{
    QWidget* focus = focusWidget();
    return focus && focus != this && !dynamic_cast<canvasview*>(focus);
}

void windowm::SetFocus1()
{
    hasfocus1 = 1;
    activateWindow();
    if (const Ref<pgui> host = pg())
        host->canvas()->setFocus(Qt::OtherFocusReason);
}

void windowm::Opened() { Open(); }

void windowm::Activated()
{
    activate();
    // Back in the main window with an editing window still open, the note
    // window names that editor.
    if (Globals::mainView().window() == this)
        prefmo::setupfloatingwindtimer();
    // The activation that the guard's own bring-back causes does not arm
    // the guard again, so two windows cannot keep fetching each other back.
    if (bringingBack_) {
        bringingBack_ = false;
        return;
    }
    deactivateticks = platform::Ticks();
}

void windowm::Deactivated()
{
    // A window the program hides is not pushed behind: bringing it back from
    // inside its own hiding would leave it neither shown nor hidden, and a
    // later show would do nothing.
    const bool hiding = testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden();
    if (deactivatedeactivated == 0) {
        if (!hiding && deactivateticks > 0 && platform::Ticks() - deactivateticks < bringBackTicks) {
            // The guard is spent by its bring-back.
            deactivateticks = 0;
            bringingBack_ = true;
            bringBack();
        } else {
            deactivateticks = 0;
        }
    }
    hasfocus1 = 0;
    deactivate();
}

void windowm::bringBack()
{
    show();
    BringToFront();
}

bool windowm::CancelClose()
{
    if (!quittingv && preventclose == 1) {
        deactivateticks = platform::Ticks();
        show();
        BringToFront();
        return true;
    }
    return cancelClose(quittingv);
}

void windowm::keyPressEvent(QKeyEvent* event)
{
    const QString key = platform::keys::Text(*event);
    event->accept();
    // A canvas with the focus has had the key already.
    if (key.isEmpty() || dynamic_cast<canvasview*>(focusWidget()))
        return;
    const Ref<pgui> host = nativeControlHasFocus() ? nullptr : pg();
    if (host)
        host->keydownm(key);
    else
        keyDown(key);
}

void windowm::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    // Whole steps, down positive, as the canvases count them.
    const std::int64_t deltaX = -event->angleDelta().x() / 120;
    const std::int64_t deltaY = -event->angleDelta().y() / 120;
    const bool isMain = Globals::mainView().window() == this;
    if (!nativeControlHasFocus() && !isMain) {
        for (QObject* child : children()) {
            auto* view = dynamic_cast<canvasview*>(child);
            auto* host = view ? dynamic_cast<pgui*>(view->owner()) : nullptr;
            if (!host)
                continue;
            const std::int64_t stamp = host->mousewheel_handled;
            if (stamp == 0 || platform::Ticks() - stamp > ownWheelTicks) {
                host->mousewheeln(at.x(), at.y(), deltaY, deltaX);
                return;
            }
        }
    }
    mousewheel(at.x(), at.y(), deltaX, deltaY);
}

bool windowm::winmousewheel(std::int64_t x, std::int64_t y, std::int64_t deltaY, std::int64_t deltaX)
{
    if (const Ref<pgui> host = pg())
        host->mousewheeln(x, y, deltaY, deltaX);
    else
        mousewheel(x, y, deltaX, deltaY);
    return true;
}

void windowm::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    event->setAccepted(mousedown(at.x(), at.y()));
}

void windowm::editselectall()
{
    if (const Ref<pgui> host = pg())
        host->menuEditSelectAll();
}

void windowm::Closerr()
{
    closerre();
    close();
}

void windowm::Menubarevent(const QString& menu, const QString& item)
{
    if (menu == QLatin1String("File") && item == QLatin1String("Close")) {
        if (const std::function<void()> hook = fileClose)
            hook();
        return;
    }
    if (menu != QLatin1String("Edit"))
        return;
    if (item == QLatin1String("Copy"))
        _Editcopy_Action();
    else if (item == QLatin1String("Paste"))
        _Editpaste_Action();
    else if (item == QLatin1String("Select All"))
        _Editselectall_Action();
}

bool windowm::_Editselectall_Action()
{
    editselectall();
    return false;
}

bool windowm::_Editpaste_Action()
{
    if (const Ref<pgui> host = pg())
        host->menupaste();
    return false;
}

bool windowm::_Editcopy_Action()
{
    if (const Ref<pgui> host = pg())
        host->menucopy();
    return false;
}

void windowm::Smsc_x_set(std::int64_t value)
{
    if (smsc_x != 0)
        smsc_x = 0;
    else if (width() >= 512)
        smsc_x = value;
}

void windowm::Smsc_x_setm()
{
    const Ref<pgui> host = pg();
    if (!host || !host->Removefocus(1))
        return;
    const std::int64_t w = host->smsc_origfixedwh[0] != 0 ? host->smsc_origfixedwh[0] : host->smsc_origwh[0];
    smsc_x = smsc_x != 0 ? 0 : w - host->width();
    host->Smsc_upd();
}

void windowm::Smsc_y_set(std::int64_t mode, std::int64_t alt, std::int64_t interfaceHeight)
{
    if (alt == -1)
        smsc_yi = (smsc_yi + 1) % 3;
    else
        smsc_yi = mode == smsc_yi ? alt : mode;
    const Ref<pgui> host = pg();
    const std::int64_t h = host ? host->height() : height();
    if (smsc_yi == 0)
        smsc_y = 0;
    else if (smsc_yi == 1)
        smsc_y = std::max<std::int64_t>(0, std::min(interfaceHeight - h, h));
    else if (smsc_yi == 2)
        smsc_y = std::max<std::int64_t>(0, interfaceHeight - h);
}

void windowm::Smsc_y_setm(std::int64_t half)
{
    const Ref<pgui> host = pg();
    if (!host || !host->Removefocus(1))
        return;
    const std::int64_t overflow = host->smsc_origwh[1] - host->height();
    if (smsc_y != 0)
        smsc_y = 0;
    else if (half == 1)
        smsc_y = overflow / 2 == 0 ? overflow : overflow / 2;
    else
        smsc_y = overflow;
    host->Smsc_upd();
}

void windowm::pguipos()
{
    const windowmod::Screen s = windowmod::CurrentScreen();
    std::int64_t left = s.left + platform::Trunc(double(s.width - width()) / 2);
    std::int64_t top = s.top + platform::Trunc(double(s.height - height()) / 2);
    if (prefmo::setpguiPosIs(0)) {
        left = prefmo::interfaceltwh[0];
        top = prefmo::interfaceltwh[1];
    }
    move(int(left), int(top));
}
