// Whether the user has asked long work to stop (the cancel keys: Escape, or
// Ctrl and "."). Long loops ask between their steps. The keyboard layer of the
// interface installs the source of the answer; without one nothing cancels.
#pragma once

#include <functional>

namespace platform {

bool UserCancelled();

// Installs the source and returns the one it replaces; an empty source means
// that nothing cancels.
std::function<bool()> SetUserCancelledSource(std::function<bool()> source);

} // namespace platform
