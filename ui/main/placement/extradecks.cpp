// The extra deck devices "Deck C" to "Deck G (Transition Samples)".
#include "ui/main/maw.h"

bool maw::UpdUIAddDevExtraDeck(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
