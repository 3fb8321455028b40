// The transition devices: editor, sample and effects.
#include "ui/main/maw.h"

bool maw::UpdUIAddDevTransition(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
