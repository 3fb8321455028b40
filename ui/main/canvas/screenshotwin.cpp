/*
 * Keeps one screenshot window at a time and turns its keys into actions on the view. instance()
 * makes and shows the window when needed, and Open then hands the picture to the view. Closing
 * only sets a flag: from then on current() answers nothing, and the next instance() replaces the
 * held window.
 */
#include "ui/main/canvas/screenshotwin.h"

#include "base/system/screens.h"
#include "input/keytests.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/keys.h"
#include "platform/gui/picture.h"
#include "platform/guard.h"
#include "ui/kit/gfx/pocture.h"

#include <QKeyEvent>

using platform::Ref;

namespace {

// Never destroyed: a window must not outlive the application object, which
// is gone before the program's statics are.
Ref<screenshotwin>& openScreenshotWindow()
{
    static auto* window = new Ref<screenshotwin>();
    return *window;
}

} // namespace

Ref<screenshotwin> screenshotwin::current()
{
    const Ref<screenshotwin>& window = openScreenshotWindow();
    return window && !window->closed_ ? window : nullptr;
}

Ref<screenshotwin> screenshotwin::instance()
{
    Ref<screenshotwin>& window = openScreenshotWindow();
    if (!window || window->closed_) {
        window = platform::New<screenshotwin>();
        // Full screen when shown: the whole current screen.
        const windowmod::Screen screen = windowmod::CurrentScreen();
        // The geometry is set before show(), so the window appears at its full size; the size set
        // in the constructor is only a starting value.
        window->setGeometry(screen.left, screen.top, screen.width, screen.height);
        window->show();
    }
    return window;
}

screenshotwin::screenshotwin() : platform::Window(2)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(600, 400);
    view = platform::New<screenshotView>();
    view->maininterface = false;
    view->drawall_method = false;
    view->windowclosed = false;
    view->mousewheel_handled = 0;
    view->canvas()->setParent(this);
    // The canvas covers the whole window but takes no focus, so key presses reach the window's own
    // keyPressEvent.
    view->canvas()->setFocusPolicy(Qt::NoFocus);
    view->canvas()->setGeometry(0, 0, width(), height());
    setFocusPolicy(Qt::StrongFocus);
}

screenshotwin::~screenshotwin() = default;

void screenshotwin::Open(const Ref<Pocture>& picture) { view->SetPic(picture); }

bool screenshotwin::Event_KeyDown(const QString& key)
{
    if (Globals::IsEsc(key)) {
        close();
    } else if (Globals::IsReturn(key)) {
        // The part is cut out before close(). If there is no picture, the clipboard is left alone
        // and the window still closes.
        const Ref<Pocture> part = view->Clip();
        if (part && part->pv)
            platform::clipboard::SetPicture(part->pv->image());
        close();
    } else if (key == QStringLiteral(" ")) {
        // Switches between 0 and 1; the view dims only at 1.
        view->hide(1 - view->hidev);
    }
    return false;
}

void screenshotwin::keyPressEvent(QKeyEvent* event)
{
    const QString key = platform::keys::Text(*event);
    platform::Guard([&] { Event_KeyDown(key); });
}

void screenshotwin::resizeEvent(QResizeEvent* event)
{
    // The canvas is a plain child without a layout, so it has to be fitted to the window by hand
    // on each resize.
    view->canvas()->setGeometry(0, 0, width(), height());
    platform::Window::resizeEvent(event);
}

// The next capture makes a new window; this one is let go then, not inside
// its own close.
void screenshotwin::Closed() { closed_ = true; }
