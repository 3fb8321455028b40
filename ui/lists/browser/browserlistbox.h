// One column of the column browser: an owner-drawn list of the distinct
// values of one tag key with their song counts, under row 0, the row for
// all values. It holds no selection of its own: it asks its browser for
// each row's state and reports the user's changes to it. A context click
// opens the menu that chooses the column's key and the count threshold.
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/plister.h"

#include <cstdint>
#include <vector>

class BrowserClass;
class DMenu;
class songListsc;

class BrowserListbox : public plister {
public:
    BrowserListbox();
    ~BrowserListbox() override;

    // ---- Handlers of plister's events ----------------------------------
    void GotFocus() override;
    void LostFocus() override;
    // A context click opens the key and threshold menu (true); a plain press
    // is the base's (false).
    bool mouseDown(std::int64_t x, std::int64_t y) override;
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool selected, std::int64_t left, std::int64_t top, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t inset, std::int64_t baseline, std::int64_t left, std::int64_t top,
                       std::int64_t width, std::int64_t height, std::int64_t columnWidth) override;
    bool GetRowSelection(std::int64_t row) override;
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    void SelectionHasChanged() override;

    // ---- Own operations ----------------------------------------------
    // Rebuilds all rows from the values (pool indexes in display order) and
    // their counts. 1 when a value was given but none of the listed ones is
    // chosen, else 0. Mode 0 draws at the end; any other mode keeps the
    // scroll position and leaves drawing to the caller.
    std::int64_t Load(const std::vector<std::int64_t>& values, bool keepScroll, std::int64_t mode,
                      const std::vector<std::int64_t>& counts);
    // The text row 0 or the row shows.
    QString RowText(std::int64_t row) const;
    // The key menu's titles: keys 0 to 24 but the path keys, sorted.
    static QStringList MenuTitles();
    // The context menu: the key titles (the column's key checked), a
    // separator and "At Least" with the thresholds 1 to 10.
    platform::Ref<DMenu> BuildMenu();

    // ---- Fields --------------------------------------------------------
    // Per row: the songs that carry the row's value; 0 in row 0.
    std::vector<std::int64_t> Count;
    // Which browser column this list is.
    std::int64_t keyindex = 0;
    // The tag key this column shows, taken anew at every Load.
    std::int64_t keyn = 0;
    // The owning browser; held weakly, since the browser holds the list.
    platform::WeakRef<BrowserClass> Parent;
    // Per row: -2 in row 0, else the value's index in pool keyn.
    std::vector<std::int64_t> Value;
};
