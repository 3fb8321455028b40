// The artwork of a playlist entry, and the best picture of its audio file
// for the scan.
#include "pictures/artwork/artworklookup.h"

#include "media/audioinfo.h"
#include "model/files/filelookup.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "pictures/artwork/itunesartwork.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "pictures/artworkmodule.h"
#include "pictures/pictureoperations.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"

using platform::Ref;

namespace ArtworkModule {

// The ids 0 and -1 are turned away before the store is touched. The entry must have a song.
Ref<zembrioartworkitem> FindArtworkQuick(const Ref<plit>& entry, QString&)
{
    const Ref<Song>& song = entry->oso;
    if (song->artworkID == 0 || song->artworkID == -1)
        return nullptr;
    return Module1::zembrioartworksp->getartworknew(song);
}

// Size -1 asks getimage for the full picture and passes by the memory cache of sized pictures.
Ref<Pocture> FindArtworkQuickPoc(const Ref<plit>& entry, QString& text)
{
    const Ref<zembrioartworkitem> found = FindArtworkQuick(entry, text);
    return found ? found->getimage(-1) : nullptr;
}

Ref<Pocture> FindArtworkRetrieve(const Ref<plit>& entry)
{
    auto reader = platform::New<AudioInfoBaseClass>();
    Ref<Pocture> cached;
    const QString id = entry->PersistentID();
    const Ref<platform::Dictionary>& files = iTunesArtworkFileDict();
    if (!id.isEmpty() && files->HasKey(id))
        cached = ParseiTunesArtworkFile(files->Value(id).ObjectValue<platform::FolderItem>());
    // A missing audio file ends the retrieval even when the iTunes cache gave a picture.
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (!file)
        return nullptr;
    // The file has to be set before Read, and the tag picture is fetched after it.
    reader->thefile = file;
    reader->Read();
    const Ref<Pocture> tagged = reader->GetArtwork(0);
    if (cached && tagged) {
        pictures::PictureOperations& picture = pictures::operations();
        // Areas are compared: a cached 600 x 600 picture (360000) beats a tagged 500 x 500 one
        // (250000). On equal areas the tag picture wins.
        return picture.Width(cached) * picture.Height(cached) > picture.Width(tagged) * picture.Height(tagged)
                   ? cached
                   : tagged;
    }
    // At most one of the two exists here; with neither, the result is null.
    return cached ? cached : tagged;
}

} // namespace ArtworkModule
