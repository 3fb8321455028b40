/*
 * Covers the current screen in black and plays the guide canvas's frames on top. A 40 ms timer
 * drives the sequence; when it ends and dest is set, dest is shown and this window closes. While
 * dest is unset, a key press or a kept mouse press and its release close the window instead.
 * picmod::initblackscreen is the way in: it fetches the shared window and has init place it.
 */
#include "tools/overlay/blackscreen.h"

#include "platform/guard.h"
#include "platform/gui/keys.h"
#include "platform/timer.h"
#include "tools/overlay/guidehide.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/windows/mainwindowview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

QPointer<blackScreen>& sharedBlackScreen()
{
    // The QPointer turns null by itself once the window is deleted on close, which is how
    // instance() knows to make a new one.
    static QPointer<blackScreen> window;
    return window;
}

} // namespace

blackScreen::blackScreen() : platform::Window(4)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("bs"));
    resize(600, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    bg = platform::New<guidehide>();
    QWidget* canvas = bg->canvas();
    canvas->setParent(this);
    canvas->setGeometry(0, 0, 600, 400);
    canvas->setFocusPolicy(Qt::NoFocus);
    // The canvas takes no input: presses and keys reach the window.
    canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    // See-through until it has frames: its blank backing picture would show
    // as a white box on the black screen.
    canvas->hide();
    Timer1 = platform::New<platform::Timer>();
    Timer1->SetPeriod(40);
    Timer1->SetActionHandler([this](platform::Timer&) { Timer1_Action(); });
    Timer1->SetMode(platform::TimerMode::Multiple);
    show();
}

blackScreen::~blackScreen()
{
    // The handler captures this, so it is removed and the timer stopped before the members go; a
    // later tick would call into a destroyed window.
    Timer1->SetActionHandler({});
    Timer1->SetMode(platform::TimerMode::Off);
}

blackScreen* blackScreen::instance()
{
    if (!sharedBlackScreen())
        sharedBlackScreen() = new blackScreen;
    return sharedBlackScreen();
}

void blackScreen::init()
{
    const windowmod::Screen screen = windowmod::CurrentScreen();
    setGeometry(screen.left, screen.top, screen.width, screen.height);
    QWidget* const window = Globals::mainView().window();
    const platform::Ref<pgui> mainCanvas = Globals::mainView().canvas();
    // If either is missing, the guide canvas keeps the geometry it already has, at first 600 × 400
    // from the constructor.
    if (window && mainCanvas) {
        QWidget* interf = mainCanvas->canvas();
        const QPoint within = interf->mapTo(window, QPoint(0, 0));
        // The sums as they stand: the black window's own place is not taken off.
        bg->canvas()->setGeometry(window->geometry().x() + within.x(), window->geometry().y() + within.y(),
                                  interf->width(), interf->height());
    }
    show();
    BringToFront();
}

void blackScreen::Timer1_Action()
{
    // Timer() stands first in the test on purpose of order: it advances the fade on each tick,
    // with or without dest.
    if (bg->Timer() != 1 || !dest)
        return;
    // Stopped before the rest because deletion on close is deferred; another tick in between would
    // show dest and close again.
    Timer1->SetMode(platform::TimerMode::Off);
    dest->show();
    close();
}

bool blackScreen::Event_KeyDown(const QString&)
{
    if (!dest)
        close();
    return false;
}

bool blackScreen::Event_MouseDown(std::int64_t, std::int64_t) { return !dest; }

void blackScreen::Event_MouseUp(std::int64_t, std::int64_t)
{
    if (!dest)
        close();
}

void blackScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void blackScreen::keyPressEvent(QKeyEvent* event)
{
    // Accepted before the handler runs; the false that Event_KeyDown returns is not used.
    event->accept();
    const QString key = platform::keys::Text(*event);
    platform::Guard([&] { Event_KeyDown(key); });
}

void blackScreen::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    platform::Guard([&] { pressKept_ = Event_MouseDown(at.x(), at.y()); });
    event->setAccepted(pressKept_);
}

void blackScreen::mouseReleaseEvent(QMouseEvent* event)
{
    // With dest set the press was not kept, so its release ends here. Event_MouseUp tests dest
    // again, in case it was set between press and release.
    if (!pressKept_)
        return;
    pressKept_ = false;
    const QPoint at = event->position().toPoint();
    platform::Guard([&] { Event_MouseUp(at.x(), at.y()); });
}

namespace picmod {

void initblackscreen()
{
    blackScreen* window = blackScreen::instance();
    window->init();
    window->show();
}

} // namespace picmod
