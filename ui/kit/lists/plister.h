// The owner-drawn, multi-column list under every song, source and browser
// list. It keeps the row count, the scroll positions, the column layout, a
// cache of the selection's bounds and the focus row; each row's content and
// selection flag live in the concrete list, which the list reaches through
// its events (GetRowSelection, RowSelectionChanged, CellTextPaint, rowtexte,
// RemovedRow ...). It paints through events too, and handles keys, mouse,
// drag and wheel itself.
//
// The operations are split by concern: plisterrows.cpp (rows, selection,
// focus row), plisterkeys.cpp (keys and focus), plisterpainting.cpp (the
// paint pass and redraw requests), plistercolumns.cpp (columns, geometry,
// scrolling), plistermouse.cpp (mouse, drag, wheel).
//
// Setters take the assigned value last: ScrollPosition(redraw, row) sets
// what ScrollPosition() reads. Rows count from 0; -1 stands for no row.
// Coordinates are pixels from the list's top-left corner. A tick is a
// sixtieth of a second.
#pragma once

#include "ui/kit/lists/plistersuper.h"

#include <QList>

#include <cstdint>
#include <vector>

class ColumnStore;
class ColumnStoreItem;
class Pocture;
namespace platform {
class DragItem;
}

class plister : public plisterSuper {
public:
    ~plister() override;

    // ---- Handlers of the base's events ---------------------------------
    void Event_DeselectAll() override;
    void Event_DrawAllS(bool flag) override;
    void Event_GotFocus() override;
    void Event_HScrollPosition(std::int64_t x) override;
    bool Event_KeyDown(const QString& key) override;
    void Event_LostFocus() override;
    void Event_MenuSelectAll() override;
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
    void Event_MouseDrag(std::int64_t x, std::int64_t y) override;
    void Event_MouseMove(std::int64_t x, std::int64_t y) override;
    void Event_MouseUp(std::int64_t x, std::int64_t y) override;
    // Always false, so the canvas leaves the wheel event alone.
    bool Event_MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    void Event_Open() override;
    void Event_Paint(const platform::Ref<GrophicsCustom>& g) override;
    void Event_Resized() override;
    void Event_ScrollPosition(std::int64_t row) override;
    void Event_UpdateHScrollbar(bool flag) override;
    void Event_UpdateScrollbar(bool flag) override;

    // ---- Rows (plisterrows.cpp) ----------------------------------------
    std::int64_t ListCount() const { return ListCountValue; }
    // Stores the count and writes the vertical bar's ranges; no redraw.
    void ListCount(std::int64_t n);
    void AddRow(bool redraw);
    void AddRows(std::int64_t n);
    // The row and the value are the concrete list's business.
    void InsertRow(std::int64_t row, const platform::Variant& value, bool redraw);
    void RemoveRow(std::int64_t row, bool redraw);
    void RemoveRows(std::int64_t n);
    void DeleteAllRows(bool redraw);

    // ---- Selection (plisterrows.cpp) -----------------------------------
    // The concrete list's flag of the row.
    bool RowSelected(std::int64_t row);
    void RowSelected(std::int64_t row, bool value);
    // False for row -1 without asking.
    bool Selected(std::int64_t row);
    // Sets one flag, scrolls the row into view unless keepScroll, keeps the
    // cache.
    void Selected(std::int64_t row, bool keepScroll, bool value);
    std::int64_t firstselected();
    void firstselected(std::int64_t row) { FirstSelectedv = row; }
    std::int64_t Lastselected();
    void Lastselected(std::int64_t row) { LastSelectedv = row; }
    std::int64_t Selcount();
    void Selcount(std::int64_t n) { SelCountv = n; }
    std::vector<std::int64_t> SelectedRows();
    void SelectAll();
    void UnSelectAll();
    void ChangeMethod() { Change(); }
    // The focus row: the lowest selected row.
    std::int64_t listn() { return firstselected(); }
    // Makes the row the only selected row.
    void listn(bool redraw, std::int64_t row);
    void listn_navi(bool flag, std::int64_t delta);

