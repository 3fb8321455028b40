#include "ui/main/canvas/screenshot.h"

#include "base/globals/globalobjects.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/main/maw.h"

void Module1::takeScreenshot()
{
    const platform::Ref<maw> window = Globals::mainWindow;
    if (!window || !window->interf || !window->interf->dbpv || !window->interf->dbpv->pv)
        return;
    // A deep copy: later drawing of the canvas leaves the shot as it was.
    lastScreenshot = window->interf->dbpv->pv->image().copy();
    ++screenshots;
}
