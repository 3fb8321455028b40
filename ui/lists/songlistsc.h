// The song list control: an owner-drawn list (plister) that shows one
// playlist view (plitlivie) at a time. It maps display rows to the entries
// of the view's playlist (VisibleItem), keeps the playable entries in row
// order (audioro), the selection as entry indexes in the view's Selected
// dictionary (so it survives sorting and searching), the status totals, the
// undo history, the loading phases and the links to the heading control, the
// column browsers, the picture list and an interface-event receiver.
//
// The operations are split by concern in ui/lists/songlist/: construction
// and the small links (songlistcore.cpp), selection, keys and scrolling
// (songlistselection.cpp), row display and navigation (songlistrowdisplay.cpp),
// painting (songlistpaint.cpp), clicks (songlistclicks.cpp), row editing
// (songlistedit.cpp), loading (songlistload.cpp), sorting (songlistsort.cpp),
// reordering (songlistreorder.cpp), marks and copies (songlistmarks.cpp),
// duplicates (songlistduplicates.cpp), folders and grouping
// (songlistfolders.cpp);
// the audio-row accessors stand in ui/lists/songlistrows.cpp and the undo
// history in ui/lists/songlistundo.cpp.
//
// The handlers of plister's events are the overrides of those events below
// (each passes on to its Event_ operation). The list's own events for its
// subclasses are virtual operations that do nothing or answer false; the
// ones whose name plister already uses for its own events carry a trailing
// "e" (CellClicke, Changee, DoubleClicke, DrawOvere).
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/lists/plister.h"
#include "ui/lists/songlist/browsertally.h"
#include "model/lists/plitlivie.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

class columnsc;
class filebrowserplitli;
class ItemContainer;
class iTunesPlaylistClass;
class piclistsc;
class plit;
class plitli;
class Pocture;
class sc;
class secondrearrange;
class secondrearrangesc;
class Song;
class tlistTimeAdd;
class ttransiResetList;
class UndoStateClass;
class zembrioartworkitem;
namespace platform {
class Dictionary;
}

class songListsc : public plister {
public:
    songListsc();
    ~songListsc() override;

