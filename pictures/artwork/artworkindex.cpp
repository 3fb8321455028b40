#include "pictures/artwork/artworkindex.h"

#include "platform/binarystream.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "ui/kit/gfx/pocture.h"

platform::Ref<Pocture> ArtworkContainer::GetImage() { return nullptr; }
bool ArtworkContainer::HasArtist(const QString&) const { return false; }
void ArtworkContainer::SetImage(const platform::Ref<Pocture>&, const QByteArray&, std::int64_t) {}
void ArtworkContainer::artworkstreamfolderexists(std::int64_t) {}

namespace ArtworkModule {

platform::Ref<platform::Dictionary>& AlbumArtworkDict()
{
    static platform::Ref<platform::Dictionary> dict = platform::New<platform::Dictionary>();
    return dict;
}
std::int64_t awcount() { return 0; }
void awcount(std::int64_t) {}
void ReadPocturesFromSettingsFolder() {}
void SavePocturesToSettingsFolder() {}

} // namespace ArtworkModule
