// The device sub-tab panels "Sub-Tabs A" and "Sub-Tabs B".
#include "ui/main/maw.h"

bool maw::UpdUIAddDevSubTabs(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
