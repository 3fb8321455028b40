/*
 * Files library entries under one group per tag value and, in the other direction, flattens rows
 * into the entries behind them. A new group is recorded in three places that must agree: the
 * grouping's Dict, the view registry, and a row linking to the same view. The entry form of
 * AddAllContainedSongs hands linked rows to the playlist form, which recurses until plain rows
 * remain.
 */
#include "model/library/groupplaylists.h"

#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/sourceplaylists.h"
#include "model/songs/song.h"
#include "model/library/folderstructure.h"
#include "model/lists/plitlivie.h"

using platform::New;
using platform::Ref;

namespace LibFunctions {

namespace {

QString tagKey(const plit& entry, std::int64_t kind)
{
    switch (kind) {
    case 1: return entry.Artist();
    case 2: return entry.Album();
    case 3: return entry.Genre();
    default: return {};
    }
}

} // namespace

void AddToGroupPlaylist(const Ref<Groupplitli>& group, std::int64_t kind, const Ref<plit>& entry,
                        const Ref<Groupplitli>& root)
{
    if (prefmo::liboption[1] == 0)
        return;
    const QString key = tagKey(*entry, kind);
    Ref<plitli> tagGroup;
    // Dict alone decides whether a group exists. A known key skips the creation steps, so a second
    // entry with that tag adds no second row.
    if (group->Dict->HasKey(key)) {
        tagGroup = group->Dict->Value(key).ObjectValue<plitli>();
    } else {
        tagGroup = New<plitli>();
        tagGroup->Group = true;
        tagGroup->Parent = group;
        tagGroup->Name(key);
        tagGroup->Root = root;
        group->Dict->SetValue(key, tagGroup);
        auto row = New<plit>(New<Song>(true));
        auto view = New<plitlivie>(tagGroup);
        if (!GroupPlaylistViewDict->HasKey(tagGroup))
            GroupPlaylistViewDict->SetValue(tagGroup, view);
        row->PlaylistLink = view;
        row->SetTitle(key);
        group->AddItem(row, false, false);
    }
    tagGroup->AddItem(entry, false, false);
}

void SortGroupPlaylist(const Ref<Groupplitli>& group) { group->SortGroupPlaylist(); }

void AddAllContainedSongs(QList<Ref<plit>>& result, const Ref<plit>& entry, bool copies)
{
    QList<Ref<plit>> taken;
    // Only one level of children is opened: a child that has children of its own but no link is
    // appended as it is.
    if (entry->Item && !entry->Item->isEmpty())
        taken = *entry->Item;
    else
        taken = {entry};
    for (const Ref<plit>& row : taken) {
        if (row->PlaylistLink)
            AddAllContainedSongs(result, row->PlaylistLink->playlist, copies);
        else if (copies)
            result.append(New<plit>(row->oso, row->ColorIndex));
        else
            result.append(row);
    }
}

void AddAllContainedSongs(QList<Ref<plit>>& result, const Ref<plitli>& playlist, bool copies)
{
    // The rows handed out are the level's own.
    if (auto* level = dynamic_cast<Groupplitli*>(playlist.get()))
        level->OwnEntries();
    // Ubound is the last index, not the count; it is negative for an empty playlist, which
    // therefore appends nothing.
    const std::int64_t last = playlist->Ubound();
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<plit> row = playlist->Item(i);
        // The recursion ends only because links lead downwards; a link back to a playlist being
        // expanded would never finish.
        if (row->PlaylistLink)
            AddAllContainedSongs(result, row->PlaylistLink->playlist, copies);
        else
            result.append(row);
    }
}

} // namespace LibFunctions
