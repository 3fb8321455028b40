// The playlist record, version 671 (667 to 671 read): an int16 presence (1:
// a playlist follows; 0: none, the record ends), then the name, the flags
// AllowDelete, AllowEdit, AllowLive, Locked, Library, IsFolder, IsOpen and
// NoManualFileAdding, the int32 sort column, SortDescending,
// NoPlaylistDeleting, the int32 id and parent folder id, the 20 int32 flags
// (from 670), the int32 entry count and the entry records, the int16 prel
// and single prelpos (from 668), the image list set-up record (entry mode 3
// only), the 10 x 10 effect presets row by row (from 669), the top folder
// name and the double seconds of the last change, 0 for none (from 671).
//
// A library playlist stores only the entries of its own songs: those with no
// iTunes id and those changed in this program (in mode 3 every entry), with
// the count of those stored. Reading applies the flag rules of the playlist
// kinds: a library playlist is not editable unless it is the live kind, and
// a folder is neither editable nor deletable.
#pragma once

#include "platform/binarystream.h"
#include "platform/ref.h"

#include <cstdint>

class bmStream;
class playlistSaveOpts;
class plitli;

namespace writers {

inline constexpr std::int64_t playlistVersion = 671;

// None is stored as the presence 0.
void WPlaylist(const platform::Ref<bmStream>& stream, const platform::Ref<plitli>& playlist, std::int64_t mode);
// None for a refused record or a presence other than 1. With freshIds the
// playlist takes a new id in place of the stored one (its parent id stays as
// stored). Every id taken is entered among the ids in use.
platform::Ref<plitli> RPlaylist(const platform::Ref<bmStream>& stream, bool freshIds, std::int64_t mode);
// The same on a plain stream, which afterwards stands after the last field
// read.
platform::Ref<plitli> RPlaylist(const platform::Ref<platform::BinaryStream>& stream, bool freshIds,
                                std::int64_t mode);

// The playlist document record, version 102 (101 read): the int32
// CopyAudioFilesMode, the int32 entry count and the entry records with
// whole songs (mode 2), and from 102 the 10 x 10 effect presets of the
// document's playlist.
void wplitliSave(const platform::Ref<bmStream>& stream, const platform::Ref<playlistSaveOpts>& document);
// Fills the document: a new editable playlist of the entries (each first
// pointed at the document's copy of its file), a view of it and its
// presets. A refused record leaves the document as it was: false then.
bool RplitliSave(const platform::Ref<bmStream>& stream, const platform::Ref<playlistSaveOpts>& document);

} // namespace writers