    // ---- Handlers of plister's and plisterSuper's events ---------------
    // plister raises KeyDown and MouseMove after its own key and mouse
    // handling; these overrides are the list's handlers of them.
    bool KeyDown(const QString& key) override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void BeforeDraw() override { Event_BeforeDraw(); }
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool selected, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) override
    {
        return Event_CellBackgroundPaint(g, row, column, selected, x, y, w, h);
    }
    bool CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y, std::int64_t listX,
                   std::int64_t listY) override
    {
        return Event_CellClick(row, column, x, y, listX, listY);
    }
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t offset, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                       std::int64_t fullWidth, std::int64_t n) override
    {
        return Event_CellTextPaint(g, row, column, offset, x, y, w, h, fullWidth, n);
    }
    void Change() override { Event_Change(); }
    void Cut() override { Event_Cut(); }
    void DoubleClick(std::int64_t y, std::int64_t x) override { Event_DoubleClick(y, x); }
    void DragEnter(const platform::Ref<InternalDragItem>& item) override { Event_DragEnter(item); }
    void DragExit(const platform::Ref<InternalDragItem>& item) override { Event_DragExit(item); }
    void DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override
    {
        Event_DragOver(x, y, item);
    }
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override
    {
        return Event_DragRow(item, row);
    }
    void DrawFocusRing(const platform::Ref<GrophicsCustom>& g) override { Event_DrawFocusRing(g); }
    void DrawOver(const platform::Ref<GrophicsCustom>& g) override { Event_DrawOver(g); }
    void DropObject(const platform::Ref<InternalDragItem>& item) override { Event_DropObject(item); }
    void EditCopy() override { Event_EditCopy(); }
    void EditPaste() override { Event_EditPaste(); }
    void FilePrint() override { Event_FilePrint(); }
    void FileSaveSelectedPlaylisttoiTunes(std::int64_t n) override { Event_FileSaveSelectedPlaylisttoiTunes(n); }
    bool GetRowSelection(std::int64_t row) override { return Event_GetRowSelection(row); }
    void HScrolled() override { Event_HScrolled(); }
    void MouseEnter() override { Event_MouseEnter(); }
    void RemovedRow(std::int64_t row) override { Event_RemovedRow(row); }
    void RowSelectionChanged(std::int64_t row, bool selected) override { Event_RowSelectionChanged(row, selected); }
    void Scrolled() override { Event_Scrolled(); }
    void SelectionHasChanged() override { Event_SelectionHasChanged(); }
    bool ShowDragreorderLine() override { return Event_ShowDragreorderLine(); }
    bool StarRatingMouseDown(std::int64_t x, std::int64_t y) override { return Event_StarRatingMouseDown(x, y); }
    void StarRatingMouseDrag(std::int64_t x, std::int64_t y) override { Event_StarRatingMouseDrag(x, y); }
    void paint_begin() override { Event_paint_begin(); }
    void actionevente(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                      const platform::Variant& v3, const platform::Variant& v4) override
    {
        Event_actionevente(code, v1, v2, v3, v4);
    }

    // The handlers, in table order.
    void Event_BeforeDraw();
    bool Event_CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                   bool selected, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
    bool Event_CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y, std::int64_t listX,
                         std::int64_t listY);
    bool Event_CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             std::int64_t offset, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                             std::int64_t fullWidth, std::int64_t n);
    void Event_Change();
    void Event_Cut();
    void Event_DoubleClick(std::int64_t y, std::int64_t x);
    void Event_DragEnter(const platform::Ref<InternalDragItem>& item);
    void Event_DragExit(const platform::Ref<InternalDragItem>& item);
    void Event_DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item);
    bool Event_DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row);
    void Event_DrawFocusRing(const platform::Ref<GrophicsCustom>& g);
    void Event_DrawOver(const platform::Ref<GrophicsCustom>& g);
    void Event_DropObject(const platform::Ref<InternalDragItem>& item);
    void Event_EditCopy();
    void Event_EditPaste();
    void Event_FilePrint();
    void Event_FileSaveSelectedPlaylisttoiTunes(std::int64_t n);
    bool Event_GetRowSelection(std::int64_t row);
    void Event_HScrolled();
    void Event_MouseEnter();
    void Event_RemovedRow(std::int64_t row);
    void Event_RowSelectionChanged(std::int64_t row, bool selected);
    void Event_Scrolled();
    void Event_SelectionHasChanged();
    bool Event_ShowDragreorderLine();
    bool Event_StarRatingMouseDown(std::int64_t x, std::int64_t y);
    void Event_StarRatingMouseDrag(std::int64_t x, std::int64_t y);
    void Event_paint_begin();
    void Event_actionevente(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                            const platform::Variant& v3, const platform::Variant& v4);

    // ---- Own operations, in table order --------------------------------
    // Integers are 64-bit; a row is a display row, an entry index an index
    // into the shown playlist.
    using Entries = std::vector<platform::Ref<::plit>>;

    void AddAfter(const platform::Ref<::plit>& entry, const Entries& entries);
    void Addrow(const platform::Ref<::plit>& entry);
    void Addrows(const Entries& entries);
    // Adds the entry index to the current loading phase when it passes the
    // search and browser filters.
    void AddToPhase(const platform::Ref<::plit>& entry, std::int64_t index);
    // Adds an entry that passed the search to the first phase; its browser
    // value is counted into the first column's dictionaries by
    // CountFirstPhase, once the phase is collected.
    void AddFoundToPhase(const platform::Ref<::plit>& entry, std::int64_t index);
    void CountFirstPhase();
    void AlbumFilter(const platform::Ref<zembrioartworkitem>& item);
    platform::Ref<zembrioartworkitem> AlbumFilter() const;
    // Mode 0: the playable entry at position n of audioro; mode 1: the
    // special entry that follows it (entries of action 2 passed over), or the
    // playable entry itself. Nothing past the end or for other modes.
    platform::Ref<::plit> AudioItem(std::int64_t n, std::int64_t mode) const;
    platform::Ref<::plit> AudioItemN(std::int64_t n, std::int64_t mode) const;
    std::int64_t AUdioItemRo(std::int64_t n) const;
    std::int64_t AUdioItemRoT(std::int64_t n) const;
    platform::Ref<::plit> AudioItemT(std::int64_t n, std::int64_t mode) const;
    std::int64_t AUdioroub() const;
    void AUtoSizeColumns(std::int64_t mode);
    void folderBack();
    void bInsertRow(std::int64_t row, const platform::Ref<::plit>& entry, bool keepRow, bool flag2, bool flag3);
    // Inserts the entries before the row; a row above LockedRow moves down
    // to it unless keepRow; clearFirst empties the playlist first. The
    // selection becomes the inserted entries.
    void bInsertRows(std::int64_t row, const Entries& entries, bool keepRow, bool flag2, bool flag3,
                     bool clearFirst);
    void bMoveSelectedRows(std::int64_t row);
    std::int64_t bNonvisiblePosition(std::int64_t row) const;
    void bRemoveRow(std::int64_t row, bool flag1, bool flag2);
    void bRemoveRows(const std::vector<std::int64_t>& rows, bool flag1, bool flag2);
    // True when the list belongs to the picture list, otherwise the answer
    // of BrowserVisiblee.
    bool BrowserVisible();
    bool bSortDescending() const;
    void bSortDescending(bool value);
    std::int64_t bSortedColumn() const;
    void bSortedColumn(std::int64_t value);
    // Raises Changee with false.
    void callchange();
    // Calls PlaylistChangedA.
    void CallPlaylistChanged();
    void CheckAlphabets();
    bool CheckDrawerList(const platform::Ref<plitlivie>& view);
    void Clean();
    void ClearNonRealTime();
    // Empties the shown view's selection and plister's selection caches;
    // draws nothing.
    void ClearSelection();
    void ColumnWidthsUpdated();
    // Creates the owned objects; needed before the first load.
    void Construct();
    void Copy();
    void CopyPlaylistAsText();
    platform::Ref<plitli> CurrentZembrio() const;
    platform::Ref<iTunesPlaylistClass> CurrentiTunes() const;
    void Debug1() {}
    void Doubleclickt(std::int64_t y, std::int64_t x);
    void DuplicateItemIfAlready(const platform::Ref<::plit>& entry);
    void DuplicateSelection();
    void editcopyn(std::int64_t n);
    std::int64_t FirstAvailable() const;
    std::int64_t getColumnById(std::int64_t id) const;
    std::int64_t GetRowHeight() const { return DefaultRowHeightvalue; }
    bool HasAction(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y);
    bool HasSong(const platform::Ref<Song>& song) const;
    void HeadingButton();
    std::int64_t IncrementrTopRow(std::int64_t n);
    void InsertSpecialTrack(std::int64_t kind, const QString& text, std::int64_t row);
    std::int64_t itemlistn(std::int64_t from, const platform::Ref<::plit>& entry) const;
    bool Library() const;
    std::int64_t ListCountAudio() const;
    std::int64_t ListCountAudio1() const;
    std::int64_t ListCountAudioT() const;
    std::int64_t listnAudio();
    void listnAudio(std::int64_t n);
    void listnAudioT(std::int64_t n);
    // Reload the shown view with the mode; LoadBrowser clears the selection
    // first.
    void Load(std::int64_t mode);
    void LoadBrowser(std::int64_t mode);
    void LoadLastPhase();
    void LoadLibraryWithSearch(const QString& text);
    void LoadPhase(std::int64_t phase);
    // Shows the view.
    void LoadPlaylist(const platform::Ref<plitlivie>& view, std::int64_t mode);
    void LoadPlaylistMode(const platform::Ref<plitlivie>& view, std::int64_t mode);
    void LoadStraight();
    void modifySelection(std::int64_t operation, std::int64_t value);
    std::int64_t moniKolumniY(std::int64_t y) const;
    void movedown();
    void movetotop(bool flag);
    void moveup();
    void naviDoubleClick(std::int64_t direction);
    bool folderopen();
    void option(const QString& name, std::int64_t value);
    void option_(const QString& name, std::int64_t value);
    bool OriginalSortOrder() const;
    // The song at playable position n from rTopRow on, special entries
    // passed over; mode 1 takes whatever entry follows the first n songs.
    platform::Ref<::plit> PlayableItem(std::int64_t n, std::int64_t mode) const;
    // Reacts to a change of the main playlist and raises PlaylistChanged.
    void PlaylistChangedA();
    void PlaylistLink(const platform::Ref<::plit>& entry);
    // A context click through the host (its RightClick) opens the main
    // window's song-list menu at the mouse with the clicked field's text:
    // the line of the cell under localY picks the tag of the column, the
    // row's entry gives its text (empty for column -1 or row -1). Whether
    // it was a context click (songlist/contextclick.cpp).
    bool OpenContextMenu(const platform::Ref<plistertsyd>& host, std::int64_t row, std::int64_t column,
                         std::int64_t localX, std::int64_t localY);
    // The entry at a row (nothing for -1, past the rows or past the
    // playlist; OutOfRangeException below -1), at the current row plus an
    // offset, and the selected entries (songlistentries.cpp).
    platform::Ref<::plit> plit(std::int64_t row) const;
    platform::Ref<::plit> plitn(std::int64_t offset);
    Entries plits();
    // The entry of the row after this very entry's row; the selection moves
    // along when that row was the first selected one.
    platform::Ref<::plit> prelistenNext(const platform::Ref<::plit>& entry);
    void RemoveAvailableRow(std::int64_t row, bool flag);
    void RemoveCopied();
    void RemoveDuplicates(std::int64_t mode);
    bool RemoveFirst(bool flag);
    void RemoveFirstAction(std::int64_t n);
    // Takes the first row that holds this very entry object out of the
    // shown playlist; with changed, updateplaylistchanged is set.
    void RemoveItem(const platform::Ref<::plit>& entry, bool changed);
    bool RemoveSecond();
    void RemoveSelected(std::int64_t mode);
    void ReupdateStatusBar();
    void Reverseorder();
    Entries Selectedplits();
    void SelectiontoEnd();
    void SelLater();
    void SelLaterFirst();
    void SelLaterMove(std::int64_t a, std::int64_t b);
    void SetAlphabetScrollposition(std::int64_t index);
    QString SetAlphabetScrollPositionIndexToString(std::int64_t index) const;
    void SetColor(std::int64_t colour);
    void SetItemAslistn(std::int64_t from, const platform::Ref<::plit>& entry);
    void SetMarkedAs(std::int64_t a, std::int64_t b);
    void SetPlaylistChanged();
    void SetPlaylistStart(std::int64_t row);
    void SetSelectedStarRating(std::int64_t a, std::int64_t b);
    void SetSelection(std::int64_t first, std::int64_t count);
    void Shuffle(std::int64_t mode, const platform::Variant& parameters);
    void ShuffleAdvanced(const std::vector<std::int64_t>& rows, std::int64_t mode,
                         const platform::Variant& parameters);
    void SplitterMerge();
    // Schedules time event n (0 to 5) `delay` ticks from now; TimeEventTest
    // fires and clears the due ones.
    virtual void TimeEvent(std::int64_t n, std::int64_t delay);
    void TimeEventTest();
    std::int64_t TopRowNonAudio() const;
    void UndoStateClear();
    void UndoStateClearRedo();
    platform::Ref<UndoStateClass> UndoStateLast() const;
    void UndoStateLoad(bool redo);
    void UndoStateStore(bool replace, std::int64_t mode);
    void Update();
    void UpdateAll();
    void UpdateBrowser(std::int64_t n);
    void UpdateRow(std::int64_t row);
    void UpdateRowOfThisItem(const platform::Ref<::plit>& entry);
    void UpdateStatusBar();
    void UpdateStatusBar(const QString& text, double duration, std::int64_t size);
    void setGroupingType(const QString& name, const platform::Variant& value);
    QString selectedGroupingType(const platform::Variant& value) const;
    platform::Ref<filebrowserplitli> Currentfblist() const;
    void SplitterMergeOld(const platform::Ref<::plit>& entry);
    void calltoprowchanged();
    void Copycolumnastext(std::int64_t column, std::int64_t row, bool flag);
    void Scrolltofirstselected();
    void LoadLastPhase_sort();
    void RemoveAll(std::int64_t n);

    // Clears the undo history unless its newest snapshot shows the shown
    // playlist (songlistundo.cpp).
    void UndoStateFollow();

    // ---- Events for the subclasses and hosts ---------------------------
    // A missing handler counts as false, 0 or not handled.
    virtual void AlphabetsAvailable(const std::array<bool, 27>&) {}
    virtual bool BrowserVisiblee() { return false; }
    virtual bool CellClicke(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
    {
        return false;
    }
    virtual void Changee(bool) {}
    virtual bool CheckDrawerListe(const platform::Ref<plitlivie>&) { return false; }
    virtual void confirmremovefromlibrary() {}
    virtual void DoubleClicke(std::int64_t, std::int64_t) {}
    virtual void DrawOvere(const platform::Ref<GrophicsCustom>&) {}
    virtual void FileBrowserupd() {}
    virtual void LoadArtworkBrowser() {}
    virtual void loaded() {}
    // The number of rows at the top of the list that edits leave in place.
    virtual std::int64_t LockedRow() const { return 0; }
    virtual void PlaylistChanged() {}
    virtual bool PreviewItem(const platform::Ref<::plit>&) { return false; }
    virtual void SetPlaylistlistn() {}
    virtual void SourceChanged() {}
    virtual void SpecialTrackInserted(std::int64_t) {}
    virtual void topRowChanged() {}
    virtual void UpdateBrowsere(std::int64_t) {}
    virtual void UpdatedColumns() {}
    virtual void UpdateStatusbarEv(const QString&) {}
    virtual bool keyDown(const QString&) { return false; }

    // ---- State, in declaration order -----------------------------------
    // The index characters ("0" to "9", "A" to "Z") present in the sort
    // column of the last sorted load.
    platform::Ref<platform::Dictionary> Alphadict;
    // Offset, in playable entries from rTopRow, of the transition the
    // transition navigator shows.
    std::int64_t audioNavi = 0;
    // Entry indexes of the playable entries, in row order.
    std::vector<std::int64_t> audioro;
    std::int64_t autoscrollticks = 0;
    std::int64_t autoscrollticksinit = 0;
    // Per column browser, the loaded entries per value, and the values met
    // while loading (keyed by string-pool index).
    std::array<platform::Ref<platform::Dictionary>, 3> Browsercounts;
    std::array<platform::Ref<platform::Dictionary>, 3> BrowserDict;
    // Per column browser, the tag key it browses.
    std::array<std::int64_t, 3> browserkeyl{};
    // The heading control above the list.
    platform::Ref<columnsc> columns;
    // The entries last copied.
    Entries copieditems;
    // The view shown, or nothing.
    platform::Ref<plitlivie> Current;
    // Picture cache of the cell painter.
    platform::Ref<Pocture> currentp;
    std::int64_t dragged = 0;
    bool DragStarted = false;
    std::int64_t dragx = 0;
    std::int64_t dragy = 0;
    // Per shown column, the widest cell text drawn at the last paint.
    std::vector<std::int64_t> drawnmaxStrWid = std::vector<std::int64_t>(21, 0);
    // Interface-event receiver of selection changes and Enter, and the name
    // the list reports under; held weakly, the receiver holds the list.
    platform::WeakRef<sc> evre;
    // File-browser lists: per folder, the row to select and the scroll
    // position to restore.
    platform::Ref<platform::Dictionary> FolderlistnDict;
    platform::Ref<platform::Dictionary> FolderScrollpositionDict;
    QString id_;
    std::int64_t LastDropRow = 0;
    bool LastShowDropRow = false;
    std::int64_t lastplaylistid = 0;
    bool libraryconfirmed = false;
    // Elapsed and remaining time per row.
    platform::Ref<tlistTimeAdd> listTimeAdd;
    std::int64_t loadmode = 0;
    // While element 0 is 1, LoadPlaylist loads nothing.
    std::array<std::int64_t, 2> lockload{};
    // The alternating chain slot of the transition-sample players.
    std::int64_t mod2trans = 0;
    std::int64_t mousex = 0;
    std::int64_t mousey = 0;
    bool noartworkbrowserupdate = false;
    bool NoTopSongAlert = false;
    std::int64_t originalindexcount = 0;
    // The entry indexes collected per loading phase.
    std::array<platform::Ref<ItemContainer>, 5> PhaseItems;
    BrowserTally firstPhaseTally;
    // 1 for the song lists of the picture list.
    std::int64_t picmode = 0;
    bool reload = false;
    // Main playlist: the position among the playable entries of the entry
    // from which the playlist plays on.
    std::int64_t rTopRow = 0;
    // Main playlist: the last song entry when a move on could not go past it
    // (the list had played to its end), else none. While it is still the
    // current entry, entries added below it come next.
    platform::Ref<::plit> playedLast;
    // A remembered selection: its entries, their count and their rows.
    Entries sellater_ = Entries(1);
    std::int64_t sellater_c = 0;
    std::vector<std::int64_t> sellater_n = std::vector<std::int64_t>(1, 0);
    platform::Ref<::plit> specialitem;
    // Left and top of the star-rating area in the rating cell.
    std::int64_t StarRatingLeft = 0;
    std::int64_t StarRatingTop = 0;
    double StatusBarDuration = 0;
    std::int64_t statusbarfilesize = 0;
    std::int64_t StatusBarNumItems = 0;
    QString statusbartext;
    bool StatusNoName = false;
    bool ThisIsSublist = false;
    // Per time event, the tick at which it falls due (0: none pending).
    std::array<std::int64_t, 6> timeEventv{};
    // The transition recalculator; only the main song list has one.
    platform::Ref<ttransiResetList> transiResetList;
    // The saved states of the rows, oldest first, and how many states back
    // from the newest the list stands (0: the newest).
    std::vector<platform::Ref<UndoStateClass>> UndoState;
    std::int64_t UndoStateIndex = 0;
    // Set by RemoveItem; the main window's slow timer calls
    // CallPlaylistChanged and clears it.
    bool updateplaylistchanged = false;
    // Display row to entry index in the shown playlist.
    std::vector<std::int64_t> VisibleItem;
    // The picture list this list belongs to.
    platform::Ref<piclistsc> weblist;
    // Entries of the playlist at the last LoadPlaylist.
    std::int64_t prev_numitems = -1;
    bool event_paint_begin_in = false;
    platform::Ref<secondrearrange> secondrearrangep;
    platform::Ref<secondrearrangesc> secondrearrangeviewp;

    // Not 0 while a file-browser reload started from a song runs, so that
    // the reload does not start itself again.
    std::int64_t fbflag1 = 0;

    // ---- Loading: the rows a load builds (songlistrowsbuild.cpp) -------
    // Rows, audio rows, time accumulator and status totals from the entry
    // positions, in their order; with albumFilter the view's album filter
    // applies.
    void buildRows(const std::vector<std::int64_t>& itemIndexes, bool albumFilter);
    // The selection summary from the view's selected entries, and the
    // view's scroll positions, without redrawing.
    void restoreViewState();

    // ---- Set by the main playlist panel --------------------------------
    // On for the main playlist and the requests box, which their panel
    // shows through one host.
    bool AlwaysVisible = false;

    // ---- Column sizing and the alphabet index (songlistcolumns.cpp) [heading]
    // The list's own column set, for a heading in direct mode; the lists of
    // the main window's panels leave it empty and their headings ask their
    // owners.
    platform::Ref<ColumnStore> columnsp;

    // ---- Drag and drop (songlistdrag.cpp) [drag]
    // Whether a drag inside the list may reorder it: an editable playlist
    // shown in its own order (or sorted by "Idx") that is not the library.
    bool TakesReorderDrops() const;

private:
    // The rows from LockedRow() down that a whole-selection operation works
    // on: the selected ones, or every row when fewer than two are selected.
    std::vector<std::int64_t> RowsBelowLock();
    // Puts a copy of entries[k] into the playlist slot behind rows[k], then
    // reports the change and reloads the rows.
    void RefillSlots(const std::vector<std::int64_t>& rows, const Entries& entries);
};

