// The source list's playlist and folder editing and the parent check.
#include "ui/lists/sourcelistbox.h"

using platform::Ref;

void SourceListbox::DeletePlaylist() {}

void SourceListbox::DuplicatePlaylist() {}

void SourceListbox::RenamePlaylist() {}

void SourceListbox::Copyplaylist() {}

void SourceListbox::pasteplaylist() {}

void SourceListbox::MovetoRoot() {}

void SourceListbox::RebuildFolders() {}

bool SourceListbox::OpenFolderRow(std::int64_t) { return false; }

void SourceListbox::ValidatePlaylistParents(bool) {}

void SourceListbox::ValidatePlaylistParentsStep(const Ref<plitli>&, std::int64_t) {}
