#include "app/system/keyboardstate.h"

#include "platform/gui/keystate.h"

namespace Keyboard {

namespace {

const Modifiers* injected = nullptr;

// The application's key-state table, which the key events of its windows
// keep (empty without an application object).
Modifiers current()
{
    if (injected != nullptr)
        return *injected;
    Modifiers keys;
    keys.shift = platform::KeyState::Shift();
    keys.option = platform::KeyState::Option();
    keys.command = platform::KeyState::Command();
    keys.control = platform::KeyState::Control();
    return keys;
}

} // namespace

bool AsyncShiftKey() { return current().shift; }
bool AsyncOptionKey() { return current().option; }
bool AsyncCommandKey() { return current().command; }
bool AsyncControlKey() { return current().control; }

void SetInjectedModifiers(const Modifiers* state) { injected = state; }

} // namespace Keyboard
