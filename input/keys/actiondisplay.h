// The small window that shows the action a key or MIDI control is bound to.
// While it is open and in front, the key poller and the MIDI dispatcher show
// the names there instead of running the actions.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class KeyShortcutContainer;
class MidiProperty;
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
    // The same for a MIDI mapping; an effect mapping's name gets "|" and the
    // name of the parameter it drives.
    virtual void Update(const platform::Ref<MidiProperty>& mapping, const QString& name, std::int64_t append)
    {
        (void)mapping, (void)name, (void)append;
    }
    // Empties the display.
    virtual void Reset() {}
};

namespace keybmod {

// The open display window, set and cleared by the window itself together
// with keybmod::forgotwinopen.
inline ActionDisplayWindow* forgotwin = nullptr;

// Whether the display window is open and the front window.
bool forgotwinInFront();

} // namespace keybmod
