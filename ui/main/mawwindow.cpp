// The main window as a platform window: built hidden during the start-up,
// shown at its saved frame at the end of it. Its close is the application's
// close request.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefs.h"
#include "base/system/macfullscreen.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/layout/fullscreen.h"
#include "ui/main/mawcanvas.h"
#include "ui/main/menus/mawmenubarc.h"
#include "ui/registry/mawra.h"
#include "ui/main/window/mawwindow.h"

#include "ui/recording/bouncewindow.h"
#include "ui/recording/micrec/micrecwin.h"
#include "ui/recording/recdonewindow.h"

#include <algorithm>

using platform::Ref;

namespace {

// A picture of the window's size in the window background colour.
Ref<Pocture> background(int width, int height)
{
    const Ref<Pocture> picture = Globals::DNewPocture(std::max(width, 1), std::max(height, 1));
    picture->Grophics()->ForeColor(MoreGlobals::ListColors[17]);
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
    return picture;
}

} // namespace

void maw::ConstructWindow()
{
    const Ref<maw> self = platform::Self(this);
    if (!window)
        Layout();
    const int width = int(std::max<std::int64_t>(macfullscreenmodule::mawwidth, 320));
    const int height = int(std::max<std::int64_t>(macfullscreenmodule::mawheight, 240));
    window->resize(width, height);
    window->move(7000, 0);

    if (!interf)
        interf = platform::New<mawcanvas>(self);
    interf->LockDrawing = true;
    interf->canvas()->setParent(window.get());
    interf->canvas()->move(0, 0);
    interf->canvas()->resize(width, height);
    interf->bd = background(width, height);
    interf->backgroundPocture = interf->bd;
    interf->Construct();

    Ref<mawMenuBarc> bar = platform::Cast<mawMenuBarc>(mawMenuBar);
    if (!bar)
        bar = platform::New<mawMenuBarc>(self);
    bar->s_name = QStringLiteral("mawMenuBar");
    bar->wid = width;
    bar->hei = prefmo::menubartextsize_rowheight();
    interf->adder(0, bar, 0, 0, false, false);
    mawMenuBar = bar;
    Globals::mainWindow = self;
    // With the drawn main window and its skin in place, recordings are
    // reviewed and bounces shown in drawn windows of their own.
    InstallRecDoneWindow();
    InstallBounceWindow();
    InstallMicrecWindow();
}

void maw::FitCanvasBackground()
{
    if (!interf)
        return;
    const int width = int(interf->width());
    const int height = int(interf->height());
    if (interf->bd && interf->bd->width() == width && interf->bd->height() == height)
        return;
    // A background smaller than the canvas would leave whatever was drawn
    // last beyond its edges: the panels of the previous tab stay on screen.
    interf->bd = background(width, height);
    interf->backgroundPocture = interf->bd;
}

void maw::BuildMainControls()
{
    // The main controls panel as a plain container holding the fade
    // selector, until the panel placement puts the whole panel.
    const Ref<DMenuBar>& bar = mawMenuBar;
    auto controls = platform::New<scContainer>();
    controls->s_name = QStringLiteral("maincontrols");
    controls->wid = 201;
    controls->hei = 18;
    auto selector = platform::New<fadetypecanvasra>();
    selector->s_name = QStringLiteral("fadesel");
    selector->wid = 201;
    selector->hei = 18;
    controls->adder(0, selector, 0, 0, false);
    interf->adder(0, controls, 0, bar->hei, false, false);
    mawra::maincontrolsp = controls;
    fadesel = selector;
}

std::int64_t maw::FreeTop() const
{
    std::int64_t top = 0;
    for (const Ref<sc>& control : interf->Controls)
        top = std::max(top, control->topp + control->hei);
    return top;
}

void maw::Show()
{
    if (!Globals::IsFullscreen)
        FitWindowToScreen();
    window->show();
    window->raise();
    window->activateWindow();
    // Shown, the window has the window system's frame, where it is known;
    // a window system that frames it later is answered when it does.
    if (!Globals::IsFullscreen) {
        FitWindowToScreen();
        fitOnFrame = window->frameGeometry() == window->geometry();
    }
}

void maw::FitOnceFramed()
{
    if (!fitOnFrame || !window || window->frameGeometry() == window->geometry())
        return;
    fitOnFrame = false;
    if (!Globals::IsFullscreen)
        FitWindowToScreen();
}

void maw::FitWindowToScreen()
{
    windowmod::Screen screen = windowmod::CurrentScreen();
    // The window system's frame around the window, where it is known, stays
    // on the screen too: the window itself fits in what the frame leaves.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const int frameLeft = std::max(0, inner.left() - outer.left());
    const int frameTop = std::max(0, inner.top() - outer.top());
    const int frameRight = std::max(0, outer.right() - inner.right());
    const int frameBottom = std::max(0, outer.bottom() - inner.bottom());
    screen.availableLeft += frameLeft;
    screen.availableTop += frameTop;
    screen.availableWidth -= frameLeft + frameRight;
    screen.availableHeight -= frameTop + frameBottom;
    // The saved frame counts from the screen's origin.
    const mawFrame to = mawWindowedFrame(screen, macfullscreenmodule::mawleft, macfullscreenmodule::mawtop,
                                         window->width(), window->height());
    window->resize(int(to.width), int(to.height));
    // A top-level window's position is that of its frame.
    window->move(int(to.left) - frameLeft, int(to.top) - frameTop);
}
