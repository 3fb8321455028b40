// The small window that briefly shows the action a key or MIDI control just
// fired. While it is open and in front, the key poller shows a pressed
// shortcut's name there instead of running the action.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class KeyShortcutContainer;
namespace platform {
class Window;
}

class ActionDisplayWindow {
public:
    virtual ~ActionDisplayWindow() = default;
    // The platform window it shows in.
    virtual platform::Window* window() const = 0;
    // Shows the name (after the text shown, on a line of its own, when
    // append is not 0).
    virtual void Update(const platform::Ref<KeyShortcutContainer>& shortcut, const QString& name,
                        std::int64_t append) = 0;
};

namespace keybmod {

// The open display window, set and cleared by the window itself together
// with keybmod::forgotwinopen.
inline ActionDisplayWindow* forgotwin = nullptr;

} // namespace keybmod
