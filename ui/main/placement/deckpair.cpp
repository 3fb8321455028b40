// The deck pair devices: "Decks AB", "Decks n" and the two alternative rows.
#include "ui/main/maw.h"

bool maw::UpdUIAddDevDeckPair(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
