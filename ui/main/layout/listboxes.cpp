// The list boxes beside or below the devices: each shown box group gets its
// rectangle in the room the device stack leaves, box widths that no longer
// fit are cut down in the tab, and the resize handle table records the
// draggable edges between the boxes for the canvas's mouse handling.
//
// Boxes are 6 pixels apart; the row of boxes starts 4 pixels right of its
// region's left. A width stored below the group's smallest width, also one
// dragged below zero, is placed at that smallest width, and no rectangle is
// ever given a negative width or height.
#include "ui/main/layout/layoutpass.h"
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "platform/numbers.h"
#include "platform/thread.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/widgets/panels/sccontainerinvisibleg.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/sourcescontainer.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;
using platform::Trunc;

namespace {

constexpr std::int64_t gap = 6;

// The group showing the box kind (0 sources, 1 library, 2 playlist), or
// nothing: another kind, or the sources while merged into the library box.
Ref<scContainerInvisibleG> groupOfKind(const mawLayoutPass& pass, std::int64_t kind)
{
    switch (kind) {
    case 0:
        return pass.sourcesGroup;
    case 1:
        return pass.libraryGroup;
    case 2:
        return pass.playlistGroup;
    default:
        return nullptr;
    }
}

// A stored box width as placed: never below the group's smallest width nor
// below zero.
std::int64_t placedWidth(std::int64_t stored, const Ref<scContainerInvisibleG>& group)
{
    return std::max({stored, minWidthOf(group), std::int64_t(0)});
}

void setRectangle(scContainerInvisibleG& group, std::int64_t left, std::int64_t top, std::int64_t width,
                  std::int64_t height)
{
    group.left = left;
    group.top = top;
    group.width = std::max<std::int64_t>(0, width);
    group.height = std::max<std::int64_t>(0, height);
    group.Visible(true, true);
}

} // namespace

