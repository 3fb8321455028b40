#include "base/system/frontwindow.h"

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

} // namespace Globals
