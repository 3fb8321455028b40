/*
 * Keeps a see-through window over the main window, draws the current overlay in it and hands input
 * on to the interface. Upd takes over the main window's frame, redraws p and mp at that size and
 * joins them into pic, which paintEvent draws. A one-second timer calls Upd when the frames differ
 * and decides whether to raise, show or hide. The Qt event methods translate to the Event_
 * methods, which mostly pass input to pg; pgset renews pg on ticks, presses and hover moves, while
 * drags, releases and the wheel use the last one found.
 */
#include "tools/overlay/overlaywin.h"

#include "base/globals/globalsettings.h"
#include "platform/clock.h"
#include "platform/guard.h"
#include "platform/gui/dragitem.h"
#include "platform/gui/keys.h"
#include "platform/timer.h"
#include "tools/overlay/overlaymod.h"
#include "ui/kit/dialogs/messwin.h"
#include "ui/kit/dialogs/repwin.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/platform/drawinglayer.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/mainwindowview.h"
#include "ui/kit/windows/windowm.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

using platform::Ref;

namespace {

QWidget* mainWindow() { return Globals::mainView().window(); }

// A window's content frame on the screen.
QRect frameOf(const QWidget* window) { return window->geometry(); }

// With x 100 and width 600, positions 100 to 700 are inside, one more than QRect's own right() of
// 699 would allow.
bool holds(const QRect& frame, std::int64_t x, std::int64_t y)
{
    // Edges count as inside, the right and bottom ones too.
    return x >= frame.x() && x <= frame.x() + frame.width() && y >= frame.y() && y <= frame.y() + frame.height();
}

} // namespace

