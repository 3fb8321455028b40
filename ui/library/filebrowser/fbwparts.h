// The controls of the "File Browser" window (ui/library/filebrowserwin.h)
// that hand their events to it: the three lists (locations, files, add
// list), which keep no rows of their own; their hosts, which answer with the
// window's scroll bars; the two pop-ups, which show their menu through the
// window's canvas; and the buttons, whose click runs a window handler.
#pragma once

#include "platform/ref.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/popupsc.h"

#include <functional>

class FileBrowserWin;

namespace fbwparts {

// Which of the window's lists a part serves.
enum class Side { Locations, Files, Add };

// The drag origins of the window's lists.
inline const QString fileListOrigin = QStringLiteral("filelist");
inline const QString addListOrigin = QStringLiteral("addlist");
inline const QString locationsListOrigin = QStringLiteral("locationslist");

class List : public plister {
public:
    // The locations list keeps its one selected row itself and is asked
    // for it on every query, so that a rebuild clears it; the other two ask
    // the window's arrays.
    explicit List(Side listSide) : side(listSide)
    {
        if (side == Side::Locations)
            ttmode = 1;
    }

    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;
    bool GetRowSelection(std::int64_t row) override;
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    void Change() override;
    void DoubleClick(std::int64_t, std::int64_t) override;
    bool KeyDown(const QString& key) override;
    QString rowtexte(std::int64_t row, std::int64_t column) override;
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override;
    void DragEnter(const platform::Ref<InternalDragItem>& item) override;
    void DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(const platform::Ref<InternalDragItem>& item) override;
    bool ShowDragreorderLine() override { return true; }
    void DropObject(const platform::Ref<InternalDragItem>& item) override;


    const Side side;
    platform::WeakRef<FileBrowserWin> window;
    // The locations list's selected row; -1 for none.
    std::int64_t current = -1;

private:
    // The window while it is open; none once it has closed.
    platform::Ref<FileBrowserWin> open() const;
};

// A list host whose scroll bar is the window's own.
class View : public plistertsyd {
public:
    platform::Ref<plisterScrollBarsc> ObtainScrollBar() override { return bar; }
    platform::Ref<plisterScrollBarsc> bar;
};

// A pop-up that shows its menu through the window's canvas.
class Popup : public Popupsc {
public:
    void ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu) override
    {
        if (onShowMenu)
            onShowMenu(x, y, menu);
    }
    std::function<void(std::int64_t, std::int64_t, const platform::Ref<DMenu>&)> onShowMenu;
};

// A button whose click runs the handler; the window stays alive while it
// runs, also when the handler closes it.
class Button : public genbutsc {
public:
    void UpActionValid() override;
    std::function<void()> onUp;
    platform::WeakRef<FileBrowserWin> window;
};

} // namespace fbwparts
