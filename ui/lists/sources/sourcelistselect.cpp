// The source list's selection: a row change shows the row's view through
// Load once; selecting a row by its view, the history of the views shown
// last, the common slots and the lookups between rows and views.
#include "ui/lists/sourcelistbox.h"

#include "base/common/module1.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "model/lists/plitliviecompare.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <utility>

using platform::Ref;

// Handles a change of the selected row. LoadList sets IgnoreChange while it restores the
// selection, so a rebuild does not load the same view again.
void SourceListbox::Change()
{
    if (IgnoreChange)
        return;
    const std::int64_t r = listn();
    if (r < 0 || r >= CellTag.size())
        return;
    const Ref<plitlivie> view = CellTag[r];
    lastselectedplaylist = view ? view->playlist : nullptr;
    // The oldest entry decides: a view already there leaves the history.
    if (selectpreviouslyopenp[2] != view) {
        // Entries move up from the oldest end so that none is overwritten too early. With A, B, C
        // from newest to oldest, choosing D gives D, A, B, while choosing C changes nothing.
        selectpreviouslyopenp[2] = selectpreviouslyopenp[1];
        selectpreviouslyopenp[1] = selectpreviouslyopenp[0];
        selectpreviouslyopenp[0] = view;
    }
    // Comes last, so that lastselectedplaylist and the history already name the new view when the
    // owner loads it.
    Load(view);
}

// Selection marks live in the row records, so they go when the rows are rebuilt. A row without a
// record reads as unselected, and setting its mark has no effect.
bool SourceListbox::GetRowSelection(std::int64_t row)
{
    return row >= 0 && row < MyRowPocture.size() && MyRowPocture[row] && MyRowPocture[row]->Selected;
}

void SourceListbox::RowSelectionChanged(std::int64_t row, bool selected)
{
    if (row >= 0 && row < MyRowPocture.size() && MyRowPocture[row])
        MyRowPocture[row]->Selected = selected;
}

// Selects the row that shows the view's playlist, or loads the view directly when it belongs in
// the drawer. The rows are not rebuilt here, so a playlist without a row leaves the selection as
// it was. The result is false on every path and does not tell whether a row was found.
bool SourceListbox::Setlistn(const Ref<plitlivie>& view, std::int64_t mode)
{
    if (CellTag.isEmpty() || !view)
        return false;
    const Ref<plitli> p = view->playlist;
    if (p)
        p->makeparentopen();

    // A playlist that belongs in the drawer list is handed to the owner
    // rather than looked up among the rows.
    bool drawer = Module2::IsEditablePlaylist(p) && Globals::ctab && Globals::ctab->ShowDrawerList() && p
                  && !p->IsFolder && !OpenIntlist(view) && LibFunctions::notinitems_noteditableplaylistoruserfolder(p);
    // With dual selection on, the drawer route stays open only if the drawer list already shows
    // this view; any other view is looked up among the rows.
    if (mawra::sourcesdualselectformain) {
        const Ref<plitlivie> shown = mawra::drawerlist ? mawra::drawerlist->Current : nullptr;
        if (!Module1::playlistcomp(shown, view))
            drawer = false;
    }
    if (drawer) {
        // Mode 1 suppresses the load and the redraw for a drawer playlist; it makes no difference
        // to the row lookup below.
        if (mode != 1) {
            Load(view);
            Draw(-1);
        }
        return false;
    }
    for (qsizetype row = 0; row < CellTag.size(); ++row) {
        // Compares playlists, not views, so another view object of the same playlist still finds
        // its row. The first match wins.
        if (CellTag[row] && CellTag[row]->playlist == p) {
            listn(true, row);
            break;
        }
    }
    return false;
}

