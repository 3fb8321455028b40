/*
 * Narrows the window that fwindow finds to windowm, giving null for no window or another kind.
 */
#include "ui/kit/windows/fwindow.h"

#include "platform/gui/window.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/windows/mainwindowview.h"

namespace Globals {

windowm* fwindowm(std::int64_t mode) { return dynamic_cast<windowm*>(fwindow(mode)); }

bool mainWindowInFront()
{
    windowm* const main = mainView().window();
    // Without the test of main, two null pointers would compare equal and count as in front.
    return main && fwindow(0) == main;
}

} // namespace Globals
