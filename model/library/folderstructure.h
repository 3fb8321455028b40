// The "Folders" tree: the library's entries placed by the folders of their
// paths. Each level is a grouping playlist holding a group row per folder
// directly inside it (leading to that folder's level) and the entries that
// lie directly in it, in the order first reached. Folder names are compared
// exactly, since two paths that differ only in letter case name two files.
// The tree lives in memory only.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>

class Groupplitli;
class plit;

namespace LibFunctions {

// The level of the tree the sources list shows as "Folders".
inline platform::Ref<Groupplitli> GroupPlaylistFolderStructureForView;
// The view of every grouping playlist and of each level and group below it,
// keyed by the playlist object.
inline platform::Ref<platform::Dictionary> GroupPlaylistViewDict;

// A level of the tree: a grouping playlist whose groups are keyed by exact
// text.
platform::Ref<Groupplitli> NewFolderLevel();
// Places the entry by the path (a file URL; the level holds the entry until
// it is first shown, then a copy: Groupplitli::HoldEntry): "file://localhost/"
// dropped and "%20" read as a blank, then one level per folder, made on
// first use with `root` as its root; the file name never becomes a folder.
// An empty path places nothing.
void AddToFolderStructurePlaylist(const platform::Ref<Groupplitli>& level, const platform::Ref<plit>& entry,
                                  const QString& path, const platform::Ref<Groupplitli>& root);
// With "liboption2" 1: empties the tree (its levels' views leave the
// registry) and places every entry of the current library playlist anew,
// finds the shown level and reloads the source list.
void RebuildFolderStructure();
// From the level (the root for nothing), down through levels holding only
// one group, the first level of two or more rows becomes the shown level,
// named "Folders": true. False when the walk ends at an empty level or a
// single entry; the shown level stays.
bool UpdateFolderStructureViewPlaylist(const platform::Ref<Groupplitli>& start);

// The start-up read of the libraries places nothing in the tree: it defers
// the tree, and until the tree is first needed new library entries are not
// placed either. EnsureFolderStructure, which everything that shows the tree
// calls first, then empties the tree and places every library's entries, in
// the libraries' order, and finds the shown level. A rebuild ends the
// deferral too. A big library so starts without the tree's levels, which most
// sessions never open.
void DeferFolderStructure();
bool FolderStructureDeferred();
void EnsureFolderStructure();

} // namespace LibFunctions
