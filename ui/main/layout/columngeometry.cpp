// The device column and the list box groups of the layout pass: the tab's
// box arrangement adapted to a short window, the column's left edge and the
// stack's top from the tab's corner, the box groups of this pass with the
// column centred in the width they leave, and the space beside the devices.
#include "ui/main/layout/layoutpass.h"
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "platform/numbers.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/widgets/panels/sccontainerinvisibleg.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/sourcescontainer.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using platform::Trunc;

namespace {

// The width of the device column at the current interface zoom.
double columnWidth() { return ProGrophics::WithGUIZoom(1024); }

bool devicesOnRight(const TabClass& tab) { return tab.DevicePlacement == 1 || tab.DevicePlacement == 3; }

} // namespace

std::int64_t minWidthOf(const Ref<scContainerInvisibleG>& group) { return group ? group->MinWidth() : 0; }

void maw::UpdUIShortWindow(mawLayoutPass& pass)
{
    TabClass& tab = *Globals::ctab;
    // With the playlist shown last the lists below the devices always keep
    // it; nothing to adapt.
    if (tab.Showplaylistval && tab.PlacementIndexval[2] == 2)
        return;
    // An unmeasured pass measures and runs again.
    if (pass.measuredHeight == 0)
        pass.measuredHeight = -1;
    if (pass.measuredHeight < 0 || pass.availHeight - double(pass.measuredHeight) >= 140)
        return;

    // Less than 140 pixels would be left for the lists below the devices.
    const double w = double(mawra::libraryarea->MinWidth(0));
    const double room = pass.availWidth - columnWidth();
    const std::int64_t spare = std::int64_t(window->height()) - pass.measuredHeight;
    if (tab.showlibraryval) {
        if (room < w)
            return;
        // The library goes beside the devices over the full height, with the
        // sources merged into it.
        if (tab.showSources()) {
            tab.sourcesOnLeftSide = 1;
            tab.ShowSources(false);
        }
        tab.PlacementIndexval[2] = 1;
        tab.NextToDevices(2);
        return;
    }
    if ((w > room || spare > 300) && spare > 100) {
        if (tab.sourcesOnLeftSide == 1) {
            tab.sourcesOnLeftSide = 0;
            tab.ShowSources(true);
            tab.PlacementIndexval[0] = 0;
            tab.PlacementIndexval[1] = 1;
        }
        tab.NextToDevices(0);
    }
}

void maw::UpdUIDeviceColumn(mawLayoutPass& pass)
{
    TabClass& tab = *Globals::ctab;
    if (tab.sourcesOnLeftSide == 1 && tab.showSources())
        tab.ShowSources(false);

    const double z = columnWidth();
    // Devices at the bottom end one pixel above the canvas bottom once their
    // measured height is known.
    const double bottomOffset =
        std::max(0.0, pass.availHeight - double(pass.measuredAtEntry) - 1 - double(pass.headerBottom));
    double offset = 0;
    switch (tab.DevicePlacement) {
    case 0:
        tabl = 0;
        break;
    case 1:
        tabl = Trunc(std::max(0.0, pass.availWidth - z));
        break;
    case 2:
        tabl = 0;
        offset = bottomOffset;
        break;
    case 3:
        tabl = Trunc(std::max(0.0, pass.availWidth - z));
        offset = bottomOffset;
        break;
    default:
        // An unknown corner keeps the column where the last pass put it.
        break;
    }
    pass.deviceTop = double(pass.headerBottom) + offset;
}

void maw::UpdUIBoxGroups(mawLayoutPass& pass)
{
    TabClass& tab = *Globals::ctab;
    const double z = columnWidth();

    pass.playlistGroup = New<scContainerInvisibleG>(mawra::playlistarea);
    pass.sourcesGroup = nullptr;
    if (tab.sourcesOnLeftSide > 0) {
        // The sources merged into the library box, on its left, or above it
        // when the pair does not fit beside the devices.
        pass.libraryGroup = New<scContainerInvisibleG>(mawra::sourcesarea, mawra::libraryarea);
        const std::int64_t sourcesMin = mawra::sourcesarea->MinWidth();
        if (double(mawra::libraryarea->MinWidth(0) + sourcesMin) > pass.availWidth - z && tab.NextToDevicesval != 0 &&
            tab.PlacementIndexval[2] == 1)
            pass.libraryGroup->vertical = true;
        pass.libraryGroup->sep = std::max(sourcesMin, tab.PlacementWidth[3]);
    } else {
        pass.sourcesGroup = New<scContainerInvisibleG>(mawra::sourcesarea);
        pass.libraryGroup = New<scContainerInvisibleG>(mawra::libraryarea);
    }
    // The last shown position's box: the library's, else the playlist's
    // (also for the sources, whose box is never the one measured here).
    pass.lastBoxWidth =
        double(tab.uPlacementWidth(2) == 1 ? pass.libraryGroup->MinWidth() : pass.playlistGroup->MinWidth());

    // The column is centred in the width the box beside it leaves, or in the
    // whole canvas.
    const std::int64_t boxes = tab.NumBoxes();
    const bool right = devicesOnRight(tab);
    if (boxes > 0 && tab.NextToDevicesval >= 1 && z + pass.lastBoxWidth <= pass.availWidth) {
        const double e = std::max(pass.lastBoxWidth, double(platform::At(tab.PlacementWidth, boxes - 1)));
        const double r = std::max(0.0, (pass.availWidth - z - e) / 2);
        tabl = Trunc(right ? double(tabl) - r : double(tabl) + r);
    } else if (right) {
        if (z < pass.availWidth)
            tabl = Trunc(double(tabl) - (pass.availWidth - z) / 2);
    } else {
        tabl = Trunc(double(tabl) + (pass.availWidth - z) / 2);
    }
    tabl = std::max<std::int64_t>(0, tabl);
}

void maw::UpdUISpaceBeside(mawLayoutPass& pass)
{
    const TabClass& tab = *Globals::ctab;
    pass.stackHeight = Trunc(double(pass.top) - pass.deviceTop);
    pass.space = std::int64_t(window->width()) - mawra::cfmixerp->wid;
    if (tab.NextToDevicesval <= 0 || !(tab.showlibraryval || tab.Showplaylistval))
        return;
    const std::int64_t p = tab.PlacementWidth[2];
    std::int64_t b = tab.PlacementIndexval[2];
    if (tab.sourcesOnLeftSide == 1 && b == 0)
        b = tab.Showplaylistval ? 2 : 1;
    const Ref<scContainerInvisibleG> group = b == 0   ? pass.sourcesGroup
                                             : b == 1 ? pass.libraryGroup
                                             : b == 2 ? pass.playlistGroup
                                                      : nullptr;
    pass.space -= std::max(p, minWidthOf(group));
}
