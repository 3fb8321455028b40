// The panel and effect-chain devices ("Loop", "Main Adjust", the chains ...).
#include "ui/main/maw.h"

bool maw::UpdUIAddDevChains(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
