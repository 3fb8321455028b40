/*
 * Copies the main window's back buffer into a new picture, keeps its image and raises the shot
 * count, then shows the copy in the screenshot window. If another window was in front, its size is
 * marked as the first selection.
 */
#include "ui/main/canvas/screenshot.h"

#include "base/globals/globalobjects.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/main/canvas/screenshotwin.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

void Module1::takeScreenshot()
{
    const platform::Ref<maw> window = Globals::mainWindow;
    if (!window || !window->interf || !window->interf->dbpv || !window->interf->dbpv->pv)
        return;
    const platform::Ref<Pocture> buffer = window->interf->dbpv;
    // A new picture: later drawing of the canvas leaves the shot as it was.
    const auto copy = platform::New<Pocture>(buffer->width(), buffer->height(), 32);
    copy->Grophics()->DrawPicture(buffer, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    lastScreenshot = copy->pv->image();
    ++screenshots;
    // The front window before the screenshot window opens.
    platform::Window* front = platform::WindowStack::Front();
    const platform::Ref<screenshotwin> shown = screenshotwin::instance();
    shown->Open(copy);
    // This has to follow Open, which clears the selection. When the main window itself was in
    // front, no selection is made.
    if (front && front != static_cast<platform::Window*>(window->window.get()))
        shown->view->RectWin(*front);
}
