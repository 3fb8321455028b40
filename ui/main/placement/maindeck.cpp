// The devices "Deck A" and "Deck B": placed by their own branch.
#include "ui/main/maw.h"

bool maw::UpdUIAddDevMainDeck(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