void maw::UpdUIListBoxes(mawLayoutPass& pass)
{
    TabClass& tab = *Globals::ctab;
    const double z = ProGrophics::WithGUIZoom(1024);
    const std::int64_t zWidth = Trunc(z);
    const std::int64_t availWidth = Trunc(pass.availWidth);
    const std::int64_t availHeight = Trunc(pass.availHeight);
    const bool right = tab.DevicePlacement == 1 || tab.DevicePlacement == 3;
    const bool bottom = tab.DevicePlacement == 2 || tab.DevicePlacement == 3;

    std::int64_t stackHeight = Trunc(double(pass.top) - pass.deviceTop);
    // A box not placed below stays hidden; a placed one is shown through its
    // group.
    mawra::playlistarea->Visible(true, false);
    mawra::sourcesarea->Visible(true, false);
    mawra::libraryarea->Visible(true, false);
    ResizeHandleIndex[0] = -1;
    ResizeHandleIndex[1] = -1;

    // The last box beside the devices, when there are devices and the box
    // fits beside the column.
    const std::int64_t boxes = tab.NumBoxes();
    const bool beside =
        stackHeight > 0 && boxes > 0 && tab.NextToDevicesval > 0 && z + pass.lastBoxWidth <= pass.availWidth;
    std::int64_t besideWidth = 0;
    if (beside) {
        tabl = right ? gap : zWidth;
        std::int64_t regionLeft = tabl;
        std::int64_t regionWidth = availWidth - zWidth - gap;
        std::int64_t regionTop = pass.headerBottom;
        std::int64_t regionHeight = availHeight - pass.headerBottom;
        if (tab.NextToDevicesval == 1) {
            regionTop = Trunc(pass.deviceTop);
            regionHeight = stackHeight;
        }
        const Ref<scContainerInvisibleG> box = groupOfKind(pass, platform::At(tab.PlacementIndexval, boxes - 1));
        const std::int64_t w = placedWidth(std::min(platform::At(tab.PlacementWidth, boxes - 1), regionWidth), box);
        std::int64_t boxLeft = regionLeft;
        if (!right) {
            // At the canvas's right edge, dragged leftwards to widen.
            regionLeft += regionWidth - w;
            regionWidth = w;
            ResizeHandleDirection[0] = -1;
            ResizeHandleLeft[0] = regionLeft;
            boxLeft = regionLeft + gap;
        } else {
            regionWidth = w;
            ResizeHandleDirection[0] = 1;
            ResizeHandleLeft[0] = regionLeft + regionWidth - 8;
        }
        besideWidth = w;
        ResizeHandleTop[0] = regionTop;
        ResizeHandleHeight[0] = regionHeight;
        ResizeHandleIndex[0] = boxes - 1;
        ResizeHandleStartWidth[0] = regionWidth;
        if (box)
            setRectangle(*box, boxLeft, regionTop, regionWidth - gap, regionHeight - gap);
    }
    stackHeight += gap;

    // The row of the remaining boxes, under the devices or above them.
    const std::int64_t rem = boxes - (beside ? 1 : 0);
    if (rem >= 1) {
        const bool fullHeightBeside = beside && tab.NextToDevicesval == 2;
        tabl = right && fullHeightBeside ? besideWidth : 0;
        const std::int64_t offset = bottom ? 0 : stackHeight;
        const std::int64_t regionTop = Trunc(double(pass.headerBottom) + double(offset));
        const std::int64_t regionWidth = availWidth - (fullHeightBeside ? besideWidth : 0);
        const std::int64_t regionHeight = availHeight - stackHeight - pass.headerBottom;
        std::int64_t x = tabl + 4;

        // Widths that leave the other boxes less than their smallest width
        // are cut down in the tab.
        const Ref<scContainerInvisibleG> b0 = groupOfKind(pass, tab.PlacementIndexval[0]);
        const Ref<scContainerInvisibleG> b1 = groupOfKind(pass, tab.PlacementIndexval[1]);
        const Ref<scContainerInvisibleG> b2 = groupOfKind(pass, tab.PlacementIndexval[2]);
        if (rem == 2) {
            const std::int64_t limit = regionWidth - minWidthOf(b1);
            if (limit < tab.PlacementWidth[0])
                tab.PlacementWidth[0] = limit;
        } else if (rem == 3) {
            const std::int64_t limit = regionWidth - minWidthOf(b1) - minWidthOf(b2);
            if (limit < tab.PlacementWidth[0])
                tab.PlacementWidth[0] = limit;
            const double m = std::max(double(minWidthOf(b0)), double(tab.PlacementWidth[0]));
            const double second = double(regionWidth) - m - double(minWidthOf(b2));
            if (double(tab.PlacementWidth[1]) > second)
                tab.PlacementWidth[1] = Trunc(second);
        }

        for (std::int64_t i = 0; i < rem; ++i) {
            const Ref<scContainerInvisibleG> group = groupOfKind(pass, platform::At(tab.PlacementIndexval, i));
            std::int64_t w = platform::At(tab.PlacementWidth, i);
            if (!group) {
                // A kind without a group keeps its room in the row.
                x += std::max<std::int64_t>(0, w);
                platform::YieldToNextThread();
                continue;
            }
            w = placedWidth(w, group);
            if (i == rem - 1)
                w = regionWidth - x + (tabl + 4) - gap;
            std::int64_t boxWidth = w;
            if (i == 0 || (i == 1 && rem == 3)) {
                const std::size_t k = i == 0 ? 1 : 0;
                ResizeHandleDirection[k] = 1;
                ResizeHandleLeft[k] = x + w - gap;
                ResizeHandleTop[k] = regionTop;
                ResizeHandleHeight[k] = regionHeight;
                ResizeHandleIndex[k] = i;
                ResizeHandleStartWidth[k] = w;
                boxWidth = w - gap;
            }
            setRectangle(*group, x, regionTop, boxWidth, regionHeight - gap);
            x += w;
            platform::YieldToNextThread();
        }
    }

    // Every group divides its rectangle among its panels, shown or not.
    pass.playlistGroup->SetPositions(Globals::ctab);
    pass.libraryGroup->SetPositions(Globals::ctab);
    if (pass.sourcesGroup)
        pass.sourcesGroup->SetPositions(Globals::ctab);

    // The split between the sources and the library inside the library box.
    scContainerInvisibleG& library = *pass.libraryGroup;
    if (library.Count() == 2) {
        ResizeHandleDirection[2] = 1;
        ResizeHandleVert[2] = library.vertical;
        ResizeHandleIndex[2] = 3;
        ResizeHandleStartWidth[2] = library.sepc();
        if (library.vertical) {
            ResizeHandleLeft[2] = library.left;
            ResizeHandleTop[2] = library.top + library.sep;
            ResizeHandleHeight[2] = library.width;
        } else {
            ResizeHandleLeft[2] = library.left + library.sepc();
            ResizeHandleTop[2] = library.top;
            ResizeHandleHeight[2] = library.height;
        }
    } else {
        ResizeHandleLeft[2] = -2000;
    }
}
