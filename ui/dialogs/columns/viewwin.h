// The list column editor: for the current tab, which column keys five kinds
// of song list show ("Library", "Main Playlist", "Side Edit", "Play Logs",
// "File Browser"), in how many columns and stacked rows. The editor works
// on its own grid of the tab's column sets; Done writes all five kinds back
// and has the main window show them at once, any other close writes
// nothing. Copy and Paste move column sets between kinds and tabs through
// the tabs' clipboard; the Default buttons apply four factory layouts.
// One shared instance, made afresh after each close.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class ColumnEditSelectCanvassc;
class ColumnStore;
class DWindowBar;
class dialogbutton;
class hookedPopup;
class labelsc;
class plister;
class plistertsyd;

class viewwin : public DrawnDialog {
public:
    static constexpr int windowWidth = 800;
    static constexpr int windowHeight = 638;
    static constexpr std::int64_t listKinds = 5;
    static constexpr std::int64_t maxColumns = 14;
    static constexpr std::int64_t maxRows = 4;

    static platform::Ref<viewwin> instance();
    static bool exists();

    viewwin();
    ~viewwin() override;

    // Opens on list kind 0 and the current tab.
    void Construct();
    // Save, the main window told, closed.
    void Done();
    // The current tab's column set of a list kind; nothing for another.
    static platform::Ref<ColumnStore> ColumnsOf(std::int64_t kind);

    // ---- The grid (viewwingrid.cpp) ----------------------------------
    void LoadHeadings();
    void LoadList(std::int64_t kind);
    void SetEditCell(std::int64_t column, std::int64_t row);
    void UpdateCell();
    // A heading chosen in the selection list goes to the edited cell.
    void SelectionListChange();

    // ---- Editing (viewwinediting.cpp) --------------------------------
    void Save();
    void insert(std::int64_t column, std::int64_t row);
    void Remove();
    void columnSwap(std::int64_t row0, std::int64_t column0, std::int64_t row1, std::int64_t column1);
    void Default(std::int64_t layout);
    void TabChanged(std::int64_t index);
    // The copy and paste menus at the point of their button.
    void OpenCopyMenu();
    void OpenPasteMenu();
    void CopyChosen(const platform::Ref<DMenu>& menu);
    void PasteChosen(const platform::Ref<DMenu>& menu);

    bool adders() override;
    void keydown(const QString& key) override;
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& sub) override;

    // ---- Editing state -----------------------------------------------
    // Cell[kind][column][row]: a heading name, "None" or empty for none.
    std::array<std::array<std::array<QString, 4>, 15>, 11> Cell;
    std::int64_t EditingColumn = 0;
    std::int64_t EditingList = 0;
    std::int64_t EditingRow = 0;
    std::array<std::int64_t, 11> MaxColumns{};
    std::array<std::int64_t, 11> MaxRows{};
    std::int64_t tabchangeok = 0;
    QStringList vRowText;

    // ---- Controls ----------------------------------------------------
    platform::Ref<DWindowBar> Bar;
    platform::Ref<hookedPopup> ListPopup;
    platform::Ref<hookedPopup> ColumnPopup;
    platform::Ref<hookedPopup> RowPopup;
    platform::Ref<plistertsyd> SelectionlistView;
    platform::Ref<plister> SelectionList;
    platform::Ref<ColumnEditSelectCanvassc> EditSelect;
    platform::Ref<labelsc> ColumnText;
    platform::Ref<labelsc> RowText;
    platform::Ref<labelsc> SelectText;
    platform::Ref<labelsc> ValueText;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogbutton> copyb;
    platform::Ref<dialogbutton> pasteb;
    platform::Ref<hookedPopup> tabpopup;
    platform::Ref<dialogbutton> removeb;
    platform::Ref<dialogbutton> insertb;
    std::array<platform::Ref<dialogbutton>, 4> defaultb;

private:
    bool constructed_ = false;
};
