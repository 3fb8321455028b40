// The artwork store's state that the start-up reads: whether the store has
// to be rebuilt by a scan of the library's artwork.
#pragma once

#include <cstdint>

namespace ArtworkModule {

// 1 when the artworks store must be rebuilt by a scan.
inline std::int64_t zembrioartworksfileneedsrewrite = 0;

} // namespace ArtworkModule
