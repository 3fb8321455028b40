// The current library's playlists and folders kept in order of their
// names: letter case aside, the folder tree untouched, each view slot
// moving with its playlist.
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "platform/exceptions.h"
#include "tests/platform/qstring_printer.h"
#include "model/library/playlistsorting.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::New;
using platform::Ref;

namespace {

// Checks that both sort entry points order the current library's playlists by name without regard
// to case, keeping folder links and view slots right. A fresh preferences object and a single
// empty library are set up for each test and dropped again afterwards. The tests fill that library
// through a helper that appends a playlist and its view together, so slot i of both lists belongs
// to the same playlist before a sort and must still do so after it.
class PlaylistSorting : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
    }
    void TearDown() override
    {
        tabmodule::libraries().clear();
        Globals::Prefs = nullptr;
    }

    Ref<plitli> add(const QString& name)
    {
        const Ref<plitli> playlist = Module2::NewEditPlaylist();
        playlist->Name(name);
        tabmodule::curlibp()->playlist.append(playlist);
        tabmodule::curlibp()->playlistviewvalue.append(New<plitlivie>(playlist));
        return playlist;
    }
    static QStringList names()
    {
        QStringList out;
        for (const Ref<plitli>& p : tabmodule::curlibp()->playlist)
            out.append(p->Name());
        return out;
    }
};

TEST_F(PlaylistSorting, PlaylistsAndFoldersGoInOrderOfTheirNames)
{
    // Both functions must give the same result, so the lists are emptied and filled anew for each;
    // otherwise the second would start from sorted input.
    for (void (*sort)() : {&Globals::SortPlaylists, &Globals::SortZembrioPlaylists}) {
        tabmodule::curlibp()->playlist.clear();
        tabmodule::curlibp()->playlistviewvalue.clear();
        add(QStringLiteral("beta"));
        add(QStringLiteral("Alpha"));
        add(QStringLiteral("gamma"));
        const Ref<plitli> zeta = add(QStringLiteral("Zeta"));
        zeta->IsFolder = true;
        // Differs from "Alpha" only in case and is added after it, so a sort that is not stable
        // could swap the two.
        const Ref<plitli> inside = add(QStringLiteral("alpha"));
        inside->Parent = zeta;
        inside->ParentFolderID = 9;
        sort();
        EXPECT_EQ(names(), (QStringList{"Alpha", "alpha", "beta", "gamma", "Zeta"}))
            << "equal names keep their order";
        EXPECT_EQ(inside->Parent, zeta) << "the folder tree stays";
        EXPECT_EQ(inside->ParentFolderID, 9);
        const auto& views = tabmodule::curlibp()->playlistviewvalue;
        for (qsizetype i = 0; i < views.size(); ++i)
            EXPECT_EQ(views[i]->playlist, tabmodule::curlibp()->playlist[i]) << "view slot " << i;
    }

    // No playlists: nothing to do; no current library: the missing-object
    // failure.
    tabmodule::curlibp()->playlist.clear();
    Globals::SortPlaylists();
    Globals::SortZembrioPlaylists();
    EXPECT_TRUE(tabmodule::curlibp()->playlist.isEmpty());
    // The index still points at slot 0, which now holds a null library. This comes last because
    // the helpers above need a real one.
    tabmodule::libraries() = {nullptr};
    EXPECT_THROW(Globals::SortPlaylists(), platform::MissingObjectException);
}

} // namespace
