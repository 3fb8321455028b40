// The effect devices "Effects 1" to "Effects 3" and "Effect Param".
#include "ui/main/maw.h"

bool maw::UpdUIAddDevEffects(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
