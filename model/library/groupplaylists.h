// The groupings of the library by artist, album and genre: each a grouping
// playlist with one group row per tag value (letter case aside, so "Rock"
// and "rock" share one group) leading to the group's playlist of library
// entries; and the entries that rows stand for.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstdint>

class Groupplitli;
class plit;
class plitli;

namespace LibFunctions {

// With "liboption1" 1: appends a copy of the entry to its group of the kind
// (1 artist, 2 album, 3 genre, any other the empty key), made on first use
// with `root` as its root and a group row appended to the grouping.
void AddToGroupPlaylist(const platform::Ref<Groupplitli>& group, std::int64_t kind, const platform::Ref<plit>& entry,
                        const platform::Ref<Groupplitli>& root);
// Orders the grouping's rows by title, a leading "The " aside.
void SortGroupPlaylist(const platform::Ref<Groupplitli>& group);
// Appends what the entry stands for: its children when it has any, else the
// entry itself; a row linking to a playlist stands for that playlist's rows,
// expanded in turn. With copies, plain rows of the entry's own level are
// appended as new entries on the same song and colour.
void AddAllContainedSongs(QList<platform::Ref<plit>>& result, const platform::Ref<plit>& entry, bool copies);
// The rows of the playlist, linked rows expanded; never copies.
void AddAllContainedSongs(QList<platform::Ref<plit>>& result, const platform::Ref<plitli>& playlist, bool copies);

} // namespace LibFunctions
