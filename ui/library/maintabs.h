// Choosing the current main tab by its index.
#pragma once

#include "app/globals/globalobjects.h"
#include "app/globals/globalsettings.h"
#include "ui/library/tabclass.h"

#include <cstdint>

namespace Globals {

// Stores the index; the tab at that index of MainTabs, when there is one,
// becomes the current tab, else the current tab stays.
inline void SetCurrentTab(std::int64_t index)
{
    Currenttabval = index;
    if (index >= 0 && index < MainTabs.size())
        ctab = MainTabs[index];
}

} // namespace Globals
