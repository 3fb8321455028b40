// The main window's bars above its collapsible devices: the pool, the bar
// handed to each device the layout places, and the fall of their arrows'
// highlight on every periodic pass.
#include "ui/main/maw.h"

#include "platform/dictionary.h"
#include "platform/numbers.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/values/buttons/collapsearrowssc.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/library/tabs/maintabs.h"
#include "ui/library/tabs/tabclass.h"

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

Ref<CollapseDevicesc> maw::UpdUIAddDev(const Ref<TabClass>& tab, const QString& device, std::int64_t poolIndex)
{
    ++UpdUIAddDevCount;
    if (poolIndex < 0 || poolIndex >= std::int64_t(CollapseDevice.size()))
        return nullptr;
    const Ref<CollapseDevicesc>& bar = CollapseDevice[std::size_t(poolIndex)];
    bar->tabval = tab;
    bar->Title(device);
    bar->hei = platform::Trunc(ProGrophics::WithGUIZoom(18));
    return bar;
}

void maw::FastTimer_CollapseFades()
{
    const Ref<platform::Dictionary>& fades = tabmodule::CollapseDeviceFadeDict;
    for (const Ref<CollapseDevicesc>& bar : CollapseDevice) {
        double o = 0;
        if (fades && fades->HasKey(Variant(bar->s_name)))
            o = fades->Value(Variant(bar->s_name)).DoubleValue();
        if (o > 0) {
            o = std::max(0.0, o - 0.05);
            fades->SetValue(Variant(bar->s_name), Variant(o));
        }
        if (bar->arrowbuttons)
            bar->arrowbuttons->UpdateFade(o);
    }
}
