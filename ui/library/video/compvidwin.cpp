/*
 * Builds the video window, paints the player's current frame and turns mouse input into player and
 * strip actions. The constructor makes the player, the canvas and the timer, but the strip appears
 * only in Construct, so code that may run earlier tests `cont` first. Frames come from the player
 * through frameArrived, which asks for a repaint, and paintEvent then reads the stored frame.
 * Full-screen wishes are left in the strip's `fullmode` and carried out by Updfullscreen, from the
 * tick or straight from a mouse handler.
 */
#include "ui/library/video/compvidwin.h"

#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "platform/guard.h"
#include "platform/timer.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/windows/windowm.h"
#include "ui/registry/panelhost.h"

#include <QMouseEvent>
#include <QPainter>

using platform::Ref;

namespace {

// The strip's canvas: its adders event places the strip.
class videostripcanvas : public pgui {
public:
    bool adders() override
    {
        if (strip)
            adder(0, strip, 0, 0, false, false);
        return false;
    }
    Ref<movcont> strip;
};

} // namespace

compvidwin::compvidwin() : platform::Window(3)
{
    setWindowTitle(QStringLiteral("Zembrio"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(408, 248);
    setMouseTracking(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(19, 19, 19));
    setPalette(colours);
    setAutoFillBackground(true);
    mp = platform::New<movp>();
    mp->left = 0;
    mp->top = 0;
    mp->width = 408;
    mp->height = 216;
    mp->visible = false;
    // The callback holds a plain `this`, so the destructor has to clear it: the player is
    // reference counted and another holder may keep it longer than the window.
    mp->frameArrived = [this] { update(); };
    auto canvas = platform::New<videostripcanvas>();
    main = canvas;
    main->LockDrawing = true;
    main->LockDrawingSecond = true;
    main->canvas()->setParent(this);
    placeCanvas();
    Timer1 = platform::New<platform::Timer>();
    Timer1->SetPeriod(timerPeriod);
    Timer1->SetActionHandler([this](platform::Timer&) { Timer1_Action(); });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

compvidwin::~compvidwin()
{
    // The timer goes off first, so that no tick reaches a window being taken apart.
    Timer1->SetMode(platform::TimerMode::Off);
    mp->frameArrived = nullptr;
    if (main && main->Constructed)
        main->Destruct(0);
}

// The canvas is a child of the window, so this is in window coordinates: at a height of 248 it
// starts at 220 and fills the last 28 pixels.
void compvidwin::placeCanvas() { main->canvas()->setGeometry(0, height() - stripHeight, width(), stripHeight); }

void compvidwin::Construct(std::int64_t mode)
{
    cont = platform::New<movcont>();
    cont->hei = stripHeight;
    cont->mp = mp;
    cont->wid = width();
    // Has to be set before the strip is constructed, since its adders reads it to decide whether
    // the slider is placed.
    if (mode == 1)
        cont->noRateSlider = 1;
    cont->Construct();
    // The cast holds because the constructor put a videostripcanvas into `main`. The strip is
    // handed over before `main` is constructed, as adders places nothing while it is null.
    static_cast<videostripcanvas*>(main.get())->strip = cont;
    main->bd = ProGrophics::CreateDisplayBackground(width(), stripHeight, true);
    main->Construct();
    main->unlock();
    Mpar();
    main->DrawAll(nullptr, false, 0);
}

bool compvidwin::interfaceRect(QRect& target) const
{
    // On false, `target` is left as the caller had it.
    if (!prefmo::setpguiPosIs(0))
        return false;
    // The interface canvas stands at the stored position inside the main
    // window while that placement is in force.
    PanelHost& host = panelhost::Host();
    const windowm* window = host.HasMainWindow() ? host.Window() : nullptr;
    // Without a main window the origin is 0,0 and the stored position counts as screen
    // coordinates. With the window at 100,50 and a stored 10,20 the result starts at 110,70.
    const QPoint origin = window ? window->geometry().topLeft() : QPoint();
    target = QRect(origin.x() + int(prefmo::interfaceltwh[0]), origin.y() + int(prefmo::interfaceltwh[1]),
                   int(prefmo::interfaceltwh[2]), int(prefmo::interfaceltwh[3]));
    return true;
}

void compvidwin::initwh()
{
    QRect target;
    if (interfaceRect(target))
        setGeometry(target);
}

void compvidwin::OpenNotComp(const Ref<platform::Movie>& movie, const Ref<plit>& shown)
{
    if (mp->hascontent())
        mp->Stop();
    mp->visible = bool(movie);
    if (!movie) {
        mp->SetMovie(nullptr);
        mp->entry = nullptr;
    } else {
        // opencomp throws when a movie comes without an entry. It leaves the movie standing at its
        // cue point, so Play below sets it going.
        mp->opencomp(movie, shown);
    }
    entry = mp->entry;
    mp->Play();
    update();
}

void compvidwin::Timer1_Action()
{
    mp->Timer();
    if (cont)
        cont->timer();
    Updfullscreen();
    // The timer runs on while the window is hidden, so a closed window falls silent at its next
    // tick.
    if (!isVisible())
        mp->Stop();
}

bool compvidwin::MouseDown(int, int y, bool contextual)
{
    if (contextual) {
        if (cont)
            cont->fullmode = 0;
        // Called directly so that a right click leaves full screen at once, not at the next tick.
        Updfullscreen();
    } else if (y < height() - 30) {
        mp->Playpause();
    }
    return false;
}

void compvidwin::MouseMove(int x, int)
{
    // An edge counts only after the pointer has been through the middle, so full screen entered
    // with the pointer near a side is not left at once. At a width of 1000, 101 to 899 is the
    // middle, and up to 99 or above 900 is an edge.
    if (x >= 101 && x < width() - 100)
        xmid1 = 1;
    if (xmid1 != 1 || !cont)
        return;
    if (cont->fullmode >= 1 && (x <= 99 || x > width() - 100)) {
        cont->fullmode = 0;
        Updfullscreen();
    }
}

Ref<HorizontalSliderRA> compvidwin::rate() const
{
    // The strip makes its slider even when it does not place it, so a filled `slid` alone does not
    // mean that one is shown.
    if (!cont || cont->noRateSlider != 0 || cont->slid.empty())
        return nullptr;
    return cont->slid.front();
}

QRect compvidwin::pictureRect() const
{
    if (!mp->Movie || !mp->visible)
        return {};
    return QRect(int(mp->left), int(mp->top), int(mp->width), int(std::max<std::int64_t>(0, mp->height - movp::stripHeight)));
}

void compvidwin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(19, 19, 19));
    const QRect target = pictureRect();
    if (!target.isEmpty() && !mp->frame.isNull())
        painter.drawImage(target, mp->frame);
}

void compvidwin::mousePressEvent(QMouseEvent* event)
{
    // On macOS Qt reports the Control key as MetaModifier, which makes a control click contextual.
    const bool contextual = event->button() == Qt::RightButton
                            || (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier));
    platform::Guard([&] { MouseDown(int(event->position().x()), int(event->position().y()), contextual); });
}

void compvidwin::mouseMoveEvent(QMouseEvent* event)
{
    platform::Guard([&] { MouseMove(int(event->position().x()), int(event->position().y())); });
}
