// Full screen and back: the main window takes the whole screen or its
// remembered windowed frame, and the system interface mode that goes with
// it is requested (recorded in the window's uimode; the layout pass reads
// it). The layout pass is the caller's to run.
#include "ui/main/layout/fullscreen.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/system/macfullscreen.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

#include <algorithm>

mawFrame mawWindowedFrame(const windowmod::Screen& s, std::int64_t left, std::int64_t top, std::int64_t width,
                          std::int64_t height)
{
    // Room for the menu bar and a margin below it.
    const std::int64_t bar = mbsrep::MenuBarHeightMBSv() + 20;
    mawFrame frame;
    frame.width = std::min<std::int64_t>(s.availableWidth, std::max<std::int64_t>(100, width));
    frame.height = std::min<std::int64_t>(s.availableHeight - bar, std::max<std::int64_t>(100, height));
    // The whole frame inside the available area: a frame remembered on a
    // larger screen moves in until its right and bottom edges are on this one.
    const std::int64_t lowestLeft = s.availableLeft;
    const std::int64_t highestLeft = std::max(lowestLeft, s.availableLeft + s.availableWidth - frame.width);
    frame.left = std::clamp<std::int64_t>(s.left + left, lowestLeft, highestLeft);
    const std::int64_t lowestTop = s.availableTop + bar;
    const std::int64_t highestTop = std::max(lowestTop, s.availableTop + s.availableHeight - frame.height);
    frame.top = std::clamp<std::int64_t>(s.top + top, lowestTop, highestTop);
    return frame;
}

void maw::SetFullscreen()
{
    // A window object whose platform window is not made yet has no frame.
    if (!window)
        return;
    windowm& frame = *window;
    if (Globals::IsFullscreen) {
        const windowmod::Screen s = windowmod::CurrentScreen();
        // The whole screen, not only its available area.
        frame.setGeometry(s.left, s.top, s.width, s.height);
        frame.showFullScreen();
        mbsrep::SetSystemUIModeMBSv(3, Globals::hideOSB ? 0 : 1);
    } else {
        if (frame.isFullScreen())
            frame.showNormal();
        const mawFrame to = mawWindowedFrame(windowmod::CurrentScreen(), macfullscreenmodule::mawleft,
                                             macfullscreenmodule::mawtop, macfullscreenmodule::mawwidth,
                                             macfullscreenmodule::mawheight);
        frame.resize(int(to.width), int(to.height));
        frame.move(int(to.left), int(to.top));
        mbsrep::SetSystemUIModeMBSv(0, 0);
    }
    if (interf)
        prefmo::setpguipos(*interf, nullptr, 0);
}
