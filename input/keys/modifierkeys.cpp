#include "input/keys/modifierkeys.h"

#include "base/globals/globalobjects.h"
#include "base/system/keyboardstate.h"
#include "input/keys/carbapp.h"
#include "platform/dictionary.h"
#include "platform/variant.h"

namespace Globals {

// The application-events object answers from the same keyboard state; it
// is asked as well so that a state it alone reports still counts.
bool KeyboardAltKey() { return Keyboard::AsyncOptionKey(); }

bool KeyboardCommandKey() { return Keyboard::AsyncCommandKey() || (carb && carb->Command()); }

bool KeyboardControlKey() { return (carb && carb->Control()) || Keyboard::AsyncControlKey(); }

bool KeyboardShiftKey() { return (carb && carb->Shift()) || Keyboard::AsyncShiftKey(); }

void SimulateKey(const QString& name, bool on)
{
    if (on) {
        if (!SimulateKeyDict)
            SimulateKeyDict = platform::New<platform::Dictionary>();
        SimulateKeyDict->SetValue(platform::Variant(name), platform::Variant(true));
    } else if (SimulateKeyDict && SimulateKeyDict->HasKey(platform::Variant(name))) {
        SimulateKeyDict->Remove(platform::Variant(name));
    }
}

bool IsSimulatedKey(const QString& name)
{
    return SimulateKeyDict && SimulateKeyDict->HasKey(platform::Variant(name));
}

} // namespace Globals
