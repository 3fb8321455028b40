#include "ui/kit/windows/fwindow.h"

#include "platform/gui/window.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/skinmanager/devplacementselection.h"
#include "ui/kit/windows/mainwindowview.h"

namespace Globals {

platform::Window* fwindow(std::int64_t)
{
    // The list is read afresh at every step: a window may close meanwhile.
    for (std::size_t i = 0; i < platform::WindowStack::FrontToBack().size(); ++i) {
        platform::Window* window = platform::WindowStack::FrontToBack()[i];
        if (window->Frame() == 3)
            continue;
        // The placement palette floats beside the window being edited.
        if (devplacementmod::devplacementfloatingvisib && window == devplacementmod::floatingPalette.data())
            continue;
        if (!window->isVisible())
            continue;
        return window;
    }
    return nullptr;
}

windowm* fwindowm(std::int64_t mode) { return dynamic_cast<windowm*>(fwindow(mode)); }

bool mainWindowInFront()
{
    windowm* const main = mainView().window();
    return main && fwindow(0) == main;
}

} // namespace Globals