    // ---- Keys and focus (plisterkeys.cpp) ------------------------------
    bool cCommandKey() const;
    bool cShiftKey() const;
    bool SelectAdditionalRowsKeyPressed() const { return cCommandKey(); }
    // 1 turns type-to-find on; nothing turns it off.
    void enableOptions(std::int64_t option);
    QString Rowtext(std::int64_t row, std::int64_t column) { return rowtexte(row, column); }
    void Setlistnkey();

    // ---- Painting (plisterpainting.cpp) --------------------------------
    void DrawCell(std::int64_t row, std::int64_t column, bool empty, const platform::Ref<GrophicsCustom>& g);
    void DrawLastColumn(std::int64_t row, const platform::Ref<GrophicsCustom>& g);
    void DrawScrollbar();
    // Has the host repaint every visible row now; the row is not used.
    void Draw(std::int64_t row);
    void InvalidateCell(std::int64_t, std::int64_t) { Draw(-1); }
    void RefreshGrophics() { Refresh(false); }
    void UpdateRedraw();
    void CreateBackgroundPocture() {}
    std::int64_t DisplayRow(std::int64_t row) const { return row - drawscrollposition; }
    void SizeDefaults();

    // ---- Columns, geometry, scrolling (plistercolumns.cpp) -------------
    std::int64_t ColumnCount() const { return ColumnCountStore; }
    std::int64_t ColumnFromX(std::int64_t x) const;
    std::int64_t LocalXFromX(std::int64_t x) const;
    std::int64_t LocalYFromY(std::int64_t y) const;
    std::int64_t RowFromY(std::int64_t y) const;
    // The row a drop at y lands before: the row under the pointer, counting
    // the rows scrolled off, or the row count below the last row.
    std::int64_t DropRowFromY(std::int64_t y) const;
    std::int64_t RowToY(std::int64_t displayRow) const { return displayRow * DefaultRowHeightvalue; }
    std::int64_t TotalVisible() const;
    std::int64_t TotalVisibleRound() const;
    std::int64_t TotalVisiblefloor() const;
    std::int64_t Block(std::int64_t pixels) const;
    std::int64_t DefaultRowHeight() const { return DefaultRowHeightvalue; }
    // The row pitch, and the text band (the pitch for -1).
    void DefaultRowHeight(std::int64_t textBand, std::int64_t value);
    void UpdateColumns(const platform::Ref<ColumnStore>& store, std::int64_t mode);
    std::int64_t ScrollPosition() const { return ScrollPositionStore; }
    void ScrollPosition(bool redraw, std::int64_t value);
    std::int64_t HScrollPosition() const { return HScrollpositionStore; }
    void HScrollPosition(bool redraw, std::int64_t value);
    void ScrollVisible();
    void UpdateHScrollbar();

    // ---- Mouse (plistermouse.cpp) --------------------------------------
    void UpEvent(std::int64_t x, std::int64_t y);
    std::int64_t Scrollspeed(std::int64_t steps) const;

