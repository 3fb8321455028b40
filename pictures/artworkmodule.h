// The artwork module's shared state: whether the store has to be rebuilt by
// a scan, the running scan's position, entries and window state, the index
// of iTunes artwork cache files and whether the large artwork window is open.
// The operations stand in pictures/artwork/ (store, cache, lookup, scan,
// index file, iTunes cache files).
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstdint>

class plit;
namespace platform {
class Dictionary;
}

namespace ArtworkModule {

// 1 when the artworks store must be rebuilt by a scan.
inline std::int64_t zembrioartworksfileneedsrewrite = 0;

// Persistent track id (letter case ignored) to its iTunes artwork cache
// file; rebuilt at the first step of every scan.
platform::Ref<platform::Dictionary>& iTunesArtworkFileDict();
// Where the next step of the running scan starts; -1 once it has ended.
inline std::int64_t isScanningArtworkPosition = 0;
// The entries the running scan walks.
inline QList<platform::Ref<plit>> scitem;
// The scan shows its window once more than 120 ticks have passed since this.
inline std::int64_t artworkscanwin_initialticks = 0;
inline bool artworkscanwinopen = false;
// While true, an album filter chosen in an artwork browser is also shown in
// the large artwork window.
inline bool largeartworkwin_open = false;

} // namespace ArtworkModule
