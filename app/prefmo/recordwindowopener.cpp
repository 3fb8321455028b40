#include "app/prefmo/recordwindowopener.h"

#include "recording/micrecwin.h"

namespace prefmo {

void micrecwininit(const QString& actionName)
{
    micrecwin& window = micrecwin::instance();
    if (micrecwinopen) {
        window.Show();
    } else if (window.Construct() == 0) {
        window.Show();
    } else {
        return;
    }
    if (!actionName.isEmpty())
        window.Shortcut(actionName);
}

} // namespace prefmo
