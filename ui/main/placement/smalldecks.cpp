// The device "Decks AB Alternative": the small deck layout.
#include "ui/main/maw.h"

bool maw::UpdUIAddDevSmallDecks(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
