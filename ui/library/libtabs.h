// The library panel's tab strip: each tab holds a view of a playlist; the
// tab made current shows its view in the library list, the view left is
// stored into its tab, and a context menu closes one tab or all the others.
#pragma once

#include "ui/library/ptabviesc.h"

class DMenu;

class libtabs : public ptabviesc {
public:
    platform::Ref<plitlivie> CurrentView() override;
    // Always stores the library list's view into the tab it leaves.
    bool OKToSave() override { return true; }
    // The library list loads the view (load mode 2 meanwhile); a missing
    // view changes nothing.
    void Loadtcon(const platform::Ref<plitlivie>& view) override;
    // Opens the menu "libtabs menu" ("Close Tab", "Close Other Tabs") for
    // the tab, on the main window's canvas at x, y, unless the strip holds
    // one tab or none. Always consumes the click.
    bool showcontextualmenu(std::int64_t x, std::int64_t y, std::int64_t tabIndex);
    // A secondary press at x, y in the strip: the menu for the tab under x,
    // where the press was on the canvas.
    bool showcontextualmenu(std::int64_t x, std::int64_t y) override
    {
        return showcontextualmenu(RealLeftout() + x, RealTopout() + y, xtotabindex(x));
    }
    // The choice of that menu; any other menu is ignored.
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
};
