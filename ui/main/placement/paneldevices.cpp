// The panel devices "Mixer", "Drop Dest", "DCD Vocode" and "Multiband Dynamics".
#include "ui/main/maw.h"

bool maw::UpdUIAddDevPanels(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
