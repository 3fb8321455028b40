// The key shortcut made from a key's name: defined beside the key names, which
// the shortcut's own file (a plain value of the settings) does not reach.
#include "base/values/keyshortcutcontainer.h"

#include "input/keytests.h"

KeyShortcutContainer::KeyShortcutContainer(const QString& keyName, bool option, bool shift, bool control,
                                           bool command)
    : KeyCode(keyName.isEmpty() ? -1 : MoreGlobals::CharToKeyCode(keyName)), IsAltKey(option), isShiftKey(shift),
      IsControlkey(control), isCommandKey(command)
{
}
