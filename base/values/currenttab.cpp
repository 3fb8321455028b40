/*
 * Switches the main tab; after an index past the last tab, sub-tab choices still go to the
 * previous ctab.
 */
#include "base/values/currenttab.h"

#include "platform/checked.h"

namespace Globals {

void SetCurrentTab(std::int64_t index)
{
    Currenttabval = index;
    if (index <= MainTabs.size() - 1)
        ctab = platform::At(MainTabs, index);
}

void CurrentDeviceTab(std::int64_t panel, std::int64_t index) { ctab->CurrentDeviceTab(panel, index); }

} // namespace Globals
