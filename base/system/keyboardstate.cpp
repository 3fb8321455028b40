#include "base/system/keyboardstate.h"

#include "platform/gui/keys.h"
#include "platform/gui/keystate.h"

#include <QKeySequence>

#include <array>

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

bool AsyncKeyDown(int virtualKeyCode)
{
    return virtualKeyCode >= 0 && virtualKeyCode < 128 && platform::KeyState::IsVirtualKeyDown(virtualKeyCode);
}

QString KeyName(int virtualKeyCode)
{
    if (virtualKeyCode < 0 || virtualKeyCode > 127)
        return {};
    // The Qt key behind each code, found once by asking the code of every
    // printable and special Qt key (keypad keys with the keypad flag).
    static const std::array<QString, 128> names = [] {
        std::array<QString, 128> found;
        const auto note = [&found](int qtKey, Qt::KeyboardModifiers modifiers) {
            const int code = platform::keys::VirtualKeyCode(qtKey, modifiers);
            if (code >= 0 && code < 128 && found[std::size_t(code)].isEmpty())
                found[std::size_t(code)] =
                    QKeySequence(int(modifiers) | qtKey).toString(QKeySequence::PortableText);
        };
        for (int key = 0x20; key < 0x7F; ++key)
            note(key, Qt::NoModifier);
        for (int key = Qt::Key_Escape; key <= Qt::Key_Launch0 + 0xFF; ++key)
            note(key, Qt::NoModifier);
        for (int key = 0x20; key < 0x7F; ++key)
            note(key, Qt::KeypadModifier);
        note(Qt::Key_Enter, Qt::KeypadModifier);
        note(Qt::Key_Clear, Qt::KeypadModifier);
        return found;
    }();
    const QString& name = names[std::size_t(virtualKeyCode)];
    return name.isEmpty() ? QStringLiteral("Key %1").arg(virtualKeyCode) : name;
}

} // namespace Keyboard
