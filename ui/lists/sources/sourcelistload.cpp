// The source list's rows and their loading: one fixed order rebuilt from the
// current library, the settings and the top-folder controller each time.
#include "ui/lists/sourcelistbox.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/plitli.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/logmodule.h"
#include "model/library/playlistsorting.h"
#include "ui/library/panels/playlistviews.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/registry/mawra.h"

using platform::Ref;

SourceListbox::SourceListbox() = default;

SourceListbox::~SourceListbox() = default;

// Keeps Cell, CellTag, MyRowPocture and plits in step, one entry per row in the same order. The
// view must have a playlist, as its name is read at once.
void SourceListbox::AddRow(const Ref<plitlivie>& view, const Ref<Pocture>& picture, std::int64_t depth, bool folder)
{
    // ListCount() is the index the new row will get, so it has to be read before plister::AddRow
    // adds the row.
    SpecialRowPocture(ListCount(), depth, folder, picture);
    Cell.append(view->playlist->Name());
    CellTag.append(view);
    plits.append(view);
    plister::AddRow(false);
}

// Adding a row without a view does nothing, because it would put the row lists out of step. The
// other AddRow names plister's version explicitly and so gets past this override.
void SourceListbox::AddRow(bool) {}

// Clears the lists the painting and clicks index by row together with the base rows. plits is not
// among them; LoadList empties it separately.
void SourceListbox::DeleteAllRows(bool redraw)
{
    Cell.clear();
    CellTag.clear();
    MyRowPocture.clear();
    plister::DeleteAllRows(redraw);
}

namespace {

bool iTunesShown() { return Globals::ShowiTunesPlaylists() && Globals::useituneslibrary; }

bool severalLibrariesWithITunes()
{
    return tabmodule::curlibp()->tmode == 1 && Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) == 1;
}

} // namespace

