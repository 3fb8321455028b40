#include "input/keys/keycapture.h"

#include "base/system/keyboardstate.h"
#include "input/keys/keynames.h"

namespace Globals {

namespace {

// After letters and digits: minus, equals, grave accent, right bracket,
// backslash, keypad Clear, =, /, *, -, + and Enter, Return, space, Tab,
// Home, backspace, End, Page Up, Page Down, forward delete, Help, arrows.
constexpr std::int64_t otherNamedKeys[] = {27, 24, 50, 30,  42,  71,  81,  75,  67,  78,  69,  76,  36,
                                           49, 48, 115, 51, 119, 116, 121, 117, 114, 123, 124, 126, 125};

} // namespace

std::int64_t KeyPressed()
{
    // The declaration table begins with the letters in alphabetical order,
    // then the main-row digits 0 to 9 and the keypad digits.
    for (const keynames::NamedKey& named : keynames::DeclarationNames().first(keynames::LettersAndDigits))
        if (Keyboard::AsyncKeyDown(int(named.code)))
            return named.code;
    for (const std::int64_t code : otherNamedKeys)
        if (Keyboard::AsyncKeyDown(int(code)))
            return code;
    // Command, Shift, Caps Lock, Option and Control are never a key of
    // their own.
    for (std::int64_t code = 0; code <= 127; ++code)
        if ((code < 55 || code > 59) && Keyboard::AsyncKeyDown(int(code)))
            return code;
    return -1;
}

} // namespace Globals
