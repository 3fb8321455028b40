/*
 * Shifts canvas input by the offsets in uimousev and draws the picture uimousep as an overlay.
 * Both public functions look at uimousev[0] first, so the shift and the picture switch on and off
 * together. A drawing pass picks the canvas, blanks the system pointer when the countdown in
 * uimousev[5] has run out, works out a content position, and then starts or moves the overlay.
 * That countdown is shared by the canvases, since it sits in uimousev and not in the canvas.
 */
#include "ui/kit/host/drawnpointer.h"

#include "app/appobject.h"
#include "base/common/prefmotext.h"
#include "base/values/overlaylist.h"
#include "base/settings/uimouse.h"
#include "platform/gui/cursor.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/mainwindowview.h"
#include "ui/kit/windows/windowm.h"

#include <QWidget>

#include <algorithm>

namespace prefmo {

namespace {

// Passes until the system pointer is given away again.
constexpr std::int64_t recursorPasses = 50;

// The shape the canvas keeps as its pointer cursor while it draws its own.
platform::cursor::Shape blankShape = platform::cursor::Shape::Blank;

// The canvas to draw on: a skinned window in front other than the main
// window draws on its own canvas, without the offsets.
platform::Ref<pgui> targetCanvas(const platform::Ref<pgui>& canvas, std::int64_t& noOffsets)
{
    windowm* front = Globals::fwindowm(0);
    if (front && Globals::mainView().window() != front) {
        if (platform::Ref<pgui> own = front->pg()) {
            // Handed back by reference, so uimouserDraw skips the uimousev shifts for this canvas.
            noOffsets = 1;
            return own;
        }
    }
    return canvas;
}

void hideSystemPointer(pgui& canvas)
{
    // The window and the view carry separate cursors, so both are blanked.
    QWidget* view = canvas.canvas();
    if (QWidget* window = view->window(); window != view)
        platform::cursor::Set(*window, platform::cursor::Shape::Blank);
    platform::cursor::Set(*view, platform::cursor::Shape::Blank);
    // The canvas keeps the address, which stays valid because blankShape lives as long as the
    // program.
    canvas.uimousecurs = &blankShape;
    if (overlayMod::overlaywinopen == 1 && overlayMod::overlaywin)
        platform::cursor::Set(*overlayMod::overlaywin, platform::cursor::Shape::Blank);
}

} // namespace

void uimouser(std::int64_t& x, std::int64_t& y)
{
    if (uimousev[0] == 0)
        return;
    // The sum is clamped before the fraction is cut off: x = 10 with offsets -15 and 2 gives -3,
    // which becomes 0.
    x = std::int64_t(std::max(0.0, double(x) + double(uimousev[1]) + double(uimousev[3])));
    y = std::int64_t(std::max(0.0, double(y) + double(uimousev[2]) + double(uimousev[4])));
}

void uimouserDraw(const platform::Ref<pgui>& canvas, std::int64_t noOffsets)
{
    if (!app().frontMostt() || uimousev[0] == 0)
        return;
    const platform::Ref<pgui> target = targetCanvas(canvas, noOffsets);

    if (uimousev[5] > 0) {
        --uimousev[5];
    } else {
        hideSystemPointer(*target);
        uimousev[5] = recursorPasses;
    }

    const QPoint system = platform::cursor::Position();
    const QPoint local =
        target->canvas()->mapFromGlobal(QPoint(int(eitheroftwo(system.x(), uialt_x, 0)),
                                               int(eitheroftwo(system.y(), uialt_y, 0))));
    // With the scroll offsets added, this is a content position, as lefSI and TopSI give for
    // input.
    double x = double(local.x()) + double(target->smsc_x);
    double y = double(local.y()) + double(target->smsc_y);
    if (noOffsets == 0) {
        x += double(uimousev[1]) + double(uimousev[3]);
        y += double(uimousev[2]) + double(uimousev[4]);
    }

    const platform::Ref<Pocture> picture = uimousep;
    if (!picture)
        return;

    // At least a third of the picture stays inside on the right and below.
    const std::int64_t px = std::int64_t(std::min(
        double(target->width() + target->smsc_x) - double(picture->width()) / 3.0, std::max(0.0, x)));
    // The limit is applied last and so wins over the 0: height 600, smsc_y 100 and a picture 30
    // high allow py up to 690.
    const std::int64_t py = std::int64_t(std::min(
        double(target->height() + target->smsc_y) - double(picture->height()) / 3.0, std::max(0.0, y)));

    // uimousevisible marks the overlay as the pointer's own. An overlay present without that mark
    // belongs to something else and is left alone.
    if (!target->OverPocture) {
        target->OverLastX = -1;
        target->OverLastY = -1;
        target->OverStart(picture, px, py, true, false, 1);
        target->uimousevisible = 1;
    } else if (target->uimousevisible == 1) {
        target->OverDrawSc(px, py, false, true, false);
    }
}

} // namespace prefmo
