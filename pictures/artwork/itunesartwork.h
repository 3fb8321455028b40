// The iTunes artwork cache files: the ".itc" files below "iTunes/Album
// Artwork" in the user's music folder, indexed by the track id in their
// names. Only read, never written.
#pragma once

#include "platform/ref.h"

#include <QString>

class Pocture;
namespace platform {
class FolderItem;
}

namespace ArtworkModule {

// Rebuilds iTunesArtworkFileDict from the cache folder; empty without one.
void ScaniTunesArtworkFiles();
// Adds the cache files at or below the item, depth first; a later file
// replaces an earlier one of the same key.
void ScanItunesArtworkSubFolder(const platform::Ref<platform::FolderItem>& item);
// The picture after the file's first 492 bytes; nothing when it cannot be
// opened, holds no more or does not decode.
platform::Ref<Pocture> ParseiTunesArtworkFile(const platform::Ref<platform::FolderItem>& file);
// The key of a cache file's name: its second "-" field up to the first ".";
// empty without "-". "A1-B2.itc" and "A1-B2-C3.itc" give "B2".
QString iTunesArtworkKey(const QString& name);

} // namespace ArtworkModule