overlaywin::overlaywin() : windowm(3)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Zembrio"));
    resize(600, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Without tracking, Qt sends moves only while a button is down, and the page would get no
    // hover moves.
    setMouseTracking(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Asked before the window first shows: a see-through window cannot be
    // made so afterwards.
    mbsrep::MakeTransparentMBSv(this);
    setAcceptDrops(true);
    tm = platform::New<platform::Timer>();
    tm->SetPeriod(1000);
    tm->SetActionHandler([this](platform::Timer&) { tm_Action(); });
    tm->SetMode(platform::TimerMode::Multiple);
    show();
}

overlaywin::~overlaywin()
{
    // The handler captures this, so it must not run again once destruction has begun.
    if (tm) {
        tm->SetActionHandler({});
        tm->SetMode(platform::TimerMode::Off);
    }
    // The window can also go by closing, without nowin(). The test keeps an older window's end
    // from marking a newer one as closed.
    if (overlayMod::overlaywin == this)
        overlayMod::overlaywinopen = 0;
}

void overlaywin::Opened()
{
    windowm::Opened();
    Upd(0);
}

void overlaywin::drawScaled(const Ref<Pocture>& source, const Ref<Pocture>& target) const
{
    // With scale 1, a 1600 × 900 source gives its top-left 900 × 900 square, stretched over the
    // whole target. Otherwise the whole source is stretched to the target, whatever its
    // proportions.
    std::int64_t sw = source->width();
    std::int64_t sh = source->height();
    // Exceed: the square from the top-left corner fills the window, the rest
    // lies beyond the screen area.
    if (ovt->scale == 1)
        sw = sh = std::min(sw, sh);
    target->Grophics()->DrawPicture(source, 0, 0, target->width(), target->height(), 0, 0, sw, sh, 1.0, false, false);
}

void overlaywin::Upd(std::int64_t)
{
    // The constructor shows the window before overlayMod::upd() can set ovt; a call made that
    // early ends here, and upd() calls again afterwards.
    if (!ovt)
        return;
    if (QWidget* main = mainWindow()) {
        // setGeometry can bring Moved and Resized while it runs. The flag stops them from moving
        // the main window in answer and from entering Upd again.
        placing_ = true;
        setGeometry(frameOf(main));
        placing_ = false;
    }
    const std::int64_t w = width();
    const std::int64_t h = height();
    // The pictures are made anew only when the size changes. p and mp are always made together, so
    // testing p is enough for both.
    if (!p || p->width() != w || p->height() != h) {
        p = Globals::DNewPocture(w, h);
        mp = Globals::DNewPocture(w, h);
    }
    // An all-black mask makes the overlay fully opaque.
    if (!ovt->ap)
        Globals::FillEntire(mp->Grophics(), platform::Color{0, 0, 0, 0});
    else
        drawScaled(ovt->ap, mp);
    if (ovt->p)
        drawScaled(ovt->p, p);
    // paintEvent draws pic alone, so a change to p or mp becomes visible only once they are joined
    // again here.
    pic = mbsrep::CGCreateImageMBSv(mbsrep::BitmapMBSv(p), mbsrep::BitmapMBSv(mp));
    update();
}

void overlaywin::pgset()
{
    windowm* front = Globals::fwindowm(0);
    // pg is null when there is no such window, so users of pg test it first.
    pg = front ? front->windowm::pg() : nullptr;
}

void overlaywin::tm_Action()
{
    // Comparing the frames first avoids rebuilding the pictures on every tick.
    if (QWidget* main = mainWindow(); main && frameOf(main) != frameOf(this))
        Upd(0);
    pgset();
    platform::Window* front = platform::WindowStack::Front();
    if (front != this && pg)
        raise();
    if (pg) {
        if (!isVisible())
            show();
        return;
    }
    // A message, a question or a modal dialog in front keeps the overlay as
    // it is; any other window without a page hides it.
    if (front && (dynamic_cast<messWin*>(front) || front->Frame() == 1 || front->Frame() == 2))
        return;
    hide();
}

bool overlaywin::Event_mousedown(std::int64_t x, std::int64_t y, bool contextClick)
{
    // Renewed here because the timer's choice can be up to a second old, and another window may
    // have come to the front since.
    pgset();
    if (!pg)
        return false;
    Globals::lastmousedowntime = platform::Microseconds();
    rbtn = contextClick;
    // From window to screen coordinates, in which the other windows' frames are given: a press at
    // (30, 40) in an overlay at (200, 100) is at (230, 140).
    const std::int64_t sx = frameOf(this).x() + x;
    const std::int64_t sy = frameOf(this).y() + y;
    QWidget* page = pg->canvasIfMade() ? pg->canvasIfMade()->window() : nullptr;
    if (page && !holds(frameOf(page), sx, sy)) {
        // Outside the page's window: the first other window comes to the front.
        for (platform::Window* window : platform::WindowStack::FrontToBack()) {
            if (window == this || window == page || !window->isVisible())
                continue;
            window->BringToFront();
            return false;
        }
    }
    // Notes lying under the overlay get the press before the page does. The frontmost one at that
    // point takes it, and false means that no drag or release follows.
    for (platform::Window* window : platform::WindowStack::FrontToBack()) {
        auto* note = dynamic_cast<repwin*>(window);
        if (note && note->isVisible() && holds(frameOf(note), sx, sy)) {
            note->Mdown();
            return false;
        }
    }
    // The second argument tells the page what happened: 0 a move, 1 a press, 2 a release, 3 a
    // drag. The coordinates go over unchanged, as this window lies on the main one.
    pg->Writen(this, 1, x, y, rbtn, false, 0, false, QString(), 0, nullptr, 0);
    // Holds back hover moves until the release.
    wisdown = true;
    return true;
}

void overlaywin::Event_MouseDrag(std::int64_t x, std::int64_t y)
{
    if (pg)
        pg->Writen(this, 3, x, y, rbtn, false, 0, false, QString(), 0, nullptr, 0);
}

void overlaywin::Event_MouseUp(std::int64_t x, std::int64_t y)
{
    // Cleared before pg is tested, so hover moves resume even if the page has gone in the
    // meantime.
    wisdown = false;
    if (pg)
        pg->Writen(this, 2, x, y, rbtn, false, 0, false, QString(), 0, nullptr, 0);
}

void overlaywin::Event_MouseMove(std::int64_t x, std::int64_t y)
{
    if (wisdown)
        return;
    pgset();
    if (pg)
        pg->Writen(this, 0, x, y, false, false, 0, false, QString(), 0, nullptr, 0);
}

bool overlaywin::Event_mousewheel(std::int64_t x, std::int64_t y, std::int64_t horizontal, std::int64_t vertical)
{
    // mousewheeln takes the vertical amount first, the reverse of this method's own order.
    if (pg)
        pg->mousewheeln(x, y, vertical, horizontal);
    return false;
}

bool overlaywin::Event_keyDown(const QString& key)
{
    if (const Ref<pgui> canvas = Globals::mainView().canvas())
        canvas->Write(0, 0, 0, false, false, 0, true, key, 0, nullptr, 0);
    return false;
}

namespace {

// The page takes drops only while it is the main window's.
bool mainPage(const Ref<pgui>& page)
{
    return page && page == Globals::mainView().canvas();
}

} // namespace

void overlaywin::Event_DropObject(const Ref<platform::DragItem>& item, std::int64_t action)
{
    if (mainPage(pg))
        pg->DropObjectA(item, action);
}

bool overlaywin::Event_DragOver(std::int64_t x, std::int64_t y, const Ref<platform::DragItem>& item,
                                std::int64_t action)
{
    return mainPage(pg) ? pg->DragOverA(x, y, item, action) : false;
}

void overlaywin::Event_Moved()
{
    // The difference is added to pos() because pos() includes the title bar and geometry() does
    // not. A content frame at (100, 50) with the overlay at (120, 80) moves the main window by
    // (20, 30).
    if (QWidget* main = mainWindow())
        main->move(main->pos() + (frameOf(this).topLeft() - frameOf(main).topLeft()));
}

void overlaywin::Event_Resized()
{
    if (QWidget* main = mainWindow())
        main->resize(size());
    // Upd reads the main window's frame back, so if its limits altered the requested size, this
    // window takes the altered one.
    Upd(0);
}

void overlaywin::Event_Restore() { Upd(0); }

void overlaywin::Moved()
{
    // Only a visible window moved from outside Upd takes the main window along.
    if (!placing_ && isVisible())
        Event_Moved();
}

void overlaywin::Resized()
{
    if (!placing_ && isVisible())
        Event_Resized();
}

void overlaywin::paintEvent(QPaintEvent*)
{
    const Ref<::CGContextMBSv> context = mbsrep::CGContextMBSv(this);
    if (!context || !pic)
        return;
    // Cleared first, or the see-through parts would be blended over the image drawn before.
    context->ClearRect(mbsrep::CGMakeRectMBSv(0, 0, width(), height()));
    context->DrawImage(pic, mbsrep::CGMakeRectMBSv(0, 0, pic->width(), pic->height()));
}

void overlaywin::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // On macOS Qt reports the Control key as MetaModifier, so a Control-click counts as a context
    // click.
    const bool context = event->button() == Qt::RightButton ||
                         (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier));
    platform::Guard([&] { pressKept_ = Event_mousedown(at.x(), at.y(), context); });
    event->setAccepted(pressKept_);
}

