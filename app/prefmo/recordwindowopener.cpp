/*
 * Shows the recording window, constructing it first when needed, and passes it an optional key
 * action.
 */
#include "app/prefmo/recordwindowopener.h"

#include "recording/micrecwin.h"

namespace prefmo {

void micrecwininit(const QString& actionName)
{
    micrecwinAccess& window = micrecwinAccess::window();
    if (micrecwinopen) {
        window.Show();
    } else if (window.Construct() == 0) {
        window.Show();
    } else {
        return;
    }
    // The flag is read again because it may have changed since the first test.
    if (!actionName.isEmpty() && micrecwinopen)
        window.Shortcut(actionName);
}

} // namespace prefmo