// Rebuilds every row. A row number within the new rows selects that row; any other value, usually
// -1, restores the view that was selected before along with the scroll position. With noRedraw the
// caller does the drawing.
void SourceListbox::LoadList(std::int64_t row, bool noRedraw)
{
    // While the end of a load restores the selection, a further load would replace the rows being
    // searched, so it is dropped.
    if (IgnoreChange)
        return;
    ++loads;
    // Must run before the rows are built: a playlist whose parent cannot be reached is moved to
    // the top level here, and otherwise would get no row. Sorting follows before any playlist
    // index is used below.
    ValidatePlaylistParents(false);
    Globals::SortPlaylists();

    // Scroll position and selected view are saved before the rows are deleted. The view is kept
    // rather than its row number, since opening or closing a folder shifts the rows below it.
    const std::int64_t scroll = ScrollPosition();
    Ref<plitlivie> previous;
    const std::int64_t current = listn();
    if (current >= 0 && current < CellTag.size())
        previous = CellTag[current];

    Selcount(0);
    Lastselected(-1);
    firstselected(-1);
    DeleteAllRows(false);
    plits.clear();

    // The library and, while it is open, its special views.
    AddRow(tabmodule::libraryPlaylistView(), Globals::libraryicon, 0, true);
    if (tabmodule::libraryPlaylist()->IsOpen) {
        if (prefmo::liboption[1] == 1) {
            AddRow(PlaylistViews::GroupPlaylistArtistview, Globals::libraryicon, 1, false);
            AddRow(PlaylistViews::GroupPlaylistAlbumview, Globals::libraryicon, 1, false);
            AddRow(PlaylistViews::GroupPlaylistGenreview, Globals::libraryicon, 1, false);
        }
        if (prefmo::liboption[2] == 1)
            AddRow(PlaylistViews::GroupPlaylistFolderStructureForViewView(), Globals::libraryicon, 1, false);
        AddRow(tabmodule::SearchesPlaylistView(), Globals::libraryicon, 1, false);
        AddRow(PlaylistViews::LastImportPlaylistView, Globals::libraryicon, 1, false);
    }

    LoadiPods();

    // The play log, its sessions newest first.
    AddRow(PlaylistViews::GetPlaylistView(Globals::RecentlyPlayed), Globals::playlogicon, 0, true);
    if (Globals::RecentlyPlayed->IsOpen)
        for (qsizetype i = LogModule::SessionLog.size() - 1; i >= 0; --i)
            AddRow(PlaylistViews::GetPlaylistView(LogModule::SessionLog[i]), Globals::playlogicon, 1, false);

    Globals::filebrowserlist->Name(QStringLiteral("File Browser"));
    AddRow(Globals::filebrowserlistview, CreateIcon(imageModul::giff(QStringLiteral("dfilebrowsericon"))), 0, false);
    // Ubound is the last index, so this row appears only when the temporary list holds at least
    // one entry.
    if (prefmo::duplTempList && prefmo::duplTempList->Ubound() >= 0)
        AddRow(prefmo::duplTempListView, CreateIcon(imageModul::giff(QStringLiteral("dfilebrowsericon"))), 0, false);
    Globals::DrawerListTemp->Name(QStringLiteral("Temp Playlist"));
    AddRow(Globals::DrawerListTempView, CreateIcon(imageModul::giff(QStringLiteral("dtempplaylisticon"))), 0, false);

    if (iTunesShown() || severalLibrariesWithITunes())
        LoadiTunesBase();

    // The current library's own playlists and folders of the current top
    // folder; with the iTunes playlists shown, "All Playlists" lists none.
    const Ref<sourcesext>& topFolders = mawra::sourcesextp;
    if (!(iTunesShown() && (topFolders->currenttopfolder < 1 || !topFolders->Currenttopfolderp()))) {
        // Works on a list of playlist indexes, so a recent-first order can be shown while each
        // index still names its playlist in the library.
        auto order = platform::New<reorderedlist>();
        for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i)
            order->ival.append(i);
        if (topFolders->listrecentfirst)
            topFolders->listrecentfirst_apply(order);
        const bool flat = topFolders->nofolders_fulllist();
        for (const std::int64_t i : order->ival) {
            const Ref<plitli> p = tabmodule::playlist(i);
            if (!topFolders->listplaylist(p))
                continue;
            // The flat list leaves out folders and takes playlists from any depth. Otherwise only
            // top-level entries pass, and nested ones get their rows through LoadZembrioFolder
            // when their folder is open.
            if (flat ? p->IsFolder : p->ParentFolderID != 0)
                continue;
            if (p->IsFolder) {
                AddRow(PlaylistViews::PlaylistView(i), Globals::iTunesFolderIcon, 0, true);
                if (p->IsOpen)
                    LoadZembrioFolder(p, 1);
            } else {
                AddRow(PlaylistViews::PlaylistView(i), Globals::playlisticon, 0, false);
            }
        }
    }

    // A row outside the new rows (beyond them or below -1) falls back to the
    // view that was current, as -1 does.
    if (row >= 0 && row < ListCount()) {
        // This path returns before the scroll position is restored and leaves IgnoreChange false,
        // so a Change raised by the selection still shows the row's view.
        listn(false, row);
        if (!noRedraw)
            Draw(-1);
        return;
    }
    // The restore's own selection change must not show the view again; the
    // flag is cleared even when an owner's answer fails.
    IgnoreChange = true;
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{IgnoreChange};
    if (ListCount() > 0 && previous) {
        // If the previous view has no row any more, for instance because its folder was closed,
        // nothing is selected here.
        for (qsizetype r = 0; r < CellTag.size(); ++r) {
            if (CellTag[r] == previous) {
                listn(false, r);
                break;
            }
        }
    }
    // Needs the finished rows, and fills in a first selected row only if the loop above left none.
    Reapply_listindex();
    ScrollPosition(false, scroll);
    if (!noRedraw)
        Draw(-1);
}
