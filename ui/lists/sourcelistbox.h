// The source list of the sources panel: the current library with its special
// views, the iPods, the play log with its sessions, the file browser, the
// duplicates list, the temporary playlist, the iTunes folders and playlists
// and the current library's own playlists and folders. Choosing a row shows
// that row's view through the Load event.
//
// Every row has a view (CellTag and plits, the same object), its playlist's
// name at the time it was added (Cell) and a picture record (MyRowPocture:
// depth, folder flag, icon, selection flag). Nothing of the rows is stored:
// LoadList rebuilds them from the current library, the settings and the
// top-folder controller, and restores the selection and the scroll position.
// Whether a folder row is open lives in its playlist's IsOpen flag.
//
// The operations are split by concern in ui/lists/sources/: loading
// (sourcelistload.cpp), selection and the lookups (sourcelistselect.cpp),
// painting, row geometry, icons, blinking and artwork (sourcelistdraw.cpp),
// clicks, keys, focus and mouse movement (sourcelistinput.cpp), drags and
// drops (sourcelistdrag.cpp), playlist and folder editing and the parent
// check (sourcelistedit.cpp), and the rows of iPods, iTunes and own folders
// (sourcelistsources.cpp).
//
// The events raised to the owner (the main window's subclass) are virtual
// operations that do nothing or answer false. Names plister already uses
// for its own events, or that an operation of this list carries, take a
// trailing "e" (CellClicke, DeletePlayliste, DoubleClicke).
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/plister.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>

class iTunesPlaylistClass;
class plitli;
class plitlivie;
class Pocture;

// The picture record of one source-list row.
class PaddedPocture : public platform::Object {
public:
    std::int64_t Depth = 0;
    bool Folder = false;
    platform::Ref<Pocture> Pic;
    // The row's selection flag, kept by the selection callbacks.
    bool Selected = false;
};

class SourceListbox : public plister {
public:
    SourceListbox();
    ~SourceListbox() override;

