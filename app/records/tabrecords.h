// The tab record, version 688 (667 to 688 read): the tab's sizes,
// placements, name, area switches, the names of the panels it shows, its
// column sets, browser keys and widths, effect panels, sampler switches,
// collapsed and hidden panels, its two groups of sub-tabs as nested tab
// records, its general switches, two popup memories and device heights.
// Older layouts are brought up to the current tab as they are read; panel
// names of earlier releases come back under their current names.
#pragma once

#include "platform/ref.h"

class bmStream;
class TabClass;

namespace writers {

// The tab's column sets, popup memories and sub-tab groups must be present.
void Wtab(const platform::Ref<bmStream>& stream, const platform::Ref<TabClass>& tab);
// A new tab, constructed as a sub-tab or not, then validated; none for a
// refused record. Sub-tabs nested deeper than any layout stores raise
// DamagedRecordException.
platform::Ref<TabClass> RTab(const platform::Ref<bmStream>& stream, bool isChild);

} // namespace writers
