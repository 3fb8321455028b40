#include "pictures/artwork/artworklookup.h"

#include "model/lists/plit.h"
#include "pictures/zembrioartworkitem.h"
#include "ui/kit/gfx/pocture.h"

namespace ArtworkModule {

platform::Ref<zembrioartworkitem> FindArtworkQuick(const platform::Ref<plit>&, QString&) { return nullptr; }
platform::Ref<Pocture> FindArtworkQuickPoc(const platform::Ref<plit>&, QString&) { return nullptr; }
platform::Ref<Pocture> FindArtworkRetrieve(const platform::Ref<plit>&) { return nullptr; }

} // namespace ArtworkModule
