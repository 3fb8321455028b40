// The single-panel devices ("Offset Play", "Playback Ctrl", "Task List" ...).
#include "ui/main/maw.h"

bool maw::UpdUIAddDevSingle(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
