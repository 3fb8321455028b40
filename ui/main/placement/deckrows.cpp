// The rows under the two main decks (internal device "decks __").
#include "ui/main/maw.h"

bool maw::UpdUIAddDevDeckRows(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
