// The memory the system has available now, which the thumbnail rendering
// asks before it enlarges a picture: MemAvailable of /proc/meminfo. Tests put
// a source of their own in place.
#pragma once

#include <cstdint>
#include <functional>

namespace picturetools {

// In bytes; when the system does not tell, a large figure, so that nothing
// is held back.
std::int64_t AvailableMemory();
// Installs the source (empty: /proc/meminfo again) and gives the one before.
std::function<std::int64_t()> SetAvailableMemorySource(std::function<std::int64_t()> source);

} // namespace picturetools