void overlaywin::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Hover moves always go on. With a button down only a kept press drags, so one given to a note
    // or another window does not drag on the page.
    if (event->buttons() == Qt::NoButton)
        platform::Guard([&] { Event_MouseMove(at.x(), at.y()); });
    else if (pressKept_)
        platform::Guard([&] { Event_MouseDrag(at.x(), at.y()); });
}

void overlaywin::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!pressKept_)
        return;
    pressKept_ = false;
    platform::Guard([&] { Event_MouseUp(at.x(), at.y()); });
}

void overlaywin::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    // Whole steps, down positive, as the canvases count them.
    const std::int64_t horizontal = -event->angleDelta().x() / 120;
    // A usual wheel notch is 120: a delta of -240 gives 2, and 120 gives -1. Integer division
    // turns amounts below 120 into 0.
    const std::int64_t vertical = -event->angleDelta().y() / 120;
    platform::Guard([&] { Event_mousewheel(at.x(), at.y(), horizontal, vertical); });
}

void overlaywin::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const QString key = platform::keys::Text(*event);
    // Keys that yield no text are accepted but not passed on.
    if (!key.isEmpty())
        platform::Guard([&] { Event_keyDown(key); });
}

// Qt sends drag moves only after the enter is accepted, so everything is let in and dragMoveEvent
// decides.
void overlaywin::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void overlaywin::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = event->position().toPoint();
    const Ref<platform::DragItem> item = platform::DragItem::FromMimeData(event->mimeData());
    // True from Event_DragOver means refusal. When pg is not the main window's page it returns
    // false, so the drag is accepted.
    bool refused = false;
    platform::Guard([&] { refused = Event_DragOver(at.x(), at.y(), item, 0); });
    if (refused)
        event->ignore();
    else
        event->acceptProposedAction();
}

void overlaywin::dropEvent(QDropEvent* event)
{
    const Ref<platform::DragItem> item = platform::DragItem::FromMimeData(event->mimeData());
    platform::Guard([&] { Event_DropObject(item, 0); });
    event->acceptProposedAction();
}

void overlaywin::changeEvent(QEvent* event)
{
    windowm::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Only leaving the minimised state counts, not other state changes; the frame and pictures are
    // then brought up to date.
    if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized())
        platform::Guard([&] { Event_Restore(); });
}
