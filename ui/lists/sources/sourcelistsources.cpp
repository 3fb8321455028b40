// The source list's rows of the iPods, the iTunes folders and playlists and
// the current library's own folders.
#include "ui/lists/sourcelistbox.h"

using platform::Ref;

void SourceListbox::LoadiPods() {}

void SourceListbox::LoadiTunesBase() {}

void SourceListbox::LoadiTunesFolder(const Ref<iTunesPlaylistClass>&, std::int64_t) {}

void SourceListbox::LoadZembrioFolder(const Ref<plitli>&, std::int64_t) {}
