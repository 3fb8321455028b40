#include "pictures/artwork/artworkcache.h"

#include "ui/kit/gfx/pocture.h"

namespace ArtworkModule {

platform::Ref<Pocture> ramloadedartworks_get(std::int64_t, std::int64_t) { return nullptr; }
void ramloadedartworks_add(std::int64_t, const platform::Ref<Pocture>&, std::int64_t) {}
void ramloadedartworks_setsize(std::int64_t) {}
void ramloadedartworks_clear() {}

} // namespace ArtworkModule