    // ---- Events for the concrete lists ---------------------------------
    virtual void BeforeDraw() {}
    virtual void beforeListnChange() {}
    virtual bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>&, std::int64_t, std::int64_t, bool,
                                     std::int64_t, std::int64_t, std::int64_t, std::int64_t)
    {
        return false;
    }
    // Row, column, x and y inside the cell, x and y in the list.
    virtual bool CellClick(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
    {
        return false;
    }
    // Row, column, text offset in the cell, the cell, the column's full width.
    virtual bool CellTextPaint(const platform::Ref<GrophicsCustom>&, std::int64_t, std::int64_t, std::int64_t,
                               std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
    {
        return false;
    }
    virtual void Change() {}
    // The y of the row's top, the x inside the cell.
    virtual void DoubleClick(std::int64_t, std::int64_t) {}
    virtual bool DragRow(const platform::Ref<InternalDragItem>&, std::int64_t) { return false; }
    virtual void DrawFocusRing(const platform::Ref<GrophicsCustom>&) {}
    virtual void DrawOver(const platform::Ref<GrophicsCustom>&) {}
    virtual bool GetRowSelection(std::int64_t) { return false; }
    virtual void GotFocus() {}
    virtual bool HandleSelectAll() { return false; }
    virtual void HScrolled() {}
    virtual bool KeyDown(const QString&) { return false; }
    virtual void LostFocus() {}
    virtual bool mouseDown(std::int64_t, std::int64_t) { return false; }
    virtual void MouseMove(std::int64_t, std::int64_t) {}
    virtual void open() {}
    virtual void redrawcolumns() {}
    virtual void RemovedRow(std::int64_t) {}
    virtual void RowSelectionChanged(std::int64_t, bool) {}
    virtual void Scrolled() {}
    virtual void SelectionHasChanged() {}
    virtual bool ShowDragreorderLine() { return false; }
    virtual bool StarRatingMouseDown(std::int64_t, std::int64_t) { return false; }
    virtual void StarRatingMouseDrag(std::int64_t, std::int64_t) {}
    virtual QString rowtexte(std::int64_t, std::int64_t) { return {}; }
    virtual void paint_begin() {}

    // ---- Properties ----------------------------------------------------
    std::int64_t abouttoselectrow = -1;
    std::int64_t cellclicktrue1 = 0;
    std::int64_t ColumnCountStore = 0;
    QList<platform::Ref<ColumnStoreItem>> ColumnNameStore;
    std::vector<std::int64_t> ColumnWidthStore;
    platform::Ref<ColumnStore> curColumns;
    QString DefaultFont;
    std::int64_t DefaultRowHeightvalue = 16;
    std::int64_t DefaultTextSize = 0;
    bool Descending = false;
    platform::Ref<Pocture> doup;
    bool DragEvaluated = false;
    bool DraggedRow = false;
    platform::Ref<platform::DragItem> DragItem;
    std::int64_t DragItemHeight = 0;
    std::int64_t DragItemLeft = 0;
    std::int64_t DragItemTop = 0;
    std::int64_t DragItemWidth = 0;
    std::int64_t drawscrollposition = 0;
    std::int64_t DropRow = -1;
    bool editableScrollSpeed = false;
    bool firstfocus = false;
    std::int64_t FirstSelectedv = -1;
    bool HasFocus = false;
    std::int64_t HScrollpositionStore = 0;
    bool ignorearrows = false;
    std::int64_t LastActive = 0;
    std::int64_t LastClick = 0;
    std::int64_t LastClickRow = 0;
    std::int64_t LastClickY = 0;
    std::int64_t LastMouseMovementTicks = 0;
    std::int64_t LastMouseY = 0;
    std::int64_t LastScrollPosition = 0;
    std::int64_t LastSelectedv = -1;
    QString lasttextfont;
    std::int64_t lasttextsize = 0;
    std::int64_t ListCountValue = 0;
    std::int64_t listnBeforeMouseDown = 0;
    std::int64_t listnSet_t = 0;
    bool MacManualModifierKeys = false;
    bool ManualRedraw = false;
    std::int64_t MouseDownX = 0;
    std::int64_t MouseDownY = 0;
    bool NeedsFocusFirst = false;
    bool NeedsRedraw = false;
    std::int64_t needsredrawdrawrow = 0;
    std::int64_t Newlistn = -1;
    std::int64_t NumColumnRowsStore = 0;
    std::int64_t OneRowHeight = 0;
    QString RealName;
    std::int64_t ScrollPositionStore = 0;
    std::int64_t SelCountv = 0;
    bool SelectOnMouseUp = false;
    bool ShowDropRow = false;
    QString TextFont = QStringLiteral("Geneva");
    std::int64_t TextSize = 12;
    // 0: the list caches the selection's bounds and count; 1: it asks the
    // flags on every query.
    std::int64_t ttmode = 0;
    bool UpCalled = false;
    std::int64_t updatingColumns = 0;
    bool WasStarRatingMouseDown = false;
    // 1: a press below the last row leaves the selection alone.
    std::int64_t requiresselection = 1;
    std::int64_t keydel = 0;
    QString keys_setlistn;
    std::int64_t keys_setlistn_enabled = 0;
    bool singleselectionlist = false;

private:
    // Whether the press being handled is a secondary click.
    bool secondaryClick() const;
};
