// The controls of the single-file chooser that answer to it: the file list
// (one selected row, kept by index in the chooser), the "Locations" list
// (FileBrowserModule::Locations, shared with the file browser window), the
// "Previous" list (the folder history), the path pop-up and the "New Fold"
// button. Each holds its chooser weakly and does nothing once the chooser
// has gone or closed.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/menus/popupsc.h"

#include <cstdint>

class SingleFileBrowserWin;

namespace filechooser {

// The drag origins the chooser's lists tell apart.
inline const QString FileListOrigin = QStringLiteral("filelist");
inline const QString LocationsListOrigin = QStringLiteral("locationslist");

class ChooserList : public plister {
public:
    explicit ChooserList(SingleFileBrowserWin& chooser);
    // The chooser while it is open; none once it closed.
    platform::Ref<SingleFileBrowserWin> Chooser() const;
    // The chooser lets go of its controls when it goes.
    void Forget() { chooser_ = nullptr; }

protected:
    SingleFileBrowserWin* chooser_ = nullptr;
};

class ChooserFileList : public ChooserList {
public:
    using ChooserList::ChooserList;

    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t columnWidth) override;
    bool GetRowSelection(std::int64_t row) override;
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    void Change() override;
    void DoubleClick(std::int64_t x, std::int64_t y) override;
    bool KeyDown(const QString& key) override;
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override;
    QString rowtexte(std::int64_t row, std::int64_t column) override;
};

class ChooserLocationsList : public ChooserList {
public:
    using ChooserList::ChooserList;

    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t columnWidth) override;
    bool GetRowSelection(std::int64_t row) override { return row >= 0 && row == listn(); }
    void Change() override;
    bool KeyDown(const QString& key) override;
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override;
    void DragEnter(const platform::Ref<InternalDragItem>& item) override;
    void DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(const platform::Ref<InternalDragItem>& item) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    bool ShowDragreorderLine() override { return true; }
};

class ChooserHistoryList : public ChooserList {
public:
    using ChooserList::ChooserList;

    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t columnWidth) override;
    bool GetRowSelection(std::int64_t row) override { return row >= 0 && row == listn(); }
    void Change() override;
    bool KeyDown(const QString& key) override;
    // No drag starts from a history row, and nothing is dropped there.
    bool DragRow(const platform::Ref<InternalDragItem>&, std::int64_t) override { return false; }
};

// "Computer", the folder's ancestors from the top, the folder: choosing a
// row goes up that many levels (the last row reloads the folder).
class ChooserPathPopup : public Popupsc {
public:
    explicit ChooserPathPopup(SingleFileBrowserWin& chooser);
    void Changed(std::int64_t index) override;
    // Set while the chooser fills the rows.
    bool filling = false;
    void Forget() { chooser_ = nullptr; }

private:
    SingleFileBrowserWin* chooser_ = nullptr;
};

class ChooserNewFolderButton : public dialogbutton {
public:
    explicit ChooserNewFolderButton(SingleFileBrowserWin& chooser);
    void asknameevent(const QString& tag, const QString& name) override;

    void Forget() { chooser_ = nullptr; }

private:
    SingleFileBrowserWin* chooser_ = nullptr;
};

} // namespace filechooser
