// The artwork of a playlist entry: the quick lookup follows the artwork id
// its song carries (no audio file is read); the retrieval reads the best
// picture from the audio file's tags and the iTunes artwork cache, for the
// scan.
#pragma once

#include "platform/ref.h"

#include <QString>

class Pocture;
class plit;
class zembrioartworkitem;

namespace ArtworkModule {

// A new copy of the store's artwork for the entry's song; nothing for the
// ids 0 and -1 and ids the store does not know. The text stays unchanged.
platform::Ref<zembrioartworkitem> FindArtworkQuick(const platform::Ref<plit>& entry, QString& text);
// The full picture of FindArtworkQuick's artwork, or nothing.
platform::Ref<Pocture> FindArtworkQuickPoc(const platform::Ref<plit>& entry, QString& text);
// The entry's picture: its iTunes cache picture when strictly larger in
// area than its first tag picture, else the tag picture; nothing when the
// audio file cannot be found.
platform::Ref<Pocture> FindArtworkRetrieve(const platform::Ref<plit>& entry);

} // namespace ArtworkModule
