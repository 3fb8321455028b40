/*
 * Installs the key-state table first, then registers the test that reads it; the static flag makes
 * every later call return at once.
 */
#include "ui/kit/platform/usercancelkeys.h"

#include "platform/gui/keystate.h"
#include "platform/usercancel.h"

#include <Qt>

namespace usercancelkeys {

void Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    platform::KeyState::Install();
    platform::SetUserCancelledSource([] {
        using namespace platform::KeyState;
        return IsKeyDown(Qt::Key_Escape) || (Command() && IsKeyDown(Qt::Key_Period));
    });
}

} // namespace usercancelkeys
