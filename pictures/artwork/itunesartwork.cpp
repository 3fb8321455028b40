#include "pictures/artwork/itunesartwork.h"

#include "pictures/artworkmodule.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "ui/kit/gfx/pocture.h"

namespace ArtworkModule {

platform::Ref<platform::Dictionary>& iTunesArtworkFileDict()
{
    static platform::Ref<platform::Dictionary> dict = platform::New<platform::Dictionary>();
    return dict;
}
void ScaniTunesArtworkFiles() {}
void ScanItunesArtworkSubFolder(const platform::Ref<platform::FolderItem>&) {}
platform::Ref<Pocture> ParseiTunesArtworkFile(const platform::Ref<platform::FolderItem>&) { return nullptr; }
QString iTunesArtworkKey(const QString&) { return {}; }

} // namespace ArtworkModule
