// Which key is held down now, found by asking the keyboard state code by
// code: the shortcut editor captures a shortcut's key with it.
#pragma once

#include <cstdint>

namespace Globals {

// The Mac virtual key code of a key that is down, or -1. The named keys are
// asked first (letters A to Z, digits, keypad digits, then signs, Return,
// space, Tab, the navigation keys and arrows), then every code from 0 to
// 127 but the modifiers 55 to 59; the first key found down wins.
std::int64_t KeyPressed();

} // namespace Globals
