// The library track list after it loaded a view: the drawer list, the
// library tabs, the remembered prelisten entry, the playlist source list,
// the search field and the columns follow; and the choice of a view that
// belongs in the drawer list instead.
#include "ui/lists/songlistsc.h"

#include "base/common/module1.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "model/library/libfunctions.h"
#include "ui/library/librarycontainer.h"
#include "base/values/tabclass.h"
#include "model/library/topfolders.h"
#include "ui/lists/columnsc.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "model/lists/plitlivie.h"
#include "model/lists/plitliviecompare.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::Ref;

namespace {

// Compares the playlists by identity, so two different views of one playlist match.
bool showSamePlaylist(const Ref<songListsc>& a, const Ref<songListsc>& b)
{
    return a && b && a->Current && b->Current && a->Current->playlist == b->Current->playlist;
}

} // namespace

// After the drawer list and the tabs have followed, brings back the playlist's remembered
// prelisten entry and position. This happens on a change of playlist, not on each load: a search
// within the same playlist must not replace what the prelisten player holds.
void tlistsc::loaded()
{
    const Ref<songListsc> self = platform::Self(this);
    if (showSamePlaylist(mawra::drawerlist, self))
        mawra::drawerlist->Load(-1);
    mawra::libraryarea->LibraryTabs->CurTab(Current);

    const Ref<plitli> playlist = Current ? Current->playlist : nullptr;
    if (!playlist || playlist->prel == -1 || lastplaylistid == playlist->UniqueID)
        return;
    // Noted before the setting is read, so switching the setting on takes effect at the next
    // change of playlist. Playlists without a remembered entry (prel -1) return earlier and are
    // not noted.
    lastplaylistid = playlist->UniqueID;
    if (Globals::Prefs->Int(QStringLiteral("prel remem"), 0) != 1)
        return;
    const Ref<ppla>& player = panelhost::Host().PreviewPlayer();
    // Read before the load below, which can change the player's state.
    const bool wasPlaying = player && player->IsPlaying();
    const Ref<::plit> entry = plit(playlist->prel);
    if (entry && entry->searchLink == 1)
        return;
    // The very same entry is already loaded, so its present position is kept rather than set back
    // to the remembered one.
    if (entry && player && player->TheItem == entry)
        return;
    panelhost::Host().LoadTrackPreview(entry, false);
    if (panelhost::Host().PreviewPlayer())
        panelhost::Host().PreviewPlayer()->Position(!wasPlaying, false, 0, playlist->prelpos);
    mawra::LastPreviewWasSubValue = false;
}

// Brings the source list, search field and columns in line with the view. IgnoreChange and
// DontDoSearch are held meanwhile, so that these settings from code are not taken for the user's
// input. Both must be released at the end: an early return in between would leave them set.
void tlistsc::SetPlaylistlistn()
{
    PanelHost& host = panelhost::Host();
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    if (host.HasMainWindow())
        host.DontDoSearch(true);
    if (sources) {
        sources->IgnoreChange = true;
        sources->Setlistn(Current, 1);
    }

    const Ref<searchfieldsc>& field = mawra::searchfieldp;
    // The field is rewritten only while downv and SearchTicks are both 0. SearchTicks is cleared
    // further down, after this test has read it.
    if (field && field->downv == 0 && mawra::SearchTicks == 0 && Current) {
        // Keeps the selection start by its distance from the end of the text. With 6 characters
        // and the start at 4 the tail is 2; a new text of 4 characters is then selected from 2 to
        // its end. A text shorter than the tail is selected whole.
        const std::int64_t tail = std::int64_t(field->Text().size()) - field->SelStart();
        field->Text(0, Current->SearchStringvalue);
        const std::int64_t keep = std::min<std::int64_t>(tail, field->Text().size());
        if (field->autocompp < 2) {
            field->SelStart(false, std::int64_t(field->Text().size()) - keep);
            field->SelLength(false, keep);
        }
    }

    // IgnoreChange is lifted just for SameLibasPlaylist and set again for the column update.
    if (sources)
        sources->IgnoreChange = false;
    if (Current)
        tabmodule::SameLibasPlaylist(Current->playlist);
    if (sources)
        sources->IgnoreChange = true;
    mawra::SearchTicks = 0;

    UpdateColumns(Globals::ctab->tlistColumns(Current), 1);
    if (mawra::libraryarea && mawra::libraryarea->ListHeading)
        mawra::libraryarea->ListHeading->Draw(nullptr, false, false);

    if (sources)
        sources->IgnoreChange = false;
    if (host.HasMainWindow())
        host.DontDoSearch(false);
}

void tlistsc::FileBrowserupd() { panelhost::Host().Updatelocations(); }

// Answers true once the drawer list has taken the view, and false when the view is not one for the
// drawer. The tests come before the load, so a false answer has changed nothing.
bool tlistsc::CheckDrawerListe(const Ref<plitlivie>& view)
{
    const Ref<plitli> playlist = view ? view->playlist : nullptr;
    const Ref<songListsc>& drawer = mawra::drawerlist;
    if (!playlist || !drawer || !Globals::ctab->ShowDrawerList())
        return false;
    if (!LibFunctions::notinitems_noteditableplaylistoruserfolder(playlist))
        return false;
    if (!Module2::IsEditablePlaylist(playlist) || playlist->IsFolder)
        return false;
    // With sourcesdualselectformain set, the drawer takes only a view that it already shows.
    if (mawra::sourcesdualselectformain && !Module1::playlistcomp(drawer->Current, view))
        return false;
    // A view already shown in the library list itself is not sent to the drawer.
    if (Module1::playlistcomp(Current, view))
        return false;
    drawer->LoadPlaylist(view, -1);
    if (const Ref<SourceListbox>& sources = mawra::playlistmenuc)
        sources->listn(true, 0);
    return true;
}

void tlistsc::LoadArtworkBrowser()
{
    // The library panel's strip takes the last phase's entries (past the
    // search and the column browsers, before the album filter) while the
    // tab shows it; the free-standing panel's view takes them too while it
    // is shown.
    if (!Current)
        return;
    // Without this phase the positions stay empty, and the views below are still loaded, with no
    // entries.
    const Ref<ItemContainer>& phase = PhaseItems[4];
    const std::vector<std::int64_t> positions = phase ? phase->Item : std::vector<std::int64_t>{};
    const Ref<LibraryContainer>& library = mawra::libraryarea;
    if (Globals::ctab && Globals::ctab->ShowArtworkBrowser() && library && library->ArtworkBrowser)
        library->ArtworkBrowser->LoadItems(Current->playlist, positions);
    const Ref<artworkbrowserdev>& panel = ArtworkModule::artworkbrowserdevp;
    if (panel && panel->view && panel->view->s_Visibleget())
        panel->view->LoadItems(Current->playlist, positions);
}