// Index 0 is the newest entry and 2 the oldest. An index out of range or an empty entry does
// nothing.
void SourceListbox::selectpreviouslyopen(std::int64_t index)
{
    if (index < 0 || index >= std::int64_t(selectpreviouslyopenp.size()))
        return;
    // A copy of the reference is held because selecting may run Change, which shifts the history
    // while this view is still in use.
    const Ref<plitlivie> view = selectpreviouslyopenp[std::size_t(index)];
    if (view)
        Setlistn(view, 0);
}

void SourceListbox::setcommon(std::int64_t slot)
{
    const std::int64_t r = listn();
    if (slot < 0 || slot >= std::int64_t(commonplist.size()) || r < 0 || r >= plits.size())
        return;
    const Ref<plitlivie> view = plits[r];
    commonplist[std::size_t(slot)] = view;
    // The mark is the slot number plus one, leaving 0 to mean no slot: slot 0 marks its playlist
    // with 1.
    if (view && view->playlist)
        view->playlist->cflag[0] = slot + 1;
}

// Clears the slot's mark throughout the libraries, switches to the library that holds the slot's
// playlist, then marks that playlist again and selects it. Clearing first leaves a single holder:
// for slot 2, the old mark 3 goes everywhere before one playlist receives it.
void SourceListbox::Selectcommon(std::int64_t slot)
{
    if (slot < 0 || slot >= std::int64_t(commonplist.size()))
        return;
    const std::int64_t mark = slot + 1;
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    for (const Ref<plitLibrary>& library : libraries)
        for (const Ref<plitli>& p : library->playlist)
            if (p && std::as_const(p->cflag)[0] == mark)
                p->cflag[0] = 0;

    const Ref<plitlivie> view = commonplist[std::size_t(slot)];
    const bool severalLibs = Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) == 1;
    for (qsizetype j = 0; j < libraries.size(); ++j) {
        // A copy, so swapping in the iTunes playlists below leaves the library's own list
        // untouched.
        QList<Ref<plitli>> candidates = libraries[j]->playlist;
        if (libraries[j]->tmode == 1 && severalLibs) {
            candidates.clear();
            for (const Ref<iTunesPlaylistClass>& p : Globals::iTunesPlaylist)
                candidates.append(p);
        }
        for (const Ref<plitli>& candidate : candidates) {
            // An empty slot matches no playlist: its marks are gone, and an
            // iTunes playlist's mark has no view to select.
            if (!candidate || !view || candidate != view->playlist)
                continue;
            if (j != tabmodule::curlib)
                tabmodule::curlibn(j);
            // Ends only the search within this library; the outer loop still goes on to the
            // remaining ones.
            break;
        }
    }
    if (!view)
        return;
    if (view->playlist) {
        view->playlist->makeparentopen();
        view->playlist->cflag[0] = mark;
    }
    Setlistn(view, 0);
}

// Finds the row open in the song list when no first row is set. There is no break, so the last
// matching row wins.
void SourceListbox::Reapply_listindex()
{
    if (firstselected() != -1)
        return;
    for (qsizetype row = 0; row < CellTag.size(); ++row)
        if (OpenIntlist(CellTag[row]))
            FirstSelectedv = row;
}

Ref<plitlivie> SourceListbox::SelectedPlaylist()
{
    const std::int64_t r = listn();
    if (r < 0 || r >= CellTag.size())
        return nullptr;
    return CellTag[r];
}

Ref<plitlivie> SourceListbox::PlaylistByIndex(std::int64_t row) const
{
    return row >= 0 && row < CellTag.size() ? CellTag[row] : nullptr;
}

// A playlist without a row gives 0, the same answer as the first row, so pasteplaylist would then
// select the library's row.
std::int64_t SourceListbox::listnPlaylist(const Ref<plitli>& playlist) const
{
    // The smaller count is used because the two can differ for a moment: AddRow appends to CellTag
    // before the base list gains its row.
    const qsizetype count = std::min<qsizetype>(ListCount(), CellTag.size());
    for (qsizetype row = 0; row < count; ++row)
        if (CellTag[row] && CellTag[row]->playlist == playlist)
            return row;
    return 0;
}
