#include "app/system/keyboardstate.h"

#include <QGuiApplication>

namespace Keyboard {

namespace {

const Modifiers* injected = nullptr;

// Without a window system (no application object) no key is held.
Modifiers current()
{
    if (injected != nullptr)
        return *injected;
    Modifiers keys;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return keys;
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    keys.shift = held.testFlag(Qt::ShiftModifier);
    keys.option = held.testFlag(Qt::AltModifier);
    keys.command = held.testFlag(Qt::ControlModifier);
    keys.control = held.testFlag(Qt::MetaModifier);
    return keys;
}

} // namespace

bool AsyncShiftKey() { return current().shift; }
bool AsyncOptionKey() { return current().option; }
bool AsyncCommandKey() { return current().command; }
bool AsyncControlKey() { return current().control; }

void SetInjectedModifiers(const Modifiers* state) { injected = state; }

} // namespace Keyboard
