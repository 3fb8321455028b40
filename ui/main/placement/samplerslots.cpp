// The sampler slot devices "Samples 1" to "Samples 3".
#include "ui/main/maw.h"

bool maw::UpdUIAddDevSampler(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
