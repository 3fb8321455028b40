// The deck's playlist-files menu, shown at a point of the control that asks
// for it. The menu itself comes with the deck strips; until it installs its
// handler here, a request shows nothing.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <functional>

class ppla;

namespace prefmo {

inline std::function<void(std::int64_t x, std::int64_t y, const platform::Ref<ppla>& deck)> viewPlaylistFilesMenu;

} // namespace prefmo
