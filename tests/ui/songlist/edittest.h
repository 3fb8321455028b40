// Shared pieces of the song list editing tests: a list whose owner keeps a
// number of rows locked and writes down the events it gets, and a fixture
// with a library, an editable playlist shown in the list, and helpers that
// read the rows and the selection back as titles.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "tests/platform/qstring_printer.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>
#include <vector>

namespace edittest {

inline platform::Ref<plit> entry(const QString& title, std::int64_t action = 0)
{
    auto song = platform::New<Song>();
    song->titlevalue = title;
    song->Action = action;
    song->path1 = QStringLiteral("/music/") + title + QStringLiteral(".mp3");
    static std::int64_t ids = 1000;
    song->LibraryUniqueID = ++ids;
    return platform::New<plit>(song);
}

inline QStringList titles(const QList<platform::Ref<plit>>& entries)
{
    QStringList out;
    for (const platform::Ref<plit>& e : entries)
        out.append(e && e->oso ? e->oso->titlevalue : QStringLiteral("-"));
    return out;
}

// The titles of the rows of a list, in row order ("-" for a row without a
// song).
inline QStringList rowsOf(const songListsc& on)
{
    QStringList out;
    for (std::int64_t row = 0; row < std::int64_t(on.VisibleItem.size()); ++row) {
        const platform::Ref<plit> e = on.plit(row);
        out.append(e && e->oso ? e->oso->titlevalue : QStringLiteral("-"));
    }
    return out;
}

// The titles of the selected entries of a list, in row order.
inline QStringList selectedOf(const songListsc& on)
{
    QStringList out;
    for (std::int64_t row = 0; row < std::int64_t(on.VisibleItem.size()); ++row)
        if (on.Current->Selected.contains(on.VisibleItem[std::size_t(row)]))
            out.append(on.plit(row)->oso->titlevalue);
    return out;
}

// The mark of each row's song, in row order.
inline std::vector<std::int64_t> marksOf(const songListsc& on)
{
    std::vector<std::int64_t> out;
    for (std::int64_t row = 0; row < std::int64_t(on.VisibleItem.size()); ++row)
        out.push_back(on.plit(row)->oso->markedas);
    return out;
}

// Selects the rows the way a user's clicks do: the first one current, the
// list's selection count following.
inline void pick(songListsc& on, const std::vector<std::int64_t>& rowsToPick)
{
    on.UnSelectAll();
    for (const std::int64_t row : rowsToPick)
        on.Selected(row, true, true);
}

// A song list whose owner keeps the first `locked` rows in place.
class EditList : public songListsc {
public:
    std::int64_t LockedRow() const override { return locked; }
    void PlaylistChanged() override { ++changes; }
    void topRowChanged() override { ++topChanges; }
    void UpdateStatusbarEv(const QString& text) override { status.append(text); }
    void SpecialTrackInserted(std::int64_t kind) override { kinds.push_back(kind); }
    void confirmremovefromlibrary() override { ++confirms; }

    std::int64_t locked = 0;
    int changes = 0;
    int topChanges = 0;
    int confirms = 0;
    QStringList status;
    std::vector<std::int64_t> kinds;
};

class EditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        playlist = Module2::NewEditPlaylist();
        playlist->Name(QStringLiteral("Rock"));
        list = platform::New<EditList>();
        list->Construct();
    }
    void TearDown() override
    {
        tabmodule::libraries().clear();
        Globals::Prefs = nullptr;
    }

    // The playlist holds entries of these titles (and kinds) and the list
    // shows it.
    void show(const QStringList& names, const std::vector<std::int64_t>& kinds = {})
    {
        playlist->itemvalue.clear();
        for (qsizetype i = 0; i < names.size(); ++i)
            playlist->itemvalue.append(entry(names[i], std::size_t(i) < kinds.size() ? kinds[std::size_t(i)] : 0));
        list->LoadPlaylist(platform::New<plitlivie>(playlist), -1);
    }
    // The titles of the rows, in row order.
    QStringList rows() const { return rowsOf(*list); }
    // The titles of the selected entries, in row order.
    QStringList selected() const { return selectedOf(*list); }
    void select(const std::vector<std::int64_t>& rowsToSelect)
    {
        list->ClearSelection();
        for (const std::int64_t row : rowsToSelect)
            list->Current->Selected.insert(list->VisibleItem[std::size_t(row)], true);
    }

    platform::Ref<plitli> playlist;
    platform::Ref<EditList> list;
};

} // namespace edittest
