// A song list that records the events a load raises, over playlists of
// songs whose browser tags are given as string-pool indexes, with a library
// and a current tab that shows the status bars.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/playlistkinds.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace loadtest {

using platform::New;
using platform::Ref;

// Pool indexes standing for tag texts: artists, albums, genres.
enum : std::uint32_t { ArtistA = 11, ArtistB = 12, AlbumX = 21, AlbumY = 22, AlbumZ = 23, GenreR = 31 };

// The order of the fields is the order in which the tests write their rows: {"1", 0, 0, 0, 60, 1,
// 5} is a title, no artist, no album, action 0, 60 seconds, 1 byte and artwork 5. Fields left out
// keep the defaults below.
struct Tags {
    QString title;
    std::uint32_t artist = 0;
    std::uint32_t album = 0;
    std::int64_t action = 0;
    double seconds = 60;
    std::int64_t bytes = 1000;
    std::int64_t artwork = 0;
};

// Writes the tags into slots 1, 2 and 3 of dictn, which the browsers read under the keys for
// artist, album and genre. The genre is the same for all songs, so a genre count equals the number
// of entries that reached that column.
inline Ref<plit> entry(const Tags& tags)
{
    auto song = New<Song>();
    song->titlevalue = tags.title;
    song->dictn[1] = tags.artist;
    song->dictn[2] = tags.album;
    song->dictn[3] = GenreR;
    song->Action = tags.action;
    song->timev = tags.seconds;
    song->filesizei = tags.bytes;
    song->artworkID = tags.artwork;
    return New<plit>(song);
}

// Appends one new entry with its own song per row, so a row's place in the braces is its position
// in the playlist, counted from 0.
inline Ref<plitli> playlistOf(std::initializer_list<Tags> rows)
{
    auto playlist = New<plitli>();
    playlist->Name(QStringLiteral("Rock"));
    playlist->AllowEdit = true;
    for (const Tags& t : rows)
        playlist->itemvalue.append(entry(t));
    return playlist;
}

// Returns a copy, so a result a test has stored is not altered by a later load.
inline std::vector<std::int64_t> items(const Ref<ItemContainer>& phase) { return phase->Item; }

// The keys of a dictionary of pool indexes, each with its value.
inline QStringList counted(const Ref<platform::Dictionary>& dict)
{
    // Builds texts such as "11:2" for pool index 11 counted twice. They follow the dictionary's
    // own key order, so comparing two results compares that order too.
    QStringList out;
    for (const platform::Variant& key : dict->Keys())
        out.append(QStringLiteral("%1:%2").arg(key.IntegerValue()).arg(dict->Value(key).IntegerValue()));
    return out;
}

// Browser choices and selected entries share this form: a key that is present is chosen, and one
// that is absent is not.
inline QHash<std::int64_t, bool> selection(std::initializer_list<std::int64_t> keys)
{
    QHash<std::int64_t, bool> chosen;
    for (const std::int64_t k : keys)
        chosen.insert(k, true);
    return chosen;
}

// The overrides replace the list's own handling with a note in events; none of them calls the base
// class, so a load runs without windows or browser columns to refresh.
class RecordingList : public songListsc {
public:
    bool CheckDrawerListe(const Ref<plitlivie>&) override
    {
        events.append(QStringLiteral("CheckDrawerListe"));
        // True tells the load that the view was shown elsewhere, and the load then ends without
        // changing this list.
        return takenElsewhere;
    }
    bool BrowserVisiblee() override { return browsersShown; }
    void FileBrowserupd() override { events.append(QStringLiteral("FileBrowserupd")); }
    void SetPlaylistlistn() override { events.append(QStringLiteral("SetPlaylistlistn")); }
    void SourceChanged() override { events.append(QStringLiteral("SourceChanged")); }
    void loaded() override
    {
        events.append(QStringLiteral("loaded"));
        // The mode has to be read here, while the load is still running; it is back at 0 by the
        // time Load(5) returns.
        modeAtLoad = loadmode;
    }
    void UpdateBrowsere(std::int64_t column) override { events.append(QStringLiteral("UpdateBrowsere %1").arg(column)); }
    void LoadArtworkBrowser() override { events.append(QStringLiteral("LoadArtworkBrowser")); }
    void topRowChanged() override { events.append(QStringLiteral("topRowChanged")); }

    QStringList events;
    bool takenElsewhere = false;
    // -9 is not a mode the tests load with, so it shows that loaded() has not run yet.
    std::int64_t modeAtLoad = -9;
    bool browsersShown = true;
};

class SongListLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Everything below is global and shared between tests, so each test begins with fresh
        // settings, a single empty library and a new tab.
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        dcst::Init();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        tab = New<TabClass>();
        tab->BrowserKey = {QStringLiteral("Artist"), QStringLiteral("Album"), QStringLiteral("Genre")};
        // Folder listings get the same columns unless a test sets others.
        tab->BrowserKeyfb = tab->BrowserKey;
        tab->ShowLibrarySub[6] = true;  // the status bar
        tab->ShowPlaylistSub[4] = true; // the automix list's status bar
        Globals::ctab = tab;
        // Comes last, so the list is constructed with the settings, the library and the current
        // tab already in place.
        list = New<RecordingList>();
        list->Construct();
    }
    void TearDown() override
    {
        Globals::ctab = nullptr;
        // Tests may register their list here, as the album filter test does. Without the reset
        // these globals would carry a finished test's objects into the next one.
        mawra::tlist = nullptr;
        mawra::sublist = nullptr;
        mawra::drawerlist = nullptr;
        tabmodule::libraries().clear();
    }

    // Shows the playlist in a fresh view; the events of the load only.
    Ref<plitlivie> show(const Ref<plitli>& playlist)
    {
        auto view = New<plitlivie>(playlist);
        // Cleared just before the load, so events from constructing the list or from earlier loads
        // are not mixed in. The view is returned so that a test can change its search or choices
        // and load again.
        list->events.clear();
        list->LoadPlaylist(view, -1);
        return view;
    }

    Ref<TabClass> tab;
    Ref<RecordingList> list;
};

} // namespace loadtest
