// The main window's bars above its collapsible devices: the pool the layout
// pass hands out, and the fall of their arrows' highlight on every periodic
// pass.
#include "ui/main/maw.h"

#include "platform/checked.h"
#include "platform/dictionary.h"
#include "ui/kit/values/buttons/collapsearrowssc.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/library/tabs/maintabs.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

void maw::CollapseDeviceCreate()
{
    // Sized before they are built; the bars and their controls are parts of
    // an interface device, not scaled by the zoom.
    for (int i = 0; i < 36; ++i) {
        auto bar = platform::New<CollapseDevicesc>();
        bar->Constructor();
        bar->wid = 1024;
        bar->hei = 18;
        bar->Construct();
        bar->isUIDevice(0, true);
        CollapseDevice.push_back(bar);
    }
}

void maw::FastTimer_CollapseFades()
{
    // The arrows of the first 16 bars fade: an entry set to 1 by a device's
    // own events falls to 0 over 20 passes and is then left alone. The
    // dictionary is made with the first such entry.
    const Ref<platform::Dictionary>& fades = tabmodule::CollapseDeviceFadeDict;
    for (std::int64_t i = 0; i < 16; ++i) {
        CollapseDevicesc& bar = *platform::At(CollapseDevice, i);
        const Variant name(bar.s_name);
        double o = 0;
        if (fades && fades->HasKey(name)) {
            o = fades->Value(name).DoubleValue();
            if (o > 0) {
                o = std::max(0.0, o - 0.05);
                fades->SetValue(name, Variant(o));
            }
        }
        bar.arrowbuttons->UpdateFade(o);
    }
}
