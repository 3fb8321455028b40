/*
 * Keeps one frameless window for a large picture and ties its parts together: a canvas that holds
 * the title bar and the view, and a filter on the canvas's widget that picks out resize drags. The
 * first Setitem goes through Start, which builds with Construct, loads the item and shows the
 * window; later calls only load, show and raise. The view does not exist before Construct, so load
 * and Resizedm do nothing until then. Moved and Resizedm write the place and size to the settings,
 * from which Construct restores them.
 */
#include "ui/library/artwork/largeartworkwin.h"

#include "base/settings/prefs.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/artwork/largeartworkview.h"

#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <functional>

using platform::New;
using platform::Ref;

namespace {

QPointer<largeartworkwin>& sharedLargeArtworkWin()
{
    // A QPointer empties itself when its window is deleted, so after a close the next instance()
    // makes a new window instead of returning a dangling one.
    static QPointer<largeartworkwin> window;
    return window;
}

// The title bar, whose close mark closes the window.
class artworkbar : public DWindowBar {
public:
    void close() override
    {
        // The copy keeps the callable alive through the call, even if closing the window releases
        // this bar and its onClose.
        if (const auto hook = onClose)
            hook();
    }
    std::function<void()> onClose;
};

// Construct reads back under these names what Moved and Resizedm stored.
const QString leftKey = QStringLiteral("largeartworkwin_left");
const QString topKey = QStringLiteral("largeartworkwin_top");
const QString widthKey = QStringLiteral("largeartworkwin_width");
const QString heightKey = QStringLiteral("largeartworkwin_height");

// Only the first character counts; an empty key gives -1, which matches none of the codes tested.
int keyCode(const QString& key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

} // namespace

largeartworkwin& largeartworkwin::instance()
{
    if (!sharedLargeArtworkWin())
        sharedLargeArtworkWin() = new largeartworkwin();
    return *sharedLargeArtworkWin();
}

largeartworkwin* largeartworkwin::existing() { return sharedLargeArtworkWin().data(); }

// Frame 4: no system title bar and no border.
largeartworkwin::largeartworkwin() : windowm(4)
{
    // Qt deletes the window after an accepted close, so callers must not keep a plain pointer to
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    pguipos();
    Open();
}

largeartworkwin::~largeartworkwin()
{
    // The canvas's widget outlives this part of the window: it must not
    // pass its last events here.
    if (surface_)
        surface_->removeEventFilter(this);
    // Cleared here so that existing() cannot return a half-destroyed window. The test spares the
    // shared pointer when another instance is the one going away.
    if (sharedLargeArtworkWin() == this)
        sharedLargeArtworkWin() = nullptr;
    ArtworkModule::largeartworkwin_open = false;
    if (main_)
        main_->Destruct(0);
}

void largeartworkwin::Layout()
{
    setWindowTitle(QStringLiteral("Artwork"));
    resize(600, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    FillWithBackColor();
}

void largeartworkwin::CreateControls() { _CreateControls0(); }

void largeartworkwin::_CreateControls0()
{
    auto canvas = New<dialogparts::Canvas>();
    canvas->canvas()->setParent(this);
    canvas->canvas()->setGeometry(0, 0, 600, 400);
    canvas->canvas()->setFocusPolicy(Qt::StrongFocus);
    surface_ = canvas->canvas();
    surface_->installEventFilter(this);
    // Without tracking, Qt sends moves only while a button is down, and the resize cursor would
    // not appear on hovering.
    canvas->canvas()->setMouseTracking(true);
    // Drawing stays locked until Construct has made the view and built the canvas.
    canvas->LockDrawing = true;
    canvas->LockDrawingSecond = true;
    canvas->onAdders = [this] { Main_adders(); };
    canvas->onKey = [this](const QString& key) { Main_keydown(key); };
    main_ = canvas;

    auto bar = New<artworkbar>();
    bar->hei = barHeight;
    bar->onClose = [this] { Bar_close(); };
    bar_ = bar;
}

void largeartworkwin::Main_adders()
{
    main_->adder(0, bar_, 0, 0, false, false);
    main_->adder(0, largeartworkviewp, 0, barHeight, false, false);
}

void largeartworkwin::Main_keydown(const QString& key)
{
    const int c = keyCode(key);
    if (c == 27 || c == 3 || c == 13)
        close();
}

void largeartworkwin::Bar_close() { close(); }

void largeartworkwin::_fileclose_Action() { close(); }

void largeartworkwin::Open() { ArtworkModule::largeartworkwin_open = true; }

// Lowers the flag already at the close, because Qt deletes the window only later, and answers
// false whether or not the program is quitting.
bool largeartworkwin::cancelClose(bool)
{
    ArtworkModule::largeartworkwin_open = false;
    return false;
}

void largeartworkwin::Construct()
{
    // Building again replaces the view: the old one leaves the canvas, so
    // only one view is registered and drawn.
    if (largeartworkviewp)
        main_->RemovescItem(largeartworkviewp);
    largeartworkviewp = New<largeartworkview>();

    const std::int64_t left = Globals::Prefs->Int(leftKey, -1);
    const std::int64_t top = Globals::Prefs->Int(topKey, -1);
    const std::int64_t w = Globals::Prefs->Int(widthKey, 0);
    const std::int64_t h = Globals::Prefs->Int(heightKey, 0);
    const windowmod::Screen screen = windowmod::CurrentScreen();
    // Only the left is tested: a missing top, -1, comes out as 20. On a 1920-pixel-wide screen a
    // stored left of 3000 becomes 1904, which leaves 16 pixels in view.
    if (left != -1) {
        move(int(std::max<std::int64_t>(0, std::min<std::int64_t>(left, screen.width - 16))), y());
        move(x(), int(std::max<std::int64_t>(20, std::min<std::int64_t>(top, screen.height - 16))));
    }
    // Runs after the moves because the room left depends on x() and y(). At x 1000 on a 1920-pixel
    // screen a stored width of 1200 becomes 920; the floor of 100 wins where less room is left.
    if (w >= 1 && h >= 1) {
        resize(int(std::max<std::int64_t>(100, std::min<std::int64_t>(w, screen.width - x()))), height());
        resize(width(), int(std::max<std::int64_t>(100, std::min<std::int64_t>(h, screen.height - y()))));
    }

    main_->Construct();
    bar_->hasxb = 1;
    bar_->wid = main_->canvas()->width();
    main_->canvas()->setFocus(Qt::OtherFocusReason);
    main_->LockDrawing = false;
    main_->LockDrawingSecond = false;
    main_->DrawAll(nullptr, false, 0);
    largeartworkviewp->wid = width();
    // With the view's top at 16, a window 400 high leaves it 384.
    largeartworkviewp->hei = height() - largeartworkviewp->topp;
    main_->canvas()->resize(width(), height());
    constructed = true;
}

void largeartworkwin::load(const Ref<zembrioartworkitem>& item)
{
    if (largeartworkviewp)
        largeartworkviewp->Load(item);
}

void largeartworkwin::Start(const Ref<zembrioartworkitem>& item)
{
    ArtworkModule::largeartworkwin_open = true;
    Construct();
    load(item);
    show();
    // Set last, so that the moves Construct makes are not saved by Moved.
    started = true;
}

void largeartworkwin::Setitem(const Ref<zembrioartworkitem>& item)
{
    if (!constructed) {
        Start(item);
        return;
    }
    load(item);
    show();
    BringToFront();
}

void largeartworkwin::Resizedm()
{
    // Leaving here also keeps the default 600 x 400 from replacing the stored size before
    // Construct has read it.
    if (!largeartworkviewp)
        return;
    largeartworkviewp->wid = width();
    largeartworkviewp->hei = height() - largeartworkviewp->topp;
    main_->canvas()->resize(width(), height());
    bar_->wid = width();
    Globals::Prefs->SetInt(widthKey, width());
    Globals::Prefs->SetInt(heightKey, height());
    main_->DrawAll(nullptr, false, 0);
}

void largeartworkwin::Moved()
{
    if (!started)
        return;
    Globals::Prefs->SetInt(leftKey, x());
    Globals::Prefs->SetInt(topKey, y());
}

void largeartworkwin::Resized() { Resizedm(); }

bool largeartworkwin::inCorner(std::int64_t x, std::int64_t y) const
{
    // In a 600 x 400 window this holds from x 593 and y 393 on.
    return x > width() - resizeCorner && y > height() - resizeCorner;
}

bool largeartworkwin::Event_mousedown(std::int64_t x, std::int64_t y)
{
    if (!inCorner(x, y))
        return false;
    dragstartx = x;
    dragstarty = y;
    dragstartw = width();
    dragstarth = height();
    return true;
}

void largeartworkwin::Event_MouseDrag(std::int64_t x, std::int64_t y)
{
    // The size is worked out from the press, not the previous move, so rounding to the floor never
    // adds up. Pressed at (595, 395) in a 600 x 400 window and dragged to (695, 300), it becomes
    // 700 x 305.
    resize(width(), int(std::max<std::int64_t>(100, y - dragstarty + dragstarth)));
    resize(int(std::max<std::int64_t>(100, x - dragstartx + dragstartw)), height());
}

void largeartworkwin::Event_MouseMove(std::int64_t x, std::int64_t y)
{
    if (inCorner(x, y))
        setCursor(Qt::SizeFDiagCursor);
    else
        unsetCursor();
}

bool largeartworkwin::mousedown(std::int64_t x, std::int64_t y)
{
    resizing_ = Event_mousedown(x, y);
    return resizing_;
}

// The canvas covers the window, so its pointer events pass here first: a
// press in the resize corner and the drags that follow belong to the
// window; everything else goes on to the canvas.
bool largeartworkwin::eventFilter(QObject* watched, QEvent* event)
{
    if (!surface_ || watched != surface_.data())
        return windowm::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Event positions are relative to the canvas's widget, while the corner test and the drag
    // anchors use window coordinates.
    const QPoint at = surface_->mapTo(this, mouse->position().toPoint());
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        return mousedown(at.x(), at.y());
    case QEvent::MouseMove:
        if (resizing_) {
            Event_MouseDrag(at.x(), at.y());
            return true;
        }
        // With a button held the cursor stays as it is, so a drag begun elsewhere does not change
        // it when crossing the corner.
        if (mouse->buttons() == Qt::NoButton)
            Event_MouseMove(at.x(), at.y());
        return false;
    // Only a release gets here, given the type test above. It is kept from the canvas when the
    // canvas never saw the press.
    default:
        if (!resizing_)
            return false;
        resizing_ = false;
        return true;
    }
}
