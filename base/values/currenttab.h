// The current main tab: its index and the tab (Globals::ctab) taken from
// the main tabs, and the sub-tab choice of its panels.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/values/tabclass.h"

#include <cstdint>

namespace Globals {

// The current main tab's index.
inline std::int64_t CurrentTab() { return Currenttabval; }
// Stores the index; when it is not past the last of MainTabs the tab there
// becomes ctab (a negative index raises OutOfRangeException after the index
// is stored), else ctab stays.
void SetCurrentTab(std::int64_t index);
// The selected sub-tab of panel 0 or 1 of the current tab.
void CurrentDeviceTab(std::int64_t panel, std::int64_t index);

} // namespace Globals
