// A main playlist for tests of the automatic modes: a song list showing a
// fresh playlist of the entries, its rows loaded, to stand in
// mawra::sublist; and the titles of its rows, top to bottom.
#pragma once

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <QStringList>

#include <vector>

namespace guitest {

inline platform::Ref<songListsc> mainPlaylistOf(const std::vector<platform::Ref<plit>>& entries)
{
    auto list = platform::New<songListsc>();
    list->Construct();
    auto playlist = platform::New<plitli>();
    for (const platform::Ref<plit>& entry : entries)
        playlist->Insert(playlist->Ubound() + 1, entry);
    list->Current = platform::New<plitlivie>(playlist);
    list->Load(0);
    return list;
}

inline QStringList rowTitles(const platform::Ref<songListsc>& list)
{
    QStringList titles;
    for (std::int64_t row = 0; row < list->ListCount(); ++row)
        titles.push_back(list->plit(row)->Title(0));
    return titles;
}

} // namespace guitest
