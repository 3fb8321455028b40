// The device sub-tab panels "Sub-Tabs A" and "Sub-Tabs B": the panel's tab
// strip at the running top, then, unless the panel is folded, the devices of
// the sub-tab selected in the strip, each placed by a nested placement in
// mode 2 (the pass's own rules of mode 0 would skip them, as they are shown
// inside a device tab). In a collapsible tab every device but the first has
// a collapse handle above it, and a collapsed device keeps only its handle.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "base/values/tabclass.h"

using platform::Ref;

bool maw::UpdUIAddDevSubTabs(const QString&, std::int64_t& top, std::int64_t, std::int64_t)
{
    if (!Globals::ctab)
        throw platform::MissingObjectException("Globals::ctab");
    const TabClass& tab = *Globals::ctab;
    // The pass says which of the two panels it places; both names run alike.
    const std::int64_t k = devtabind;
    const Ref<TabClass> sub = tab.GetCurrentDeviceTab(k);

    const Ref<MainTabPanelsc> strip = devicetabpanel(k);
    if (!strip)
        throw platform::MissingObjectException("devicetabpanel");
    strip->s_visible(false, true);
    strip->lef = tabl;
    strip->topp = top;
    top += strip->hei;

    // A folded panel shows its strip alone.
    if (platform::At(tab.devicetabHidden, k))
        return false;
    const std::int64_t last = sub->Shown.size() - 1;
    for (std::int64_t i = 0; i <= last; ++i) {
        const QString name = sub->Shown[i];
        // A device placed earlier in this pass ends the panel there.
        if (used.contains(name, Qt::CaseInsensitive))
            return true;
        used.append(name);
        if (tab.collapsibleg && last > 0 && i > 0) {
            if (!tab.hidecollapsers()) {
                const Ref<CollapseDevicesc> handle = platform::At(CollapseDevice, colcount);
                handle->tabval = sub;
                handle->Title(name);
                handle->s_visible(false, true);
                handle->topp = top;
                handle->lef = tabl;
                ++colcount;
                top = platform::Trunc(double(top) + ProGrophics::WithGUIZoom(18));
            }
            if (sub->DeviceCollapsed(name))
                continue;
        }
        UpdUIAddDev(name, top, 2, 0);
    }
    return false;
}