// The library list ("tlist"): its handlers tie the list to the rest of the
// library panel (ui/lists/tlist/).
class tlistsc : public songListsc {
public:
    // Context click, prelisten following the selection and double click
    // (tlist/tlistselection.cpp).
    bool CellClicke(std::int64_t row, std::int64_t column, std::int64_t localX, std::int64_t localY, std::int64_t x,
                    std::int64_t y) override;
    void Changee(bool flag) override;
    void DoubleClicke(std::int64_t x, std::int64_t y) override;
    void GotFocus() override;
    // After a view was loaded, and the redirect to the drawer list
    // (tlist/tlistloaded.cpp).
    bool CheckDrawerListe(const platform::Ref<plitlivie>& view) override;
    void FileBrowserupd() override;
    void LoadArtworkBrowser() override;
    void loaded() override;
    void SetPlaylistlistn() override;
    bool PreviewItem(const platform::Ref<::plit>& entry) override;
    void UpdateStatusbarEv(const QString& text) override;
    void redrawcolumns() override;
    void AlphabetsAvailable(const std::array<bool, 27>& flags) override;
    bool BrowserVisiblee() override;
    void UpdateBrowsere(std::int64_t start) override;
    void confirmremovefromlibrary() override;

    // The column by whose index the list groups its rows.
    std::int64_t GroupByIndex = 0;
};
// The main playlist ("sublist"): it keeps the rows that automatic mixing
// has on air or about to start in place, draws a caption while empty, arms
// the engine's pause after the current song from the special entries that
// follow it, and takes the temporary fade-out entry out after its
// transition (ui/lists/sublist/).
class sublistsc : public songListsc {
public:
    // Context click, selection, double click, focus, heading and status
    // (sublist/sublistclicks.cpp).
    bool CellClicke(std::int64_t row, std::int64_t column, std::int64_t localX, std::int64_t localY, std::int64_t x,
                    std::int64_t y) override;
    void Changee(bool flag) override;
    void DoubleClicke(std::int64_t x, std::int64_t y) override;
    void GotFocus() override;
    void redrawcolumns() override;
    void UpdateStatusbarEv(const QString& text) override;
    std::int64_t LockedRow() const override;
    void DrawOvere(const platform::Ref<GrophicsCustom>& g) override;
    bool PreviewItem(const platform::Ref<::plit>& item) override;
    void topRowChanged() override;
    void PlaylistChanged() override;
    // True when the second row was the temporary fade-out entry and went.
    bool pauseplaylistaction_fadeout();
    bool pauseplaylistaction_fadeout_remove();
    // The first special entry with one of the action codes that follows the
    // current entry before the next ordinary song, or none.
    bool FollowsCurrent(std::initializer_list<std::int64_t> codes) const;
};
// The drawer list beside the library list (ui/lists/songlist/drawerlists.cpp):
// a context click opens the song-list menu of the row, a double click
// prelistens the row in the library's prelisten player, its status goes to
// the drawer's own status bar.
class drawerlistsc : public songListsc {
public:
    bool CellClicke(std::int64_t row, std::int64_t column, std::int64_t cellX, std::int64_t cellY, std::int64_t x,
                    std::int64_t y) override;
    void DoubleClicke(std::int64_t x, std::int64_t y) override;
    bool PreviewItem(const platform::Ref<::plit>& entry) override;
    void UpdateStatusbarEv(const QString& text) override;
};
// The requests list of the main playlist panel: the same context click, a
// double click prelistens in the main playlist side's player, and an empty
// list shows "Requests" centred.
class requestsboxsc : public songListsc {
public:
    bool CellClicke(std::int64_t row, std::int64_t column, std::int64_t cellX, std::int64_t cellY, std::int64_t x,
                    std::int64_t y) override;
    void DoubleClicke(std::int64_t x, std::int64_t y) override;
    bool PreviewItem(const platform::Ref<::plit>& entry) override;
    void DrawOvere(const platform::Ref<GrophicsCustom>& g) override;
    void GotFocus() override;
};
