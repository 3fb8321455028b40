#include "ui/lists/views/specialplaylists.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/text.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"
#include "model/library/tabmodule.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <QSet>

using platform::Ref;

namespace Globals {

namespace {

// Below the playlist first, then its own entries. A playlist already
// gathered (a damaged parent id that leads back to it) is left out, so a
// folder that is its own parent, or a ring of folders, ends.
void gatherFolder(const Ref<plitli>& playlist, const Ref<plitli>& gathered, QSet<const plitli*>& visited)
{
    if (visited.contains(playlist.get()))
        return;
    visited.insert(playlist.get());
    const std::int64_t id = playlist->UniqueID;
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli>& inside = tabmodule::playlist(i);
        if (inside && inside->ParentFolderID == id)
            gatherFolder(inside, gathered, visited);
    }
    for (std::int64_t i = 0; i <= playlist->Ubound(); ++i)
        gathered->AddItem(playlist->Item(i), false, false);
}

} // namespace

QString PlaylistNoDuplicateName(const QString& name)
{
    QString candidate = name;
    for (std::int64_t n = 2; tabmodule::hasPlaylistNamed(candidate); ++n)
        candidate = name + QLatin1Char(' ') + QString::number(n);
    return candidate;
}

Ref<plitli> CreateNewZembrioPlaylist(const QString& name)
{
    const Ref<plitli> playlist = Module2::NewEditPlaylist();
    playlist->Name(PlaylistNoDuplicateName(name));
    return playlist;
}

bool NoManualFileAddingPlaylist(const Ref<plitli>& playlist) { return playlist && playlist->NoManualFileAdding; }

Ref<plitli> ViewFolderPlaylist(const Ref<plitli>& folder)
{
    auto gathered = platform::New<plitli>();
    gathered->AllowEdit = false;
    gathered->AllowDelete = false;
    gathered->AllowLive = false;
    gathered->Name(folder->Name());
    // The folder counts as gathered: its own entries are not added, and a
    // playlist below it that names it again is not followed.
    QSet<const plitli*> visited{folder.get()};
    const std::int64_t id = folder->UniqueID;
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli>& inside = tabmodule::playlist(i);
        if (inside && inside->ParentFolderID == id)
            gatherFolder(inside, gathered, visited);
    }
    return gathered;
}

void ViewFolderPlaylistProcessFolder(const Ref<plitli>& playlist, const Ref<plitli>& gathered)
{
    QSet<const plitli*> visited;
    gatherFolder(playlist, gathered, visited);
}

void saveAutoList()
{
    const Ref<songListsc>& list = mawra::sublist;
    if (!list || list->ListCount() == 0)
        return;
    auto window = namewinSkinLarge::instance();
    window->Construct(nullptr);
    window->NameField->Text(QStringLiteral("Untitled"));
    window->NameField->SelStart(true, 0);
    window->NameField->SelLength(true, 8);
    window->action = QStringLiteral("saveautolist");
    window->Show();
}

void NowPlayingSet(std::int64_t deck)
{
    NowPlaying = deck > 1 ? 1 : deck;
    otherdeck = 1 - NowPlaying;
    amo::SetSoundSystemNowPlaying();
    panelhost::Host().NowPlayingChanged();
}

Ref<Song> plitSong(const Ref<plit>& entry) { return entry ? entry->oso : nullptr; }

} // namespace Globals
