// The "Column Sorting" window: for every column a song list can be sorted
// by, the column that breaks ties second and the one that breaks them third.
// Three lists side by side: the main column on the left, its second and
// third sort columns in the middle and on the right. A pick in either sort
// list goes into Globals::ColumnSortingDict at once (entry 0 the second
// column, entry 1 the third; key the main column's id, value the chosen id,
// 0 for none), so there is nothing to apply or cancel: Done, Return or Enter
// close it and keep every pick. No open list is sorted anew; lists use the
// new tie-breaks the next time they sort. One window at a time, made anew at
// each opening.
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class DWindowBar;
class GrophicsCustom;
class labelsc;
class plister;
class plistertsyd;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace columnsort {
class ColumnList;
class SortColumnView;
} // namespace columnsort

class columnsortwin : public platform::Object {
public:
    static constexpr int windowWidth = 528;
    static constexpr int windowHeight = 690;

    columnsortwin();
    ~columnsortwin() override;

    // The open window, or a new one with its controls and empty lists.
    static platform::Ref<columnsortwin> instance();
    static bool exists();
    // The Edit menu's "Column Sorting...": a new window is filled and
    // shown; an open one comes to the front as it is.
    static platform::Ref<columnsortwin> Open();

    // Fills the three lists and selects the first main column, storing
    // nothing. Once per window, before it shows.
    void Construct();

    // ---- Handlers ----------------------------------------------------
    bool Main_adders();
    void Main_keydown(const QString& key);
    // Return (not Enter) when a platform control has the focus; false.
    bool Event_keyDown(const QString& key);
    void donebutton_UpActionValid();
    // Runs however the window closes: the lists let go of their hosts and
    // the canvas is torn down. False: the window always closes.
    bool Event_cancelClose(bool appQuitting);

    // The eight handlers of the three lists; each gets the list that
    // raised the event first.
    bool MainColumn_CellBackgroundPaint(plister& list, const platform::Ref<GrophicsCustom>& g, std::int64_t row,
                                        std::int64_t column, bool noText, std::int64_t x, std::int64_t y,
                                        std::int64_t width, std::int64_t height);
    bool MainColumn_CellTextPaint(plister& list, const platform::Ref<GrophicsCustom>& g, std::int64_t row,
                                  std::int64_t column, std::int64_t textX, std::int64_t textY, std::int64_t x,
                                  std::int64_t y, std::int64_t width, std::int64_t height, std::int64_t columnWidth);
    bool MainColumn_GetRowSelection(plister& list, std::int64_t row);
    // Shows the stored second and third columns of the main column now
    // current (the empty row where none is stored).
    void MainColumn_Change(plister& list);
    bool SortColumn_CellBackgroundPaint(columnsort::ColumnList& list, const platform::Ref<GrophicsCustom>& g,
                                        std::int64_t row, std::int64_t column, bool noText, std::int64_t x,
                                        std::int64_t y, std::int64_t width, std::int64_t height);
    bool SortColumn_CellTextPaint(columnsort::ColumnList& list, const platform::Ref<GrophicsCustom>& g,
                                  std::int64_t row, std::int64_t column, std::int64_t textX, std::int64_t textY,
                                  std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                                  std::int64_t columnWidth);
    bool SortColumn_GetRowSelection(columnsort::ColumnList& list, std::int64_t row);
    // Stores the list's current row for the current main column.
    void SortColumn_Change(columnsort::ColumnList& list);

    // ---- State -------------------------------------------------------
    // Set only while Construct selects the first main row: the sort lists
    // store nothing then.
    bool lockchange = false;
    // The rows of the main list and of the two sort lists: the named column
    // ids in ascending order, then one empty row that stands for no column.
    QStringList MainColumnRow;
    QStringList SortColumnRow;

    // ---- Controls ----------------------------------------------------
    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<labelsc> ColumnText;
    platform::Ref<labelsc> SecondSortText;
    platform::Ref<labelsc> ThirdSortText;
    platform::Ref<dialogparts::Button> donebutton;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<plistertsyd> MainColumnView;
    platform::Ref<columnsort::ColumnList> MainColumn;
    std::array<platform::Ref<columnsort::SortColumnView>, 2> SortColumnView;
    std::array<platform::Ref<columnsort::ColumnList>, 2> SortColumn;

    windowm* window() const;
    bool closed() const { return !win; }

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void close();

    std::unique_ptr<dialogparts::Frame> win;
    bool constructed = false;
};
