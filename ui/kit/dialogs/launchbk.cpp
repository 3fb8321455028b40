/*
 * Shows a borderless window with the opening picture while the program loads. The constructor
 * gives it a provisional size; ShowAtStart then colours it, moves it to its real frame and paints
 * it at once. Callers share one instance through SharedWindow, which Closed tells when that
 * instance has ended.
 */
#include "ui/kit/dialogs/launchbk.h"

#include "base/globals/globalsettings.h"
#include "base/system/macfullscreen.h"
#include "ui/kit/dialogs/sharedwindow.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/maskedimageview.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <QPalette>

#include <algorithm>

namespace {

// The plain-box frame: no title bar, no border.
constexpr int plainBox = 4;
constexpr int layoutWidth = 560;
constexpr int layoutHeight = 180;

QColor qcolour(platform::Color c) { return QColor(c.red, c.green, c.blue); }

} // namespace

LaunchBk::LaunchBk() : windowm(plainBox)
{
    setWindowTitle(QStringLiteral("Zembrio"));
    resize(layoutWidth, layoutHeight);
    pic = new maskedimageview(this);
    pic->setGeometry(0, 0, layoutWidth, layoutHeight);
    pic_Open();
}

LaunchBk* LaunchBk::instance() { return SharedWindow<LaunchBk>::instance(); }

bool LaunchBk::exists() { return SharedWindow<LaunchBk>::exists(); }

void LaunchBk::pic_Open() { pic->set(imageModul::giff(QStringLiteral("full_opening"), QString(), 0, QString(), true)); }

// left and top count from the screen's own corner. Only the position is limited; width and height
// pass through unchanged, so the window may reach past the screen's edge.
QRect LaunchBk::StartFrame(const windowmod::Screen& screen, bool fullscreen, int left, int top, int width,
                           int height)
{
    if (fullscreen)
        return QRect(screen.left, screen.top, screen.width, screen.height);
    // On a screen 1920 wide starting at 0, a left of 3000 becomes 1870 and one of -200 becomes 10.
    // The right-hand limit is applied last, so it wins if the two conflict.
    const int x = std::min(screen.left + screen.width - 50, std::max(screen.left + 10, screen.left + left));
    // With a height of 1080, a top of 2000 becomes 1010 and a negative one becomes 0.
    const int y = std::min(screen.top + screen.height - 70, std::max(screen.top, screen.top + top));
    return QRect(x, y, width, height);
}

void LaunchBk::ShowAtStart()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, qcolour(BackColor()));
    setPalette(colours);
    setAutoFillBackground(true);

    if (Globals::IsFullscreen)
        mbsrep::SetSystemUIModeMBSv(3, 0);
    const QRect frame = StartFrame(windowmod::CurrentScreen(), Globals::IsFullscreen,
                                   int(macfullscreenmodule::mawleft), int(macfullscreenmodule::mawtop),
                                   int(macfullscreenmodule::mawwidth), int(macfullscreenmodule::mawheight));
    setGeometry(frame);
    // No layout manages the picture, so it has to be resized together with the window.
    pic->setGeometry(0, 0, frame.width(), frame.height());
    show();
    // On screen before the long loading steps keep the event loop busy.
    repaint();
}

void LaunchBk::Closed() { SharedWindow<LaunchBk>::ended(this); }
