/*
 * Reads whether Caps Lock is down, and keeps the last sample in a flag.
 */
#include "input/keys/timedhooks.h"

#include "platform/gui/keystate.h"

namespace wlogm11 {

namespace {
constexpr int capsLockKey = 57;
}

bool capskey1s = false;

bool wCapskey() { return platform::KeyState::IsVirtualKeyDown(capsLockKey); }

void timer() { capskey1s = wCapskey(); }

} // namespace wlogm11