    // ---- Handlers of plister's events ----------------------------------
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool pastEnd, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) override;
    bool CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y, std::int64_t listX,
                   std::int64_t listY) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t w,
                       std::int64_t h, std::int64_t columnWidth) override;
    void Change() override;
    void DoubleClick(std::int64_t y, std::int64_t x) override;
    void DrawOver(const platform::Ref<GrophicsCustom>& g) override;
    bool GetRowSelection(std::int64_t row) override;
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    void Scrolled() override;
    // plister's own handlers, extended by the source list.
    void Event_GotFocus() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_LostFocus() override;
    void Event_MouseMove(std::int64_t x, std::int64_t y) override;
    void Event_Open() override;

    // ---- Rows and loading (sourcelistload.cpp) -------------------------
    // Adds one row at the end: picture record, name, view twice, then the
    // base's row without drawing. The view must have a playlist.
    void AddRow(const platform::Ref<plitlivie>& view, const platform::Ref<Pocture>& picture, std::int64_t depth,
                bool folder);
    // A row can only be added with its view: the base's one-argument form
    // does nothing here.
    void AddRow(bool redraw);
    // Empties Cell, CellTag and MyRowPocture (not plits), then the base's rows.
    void DeleteAllRows(bool redraw);
    // Rebuilds all rows; row -1 selects the previously current view again.
    // A row outside the new rows falls back like -1.
    void LoadList(std::int64_t row, bool noRedraw);

    // ---- Selection and lookups (sourcelistselect.cpp) ------------------
    // Selects the row of the view's playlist, or hands a drawer view to the
    // owner (mode 1: never). False on every path.
    bool Setlistn(const platform::Ref<plitlivie>& view, std::int64_t mode);
    void selectpreviouslyopen(std::int64_t index);
    void setcommon(std::int64_t slot);
    void Selectcommon(std::int64_t slot);
    // With no row selected, takes the row whose view the library list shows.
    void Reapply_listindex();
    platform::Ref<plitlivie> SelectedPlaylist();
    platform::Ref<plitlivie> PlaylistByIndex(std::int64_t row) const;
    // The first row showing the playlist; 0 when none does.
    std::int64_t listnPlaylist(const platform::Ref<plitli>& playlist) const;

    // ---- Drawing (sourcelistdraw.cpp) ----------------------------------
    // The row-height setting over 18.
    double Iconscaling() const;
    std::int64_t GetRowHeight() const;
    // A new masked picture tinted to the list text colour.
    platform::Ref<Pocture> CreateIcon(const platform::Ref<Pocture>& picture);
    // Stores the row's picture record; a negative row changes nothing.
    void SpecialRowPocture(std::int64_t row, std::int64_t depth, bool folder, const platform::Ref<Pocture>& picture);
    void BlinkRow(std::int64_t row);
    void Artwork(const platform::Ref<Pocture>& picture);
    bool ArtworkHidden() const;
    void ArtworkHidden(bool hide);

    // ---- Input (sourcelistinput.cpp) -----------------------------------
    // True when a double click at that point must not start renaming.
    bool Testcellclick(std::int64_t x, std::int64_t y);

    // ---- Drag and drop (sourcelistdrag.cpp) ----------------------------
    // A row drag carries its playlist's entries (a folder's: those of every
    // playlist inside it); the library row and disk folders are not dragged.
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override;
    // Marks the row a drop would go to.
    void DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(const platform::Ref<InternalDragItem>& item) override;
    // At the row of the last DragOver: files onto the library row are
    // imported, a playlist dragged from this list moves into a folder or
    // back to the top level, entries onto an accepting playlist are
    // appended as copies and the row flashes.
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    // The row under a position of the list, counting the rows scrolled away.
    std::int64_t DragRowAt(std::int64_t y) const;

    // ---- Editing (sourcelistedit.cpp) ----------------------------------
    void DeletePlaylist();
    void DuplicatePlaylist();
    void RenamePlaylist();
    void Copyplaylist();
    void pasteplaylist();
    void MovetoRoot();
    void RebuildFolders();
    // Whether the row's playlist lies inside the selected folder.
    bool OpenFolderRow(std::int64_t row);
    void ValidatePlaylistParents(bool removeUnreachable);
    void ValidatePlaylistParentsStep(const platform::Ref<plitli>& folder, std::int64_t level);

    // ---- Rows of other sources (sourcelistsources.cpp) -----------------
    void LoadiPods();
    void LoadiTunesBase();
    void LoadiTunesFolder(const platform::Ref<iTunesPlaylistClass>& folder, std::int64_t depth);
    void LoadZembrioFolder(const platform::Ref<plitli>& folder, std::int64_t depth);

    // ---- Events raised to the owner ------------------------------------
    // y is measured from the top of the list's visible area.
    virtual bool CellClicke(std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return false; }
    virtual void DeletePlayliste(const platform::Ref<plitlivie>&) {}
    virtual void DoubleClicke() {}
    virtual void DroppedObject() {}
    virtual void Duplicate(const platform::Ref<plitlivie>&) {}
    virtual void ImportFiles() {}
    virtual bool keydown(const QString&) { return false; }
    // Shows the view in the library list or the drawer list.
    virtual void Load(const platform::Ref<plitlivie>&) {}
    virtual void Mousedownevent() {}
    virtual void Open() {}
    virtual bool OpenInDrawer(const platform::Ref<plitlivie>&) { return false; }
    virtual bool OpenIntlist(const platform::Ref<plitlivie>&) { return false; }
    virtual void Rename(const platform::Ref<plitlivie>&, std::int64_t) {}
    // plister's GotFocus and LostFocus are the owner's focus events.

    // ---- Properties ----------------------------------------------------
    double ArtworkHiddenValue = 1.0;
    double ArtworkTransparency = 0.0;
    platform::Ref<Pocture> ArtworkValue;
    std::int64_t BlinkCount = 0;
    bool BlinkInProgress = false;
    // The row that blinks, -1 none.
    std::int64_t BlinkRowValue = -1;
    QList<QString> Cell;
    std::int64_t cellclickrow = 0;
    QList<platform::Ref<plitlivie>> CellTag;
    std::array<platform::Ref<plitlivie>, 10> commonplist;
    platform::Ref<plitli> EditItem;
    bool FieldHasFocus = false;
    // The source list's own focus flag and click fields, apart from the
    // base's fields of the same names.
    bool HasFocus = false;
    bool IgnoreChange = false;
    std::int64_t LastClick = 0;
    std::int64_t LastClickX = 0;
    std::int64_t LastClickY = 0;
    QString lastdragname;
    std::int64_t lastdraguniqueid = 0;
    double lasthiddenvalue = 0.0;
    std::int64_t LastMouseMovementTicks = 0;
    std::int64_t lasty = 0;
    std::int64_t mousex = 0;
    std::int64_t mousey = 0;
    QList<platform::Ref<PaddedPocture>> MyRowPocture;
    std::int64_t myx = 0;
    std::int64_t myy = 0;
    // Working arrays of the parent check, indexed by playlist index.
    QList<bool> playlistfound;
    QList<std::int64_t> playlistfounddeep;
    QList<platform::Ref<plitlivie>> plits;
    // The history: 0 the view shown last, 1 the one before, 2 the oldest.
    std::array<platform::Ref<plitlivie>, 3> selectpreviouslyopenp;
    platform::Ref<plitli> lastselectedplaylist;
    platform::Ref<plitli> copiedplitli;
    // Reloads so far; the callers' tests wait on it until the rows show.
    std::int64_t loads = 0;

    // ---- Editing: the clicked playlist and the parent check's visits ---
    // The playlist of the row at cellclickrow when it was clicked; the
    // click handling sets both. Delete acts only while that row still
    // shows this playlist.
    platform::WeakRef<plitli> cellclickplaylist;
    // The folders the parent check entered during its current pass.
    QSet<const plitli*> validateEntered;
    // The folders the current folder listing entered.
    QSet<const plitli*> loaderEntered;

    // ---- Keys and mouse movement (sourcelistinput.cpp) -----------------
    // The base's key event for every key but the up and down arrows, after
    // its type-ahead: the left and right arrows close and open the selected
    // folder, other keys go on to keydown.
    bool KeyDown(const QString& key) override;
    // Mouse movement, and the base's mouse down with the click position.
    void MouseMove(std::int64_t x, std::int64_t y) override;
    // Fades the artwork out while rows can lie under it.
    void hideArtworkOverRows();
};

namespace mawra {

// The sources panel's playlist source list, while the main window exists.
inline platform::Ref<SourceListbox> playlistmenuc;

} // namespace mawra
