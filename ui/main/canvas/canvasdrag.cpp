// The pointer over the main window's canvas: a splitter cursor over a grip,
// and a grip drag writing the new size into the current tab.
#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "base/values/tabclass.h"
#include "ui/main/canvas/canvasgrips.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <algorithm>

namespace {

// The side panels never get narrower than this.
constexpr std::int64_t sidePanelMinimum = 32;

} // namespace

void maw::interf_mousemove(std::int64_t x, std::int64_t y)
{
    // A press a control took is still held: the control owns the pointer.
    if (interf->LastMouseDownTrue)
        return;
    const canvasgrips::Grip grip = canvasgrips::At(*this, *interf, x, y);
    if (grip.kind != canvasgrips::Kind::None)
        interf->MouseCursor(QStringLiteral("root"), grip.cursor);
    else if (interf->MouseCursorOwner == QLatin1String("root"))
        interf->MouseCursor(QStringLiteral("root"), platform::cursor::Shape::Arrow);
}

void maw::interf_mousedrag(std::int64_t x, std::int64_t y)
{
    // Always from the press, never from the previous drag event, so a drag
    // repeated at one point stores the same size.
    const std::int64_t xMove = x - startx;
    const std::int64_t yMove = y - starty;
    TabClass& tab = *Globals::ctab;
    switch (resizestartindex) {
    case -100: {
        const platform::Ref<artworkbrowserdev>& artwork = ArtworkModule::artworkbrowserdevp;
        if (!artwork || !artwork->s_Visibleget())
            return;
        // The pointer moves zoomed; the stored height is unzoomed.
        const double zoom = ProGrophics::guizoom2 > 0 ? ProGrophics::guizoom2 : 1.0;
        platform::At(tab.deviceheightval, 0) = startval + std::int64_t(double(yMove) / zoom);
        break;
    }
    case -4:
        tab.browserWidth[1] = std::max(sidePanelMinimum, startval + xMove);
        break;
    case -5:
        tab.browserWidth[2] = std::max(sidePanelMinimum, startval - xMove);
        break;
    default: {
        const bool handle = resizestartindex >= 0 && resizestartindex < 3;
        const std::size_t k = std::size_t(std::max<std::int64_t>(resizestartindex, 0));
        if (handle && ResizeHandleIndex[k] != -1) {
            const std::int64_t move = ResizeHandleVert[k] ? yMove : xMove;
            platform::At(tab.PlacementWidth, ResizeHandleIndex[k]) = startval + ResizeHandleDirection[k] * move;
            break;
        }
        switch (mawra::browserdragindex) {
        case 0:
            tab.ArtworkHeight = startval + yMove;
            break;
        case 1:
            tab.BrowserHeight = startval + yMove;
            break;
        case 2:
            tab.DrawerListWidth = startval + xMove;
            break;
        case 3:
            tab.LocationsListWidth = startval + xMove;
            break;
        default:
            UpdUI(true, 1, 0);
            return;
        }
    }
    }
    UpdUI(false, 1, 0);
}
