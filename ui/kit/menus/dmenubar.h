// The menu bar the main window draws inside itself: ten titles from the
// left and a clock text at the right end. It holds no menu contents: it asks
// its owner for a title's menu (GetMenu) and shows it on the host canvas
// below the title. A choice in that menu goes from the host canvas to the
// main window, never through the bar; when the menu closes the main window
// calls Reset. UpdateMacOSX hands eight of the menus to the owner for the
// platform menu bar.
//
// Coordinates are the bar's own; times are ticks (1/60 s).
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class DMenu;
class GrophicsCustom;
class Pocture;

class DMenuBar : public sc {
public:
    // The bar follows the pointer while its menu is open.
    DMenuBar() { AcceptMouseActionsWhileOnMenu = true; }

    // ---- Events of sc ----------------------------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override { dropFills(); }
    void reopene() override { dropFills(); }

    // ---- Operations -------------------------------------------------------
    // Lays the titles out (ItemLeft, ItemWidth); with draw also paints the
    // whole bar into g, which must then be given.
    void Build(const platform::Ref<GrophicsCustom>& g, bool draw);
    const QString& Clock() const { return clockval; }
    // A text that differs from the clock's (regardless of case) is stored
    // and redrawn; an equal one changes nothing.
    void Clock(const QString& text);
    // The ten titles, laid out once.
    void Construct();
    // Highlights the title called name ("__File Menu" counts as "File") and
    // records the tick count; an unknown name only clears FlashMenuTicks.
    void FlashMenu(const QString& name);
    // Opens the menu of the title called name, or of its left (-1) or right
    // (1) neighbour; at either end the same title's menu.
    void KeybOpen(const QString& name, std::int64_t direction);
    // Opens the menu of the title under x, unless it is the open one.
    void MouseAction(std::int64_t x, std::int64_t y);
    // Ends a menu interaction: no highlight, not started.
    void Reset();
    // Removes a flash highlight, unless a press started an interaction.
    void UnflashMenu();
    // Hands "File", "Edit", "Mix", "Devices", "View", "Decks", "Main List"
    // and "Tabs" to the owner (UpdateMacOSXEvent).
    void UpdateMacOSX();

    // ---- Events for the owner ---------------------------------------------
    // The title's menu, refilling the menu given when there is one; a and b
    // as the menu catalogue takes them (b 1 for the platform menu bar).
    // None: no menu.
    virtual platform::Ref<DMenu> GetMenu(const QString&, const platform::Ref<DMenu>&, std::int64_t, std::int64_t)
    {
        return nullptr;
    }
    virtual void UpdateMacOSXEvent(const QString&, const platform::Ref<DMenu>&) {}
    // Declared for the owner; the bar raises neither.
    virtual void winexit() {}
    virtual void winhide() {}

    // ---- Fields, in declaration order --------------------------------------
    QString clockval;
    // The tick count of the last flash; 0 for none pending.
    std::int64_t FlashMenuTicks = 0;
    // Bar-sized fade overlays of the plain and the highlighted titles,
    // remade in the current skin colours when none or not the bar's size.
    platform::Ref<Pocture> headingfill;
    platform::Ref<Pocture> headingfillselected;
    std::vector<std::int64_t> ItemLeft;
    QStringList Items;
    std::vector<std::int64_t> ItemWidth;
    // The highlight saved at the last release; nothing reads it.
    std::int64_t lastselecteditemb = -1;
    bool menuscreated = false;
    std::int64_t SelectedItem = -1;
    // A press on the bar started the current interaction.
    bool Started = false;
    // The menus handed over last: 0 "File", 1 "Edit", 2 "Mix", 3 "Devices",
    // 4 "View", 5 "Decks", 6 "Main List", 7 "Tabs".
    std::array<platform::Ref<DMenu>, 8> temp;
    platform::WeakRef<platform::Object> Weak;
    // 1 while the current press is a right-click.
    std::int64_t wrclick = 0;
    // The title whose menu was opened last; -1 none.
    std::int64_t lastselecteditem = -1;
    std::int64_t mousemoveinx = 0;
    std::int64_t mousemoveiny = 0;

private:
    void dropFills();
    void makeFills();
    void redraw() { Draw(nullptr, false, false); }
    // Whether the host canvas shows a menu opened from the bar.
    bool barMenuShown() const;
    std::int64_t titleIndex(const QString& name) const;
};
