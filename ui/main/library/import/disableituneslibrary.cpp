#include "ui/main/library/import/disableituneslibrary.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "platform/dictionary.h"
#include "platform/thread.h"
#include "model/library/folderstructure.h"
#include "ui/library/panels/playlistviews.h"
#include "ui/library/sourcescontainer.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;

namespace Globals {

namespace {

// The groups of a grouping that is dropped let go of it, and their views
// leave the registry: their links to their parent and root would otherwise
// keep the whole grouping alive.
void letGo(const Ref<Groupplitli>& grouping)
{
    if (!grouping || !grouping->Dict)
        return;
    const Ref<platform::Dictionary>& views = LibFunctions::GroupPlaylistViewDict;
    for (const platform::Variant& value : grouping->Dict->Values()) {
        if (value.type() != platform::Variant::Type::Object)
            continue;
        const Ref<plitli> group = value.ObjectValue<plitli>();
        if (!group)
            continue;
        if (views && views->HasKey(group))
            views->Remove(group);
        group->Parent = nullptr;
        group->Root = nullptr;
    }
}

// A new empty grouping playlist of that name, shown by the view.
void freshGroup(Ref<Groupplitli>& group, const QString& name, const Ref<plitlivie>& view)
{
    letGo(group);
    group = Module2::NewGroupPlaylist();
    group->Name(name);
    if (view)
        view->playlist = group;
}

void reloadLibraryList()
{
    if (mawra::tlist)
        mawra::tlist->Load(-1);
}

} // namespace

void DisableiTunesLibrary()
{
    QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    bool removed = false;
    for (qsizetype i = 0; i < libraries.size();) {
        const Ref<plitLibrary> library = libraries[i];
        if (library->tmode != 1) {
            ++i;
        } else if (libraries.size() > 1) {
            // The library that moves into the freed place is looked at next.
            libraries.removeAt(i);
            tabmodule::curlibn(std::min<std::int64_t>(libraries.size() - 1, tabmodule::curlib));
            removed = true;
        } else {
            library->tmode = 0;
            library->library->Name(QStringLiteral("Library"));
            ++i;
        }
        platform::YieldToNextThread();
    }
    if (Globals::Prefs && Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) == 1 && mawra::sourcesarea)
        mawra::sourcesarea->RefreshLibs();

    if (!removed) {
        // The current library's library playlist takes the removed songs out
        // of that library's track dictionary as well.
        const qsizetype current = tabmodule::curlib;
        for (qsizetype l = 0; l < libraries.size(); ++l) {
            tabmodule::curlib = l;
            const Ref<plitli> library = tabmodule::libraryPlaylist();
            for (std::int64_t j = library->Ubound(); j >= 0; --j) {
                if (j <= library->Ubound() && library->Item(j)->iTunesID() != 0)
                    library->Remove(j);
                platform::YieldToNextThread();
            }
        }
        tabmodule::curlib = current;
    }
    reloadLibraryList();

    freshGroup(Globals::GroupPlaylistArtist, QStringLiteral("Artist"), PlaylistViews::GroupPlaylistArtistview);
    freshGroup(Globals::GroupPlaylistAlbum, QStringLiteral("Album"), PlaylistViews::GroupPlaylistAlbumview);
    freshGroup(Globals::GroupPlaylistGenre, QStringLiteral("Genre"), PlaylistViews::GroupPlaylistGenreview);
    LibFunctions::RebuildFolderStructure();
    if (Globals::itunesiddict)
        Globals::itunesiddict->Clear();

    reloadLibraryList();
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
}

} // namespace Globals
