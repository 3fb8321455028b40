#include "app/settings/prefs.h"
#include "input/keyshortcutcontainer.h"

// No action has a factory key yet: every new shortcut starts without one.
platform::Ref<KeyShortcutContainer> pprefs::kregdef(const QString&)
{
    return platform::New<KeyShortcutContainer>(QString(), false, false, false, false);
}
