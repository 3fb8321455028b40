// The editor player devices "Editor A" to "Editor C".
#include "ui/main/maw.h"

bool maw::UpdUIAddDevEditorPlayer(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
