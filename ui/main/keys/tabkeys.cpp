// The tab keys: "Tab 1" to "Tab 10" choose a main tab, "Sub-Tab A 1" to
// "Sub-Tab A 10" and "Sub-Tab B 1" to "Sub-Tab B 10" a tab of the two
// device-tab strips, and "key group 01" to "key group 20" a shortcut group,
// whose name the canvas then shows for 70 ticks. Every accepted name is
// built and compared whole, ignoring case, so "Tab 03" or "key group 1"
// match nothing. A number past a strip's tabs or past the last shortcut
// group chooses the last one. The strips' change handlers switch the tab
// and lay the window out. They act once per press, whatever the key group.
#include "ui/main/maw.h"

#include "input/shortcuts/shortcutgroups.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/tabs/maintabpanelsc.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr int tabKeys = 10;
constexpr int groupKeys = 20;

void chooseTab(const Ref<MainTabPanelsc>& strip, std::int64_t index, const char* what)
{
    platform::need(strip, what).SimulateChangeTab(index);
}

} // namespace

void maw::KeyTabsAndGroups(const QString& name, const KeyRef&)
{
    for (int i = 0; i < tabKeys; ++i) {
        if (platform::TextEquals(name, QStringLiteral("Tab %1").arg(i + 1)))
            chooseTab(MainTabPanel, i, "main tab strip");
    }
    for (int i = 0; i < tabKeys; ++i) {
        if (platform::TextEquals(name, QStringLiteral("Sub-Tab A %1").arg(i + 1)))
            chooseTab(devicetabpanel(0), i, "device tab strip A");
        else if (platform::TextEquals(name, QStringLiteral("Sub-Tab B %1").arg(i + 1)))
            chooseTab(devicetabpanel(1), i, "device tab strip B");
    }
    for (int n = 1; n <= groupKeys; ++n) {
        if (!platform::TextEquals(name, QStringLiteral("key group %1").arg(n, 2, 10, QLatin1Char('0'))))
            continue;
        // The number counts the groups from 0: "01" is the second group.
        const std::int64_t last = std::int64_t(keybmod::ksdi.size()) - 1;
        if (last < 0)
            throw platform::OutOfRangeException("no shortcut group");
        keybmod::curShGroupSet(std::min<std::int64_t>(n, last));
        platform::need(interf, "main window canvas").DisplayBox(keybmod::curkeyGroupg()->na, 14, 70);
    }
}
