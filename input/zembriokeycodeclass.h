// The main window's key poller, a soft timer of its scheduler pass, as far
// as the text fields ask it: whether a keyboard shortcut with the modifier
// keys held now uses a key, without running the shortcut.
#pragma once

#include "app/system/keyboardstate.h"
#include "input/idletimer.h"
#include "input/keyshortcutcontainer.h"
#include "platform/ref.h"

#include <QList>

#include <cstdint>

class ZembrioKeyCodeClass : public IdleTimer {
public:
    // The key code to test; -1 for none.
    std::int64_t testkeycode = -1;
    // The shortcuts of the current key groups; the shortcut loading fills
    // it (tests fill it themselves).
    QList<platform::Ref<KeyShortcutContainer>> keys;

    // Mode 1 is the test: 1 when a shortcut whose modifier flags equal the
    // modifier keys held now uses testkeycode, else 0 (also when
    // testkeycode is -1). Nothing runs. The polling modes answer 0 until
    // the poller drives the shortcuts itself.
    std::int64_t Update(std::int64_t mode) const
    {
        if (mode != 1 || testkeycode == -1)
            return 0;
        const bool option = Keyboard::AsyncOptionKey();
        const bool shift = Keyboard::AsyncShiftKey();
        const bool control = Keyboard::AsyncControlKey();
        const bool command = Keyboard::AsyncCommandKey();
        for (const auto& key : keys)
            if (key && key->KeyCode == testkeycode && key->IsAltKey == option && key->isShiftKey == shift
                && key->IsControlkey == control && key->isCommandKey == command)
                return 1;
        return 0;
    }
};
