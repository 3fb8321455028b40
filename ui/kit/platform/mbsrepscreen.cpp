// The full-screen switch of mbsrep.
#include "ui/kit/platform/mbsrep.h"

#include "ui/kit/windows/windowm.h"
#include "ui/kit/windows/mainwindowview.h"

namespace mbsrep {

void SetSystemUIModeMBSv(std::int64_t mode, std::int64_t option)
{
    windowm* const main = Globals::mainView().window();
    if (!main)
        return;
    windowm& window = *main;
    window.uimode = {mode, option};
    if (mode == 0 && option == 0) {
        window.SetResizable(true);
    } else if (mode == 3 && (option == 0 || option == 1)) {
        // The window's style is left as it is, so it stays as resizable as
        // it was.
        WindowExtensions::SetResizable(&window, false);
    }
}

} // namespace mbsrep
