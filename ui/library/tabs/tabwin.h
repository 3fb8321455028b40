// The tab layout editor, in its least form: a window that shows the layout
// preview of the tab being edited and lets a press on one of the preview's
// library boxes choose which panel that box holds. At most one is open; a
// new one edits the current main tab.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <cstdint>

class DMenu;
class TabClass;
class TabDesignClass;
namespace dialogparts {
class Canvas;
}

class TabWin : public windowm {
public:
    static constexpr int windowWidth = 540;
    static constexpr int windowHeight = 260;

    // The open editor, else a new one, built and shown.
    static TabWin* Editor();
    // The open editor, else nothing.
    static TabWin* current();

    TabWin();
    ~TabWin() override;

    // Builds the canvas with the preview and loads the current main tab.
    void Construct();
    // The tab being edited (none: nothing is edited); the preview shows it.
    void LoadTab(const platform::Ref<TabClass>& tab);
    const platform::Ref<TabClass>& CurrentTab() const { return currentTab_; }

    const platform::Ref<dialogparts::Canvas>& Main() const { return main_; }
    const platform::Ref<TabDesignClass>& TabDesign() const { return tabDesign_; }

    // A press in the preview's box: the menu of the areas the tab shows,
    // the one in that box ticked, at the press point.
    void TabDesign_ChangePlacementIndex(std::int64_t box, std::int64_t x, std::int64_t y);
    // The area chosen in that menu goes into the box; the preview shows the
    // tab again.
    void Main_MenuSelection(const platform::Ref<DMenu>& menu);

    // Once closed the editor lets its canvas go and deletes itself.
    void Closed() override;

private:
    void release();

    platform::Ref<dialogparts::Canvas> main_;
    platform::Ref<TabDesignClass> tabDesign_;
    platform::Ref<TabClass> currentTab_;
    bool released_ = false;
};
