/*
 * Hosts the slideshow view in a window and connects it to the outside. Timer ticks go down to the
 * view's clock, while Escape and double clicks go up to the panel, which decides about starting
 * and stopping. Construct has to run before Started has any effect, because it makes the view and
 * links it to the panel. Size flows one way, from screen to window to canvas to view. Closer cuts
 * the links and stops the timer before it closes the window.
 */
#include "ui/pictures/slideshow/slideshowwin.h"

#include "base/system/screens.h"
#include "input/keytests.h"
#include "model/lists/imglistsetup.h"
#include "platform/gui/awake.h"
#include "platform/gui/keys.h"
#include "platform/guard.h"
#include "platform/timer.h"
#include "ui/kit/host/pgui.h"
#include "ui/lists/piclistsc.h"
#include "ui/pictures/slideshow/slideshowview.h"

#include <QKeyEvent>
#include <QPalette>

using platform::Ref;

namespace {

// The window's canvas: its adders event adds the view.
class slideshowcanvas : public pgui {
public:
    bool adders() override
    {
        // The view is empty until slideshowwin::Construct sets it, which therefore happens before
        // the canvas is constructed.
        if (view)
            adder(0, view, 0, 0, false, false);
        return false;
    }
    Ref<slideShowView> view;
};

} // namespace

slideshowwin::slideshowwin() : platform::Window(0)
{
    setWindowTitle(QStringLiteral("Zembrio"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(600, 400);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    main = platform::New<slideshowcanvas>();
    // Drawing stays locked until Construct has built the canvas tree.
    main->LockDrawing = true;
    main->LockDrawingSecond = true;
    main->canvas()->setParent(this);
    main->canvas()->setGeometry(0, 0, 600, 400);
    // The canvas refuses the focus so that key presses reach this window.
    main->canvas()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    Timer1 = platform::New<platform::Timer>();
    Timer1->SetPeriod(timerPeriod);
    // The handler holds a bare pointer to the window, which is why the destructor switches the
    // timer off first.
    Timer1->SetActionHandler([this](platform::Timer&) { Timer1_Action(); });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

slideshowwin::~slideshowwin()
{
    Timer1->SetMode(platform::TimerMode::Off);
    platform::awake::Hold(false);
}

void slideshowwin::Construct(const Ref<piclistsc>& panel)
{
    slideshowviewp = platform::New<slideShowView>();
    weblist = panel;
    slideshowviewp->weblist = panel;
    slideshowviewp->win = platform::Self(this);
    // The cast holds because the constructor puts a slideshowcanvas into main; another canvas
    // class there would break it.
    static_cast<slideshowcanvas*>(main.get())->view = slideshowviewp;
    main->Construct();
    main->unlock();
    main->DrawAll(nullptr, false, 0);
    Resized();
}

void slideshowwin::Timer1_Action()
{
    // The timer runs from the constructor on, so ticks can come before there is a view.
    if (slideshowviewp)
        slideshowviewp->timer();
    platform::awake::Hold(true);
}

bool slideshowwin::Event_KeyDown(const QString& key)
{
    if (const Ref<piclistsc> panel = weblist.Get(); Globals::IsEsc(key) && panel)
        panel->StartStop(1);
    return false;
}

void slideshowwin::Closer()
{
    // Dropped first, so that a resize or a key arriving during the closing finds no panel and does
    // nothing.
    weblist = nullptr;
    // A further tick would take the display hold again.
    Timer1->SetMode(platform::TimerMode::Off);
    if (slideshowviewp) {
        slideshowviewp->weblist = nullptr;
        slideshowviewp->Closer();
    }
    main->Destruct(0);
    close();
}

void slideshowwin::DoubleClicked()
{
    if (const Ref<piclistsc> panel = weblist.Get())
        panel->StartStop(1);
}

void slideshowwin::fit()
{
    const std::vector<windowmod::Screen> screens = windowmod::Screens();
    const Ref<piclistsc> panel = weblist.Get();
    if (screens.empty() || !panel)
        return;
    const Ref<imgListSetup> setup = panel->Setup();
    const windowmod::Screen& screen = screens[std::size_t(setup->Disp())];
    setGeometry(screen.left, screen.top, screen.width, screen.height);
    // The window's geometry is set before this, since the canvas and the view take their size from
    // it.
    main->canvas()->setGeometry(0, 0, width(), height());
    if (slideshowviewp) {
        slideshowviewp->wid = width();
        slideshowviewp->hei = height();
        slideshowviewp->Resized();
    }
    const platform::Color back = setup->backColor();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(back.red, back.green, back.blue));
    setPalette(colours);
}

// Without a panel, as before Construct or after Closer, a resize is ignored.
void slideshowwin::Resized()
{
    // Fitting moves the window, which reports a resize of its own.
    if (fitting_ || !weblist.Get())
        return;
    fitting_ = true;
    fit();
    fitting_ = false;
}

void slideshowwin::Started()
{
    if (!slideshowviewp)
        return;
    // Cleared before Load, which opens nothing while the mark is set. Reset comes last, so the
    // time spent loading is not taken from the first picture.
    slideshowviewp->reachedEnd = 0;
    slideshowviewp->Load(-1, 0);
    slideshowviewp->Reset();
}

void slideshowwin::UpdColor()
{
    // The view reads the background colour from the settings while drawing, so a redraw is enough.
    if (slideshowviewp)
        slideshowviewp->Draw(nullptr, false, false);
}

void slideshowwin::UpdLoop()
{
    if (!slideshowviewp)
        return;
    // Like Started but without Reset, so the current picture's time runs on.
    slideshowviewp->reachedEnd = 0;
    slideshowviewp->Load(-1, 0);
}

void slideshowwin::keyPressEvent(QKeyEvent* event)
{
    const QString key = platform::keys::Text(*event);
    platform::Guard([&] { Event_KeyDown(key); });
    // Left unaccepted whatever the key did, in line with Event_KeyDown answering false.
    event->ignore();
}

void slideshowwin::Closed() { platform::awake::Hold(false); }
