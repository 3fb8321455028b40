// The video window's placement: the player's area for each full-screen
// mode, the resize handler and the change between windowed and full-screen
// modes, which the window's 80 ms tick carries out.
#include "ui/library/video/compvidwin.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/system/screens.h"
#include "platform/gui/cursor.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"

#include <algorithm>

// Sets only the player's area; Res then works out the picture's place inside it. The size is read
// from the window, so this must follow a change of geometry.
void compvidwin::Mpar()
{
    const int w = width();
    const int h = height();
    const std::int64_t mode = cont ? cont->fullmode : 0;
    if (mode == 2) {
        // Half the window each way, centred: 1920 by 1080 gives an area of 960 by 540 at 480,270.
        mp->arlef = std::int64_t(double(w) / 4);
        mp->art = std::int64_t(double(h) / 4);
        mp->arw = std::int64_t(double(w) / 2);
        mp->arh = std::int64_t(double(h) / 2);
    } else {
        mp->arlef = 0;
        mp->art = 0;
        mp->arw = w;
        // The windowed mode keeps 34 pixels free at the bottom, 28 for the strip and 6 more; a
        // height of 248 leaves 214.
        mp->arh = mode == 1 ? h : h - 34;
    }
    mp->Res(nullptr);
    update();
}

void compvidwin::Resized()
{
    placeCanvas();
    if (cont) {
        cont->wid = width();
        // The slider takes the width left of its own start, less a margin of 16: a strip of 800
        // with the slider at 400 makes it 384 wide.
        if (!cont->slid.empty())
            cont->slid.front()->wid = cont->wid - cont->slid.front()->lef - 16;
    }
    Mpar();
    if (main && main->Constructed)
        main->DrawAll(nullptr, false, 0);
}

void compvidwin::Updfullscreen()
{
    // A request made while the window is hidden stays in `fullmode` and is carried out once the
    // window shows.
    if (!isVisible())
        return;
    const std::int64_t m = cont ? cont->fullmode : 0;
    if (m < 1) {
        if (wasfull >= 1) {
            const windowmod::Screen screen = windowmod::CurrentScreen();
            // The saved rectangle is fitted to the current screen: at least 40 from the top and
            // 100 smaller than the screen each way. On 1920 by 1080, a saved 10,20 with 1900 by
            // 1000 comes back as 10,40 with 1820 by 980.
            setGeometry(std::max(0, ltwh[0]), std::max(40, ltwh[1]), std::min(screen.width - 100, ltwh[2]),
                        std::min(screen.height - 100, ltwh[3]));
            main->canvas()->show();
            platform::cursor::Set(*this, platform::cursor::Shape::Arrow);
            wasfull = 0;
            Mpar();
        }
    } else if (m != wasfull) {
        // Saved only when coming from windowed mode; a change from mode 1 to 2 would otherwise
        // store the full-screen rectangle as the one to return to.
        if (wasfull == 0)
            ltwh = {geometry().x(), geometry().y(), width(), height()};
        wasfull = m;
        QRect target;
        // interfaceRect stands last because it fills `target`; if any condition fails, the whole
        // current screen is used.
        const bool overInterface = Globals::IsFullscreen && Globals::Prefs
                                   && Globals::Prefs->Int(QStringLiteral("interface positioning"), 1) == 1
                                   && interfaceRect(target);
        if (!overInterface) {
            const windowmod::Screen screen = windowmod::CurrentScreen();
            target = QRect(0, 0, screen.width, screen.height);
        }
        setGeometry(target);
        main->canvas()->hide();
        platform::cursor::Set(*this, platform::cursor::Shape::Blank);
        Mpar();
    }
    Syncwinds();
}
