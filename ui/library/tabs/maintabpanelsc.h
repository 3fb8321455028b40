// The main window's strip of main tabs (and of the device tabs): a
// light-weight control holding its tabs and the selected one, drawn from the
// skin's tab pictures, each tab as wide as its name needs. A press on a tab
// selects it (Loadtcon); a second press on the selected tab within the
// double-click time raises doubleclick. A secondary press on the main strip
// opens the "tab menu" of the main tabs; on a device strip it acts as a
// primary press. It records its loads, changes and redraws.
#pragma once

#include "platform/ref.h"
#include "platform/text.h"
#include "ui/kit/controls/sc.h"
#include "base/values/tabclass.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>

class MainTabPanelsc : public sc {
public:
    using sc::Draw;
    // Rebuilds the strip from the tabs: with -1 the tab named as the one
    // selected before stays selected (the last of equal names; the first
    // when none has it), with an index that tab is selected. An empty list
    // empties the strip without a redraw.
    void Load(const QList<platform::Ref<TabClass>>& tabs, std::int64_t index);
    // Selects the tab, tells the owner (Loadtcon) and redraws.
    void ChangeTab(std::int64_t index, bool)
    {
        listn = index;
        changes.append(index);
        Loadtcon(index);
        Draw();
    }
    // The tab (kept within the strip's tabs) as if its button were pressed.
    void SimulateChangeTab(std::int64_t index)
    {
        ChangeTab(std::max<std::int64_t>(0, std::min<std::int64_t>(TabName.size() - 1, index)), false);
    }
    // Renames the selected tab on the strip only; its tab keeps its name.
    void CurrentTabName(const QString& name);
    // Removes a tab, never the only one, and selects the tab then at the
    // selected place.
    void DeleteTab(std::int64_t index);
    void Draw()
    {
        ++draws;
        sc::Draw(nullptr, false, false);
    }

    // ---- Handlers of the base events (maintabpanelsc.cpp) -------------
    // Whether the selection, the count or a name changed since the last
    // drawing.
    bool ContentChanged() override;
    bool DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void Open() override;

    // The tab under x (strip coordinates) as last drawn, -1 for none; a
    // boundary shared by two tabs is the left one's.
    std::int64_t TabAt(std::int64_t x) const;

    // ---- Events for the owner -------------------------------------------
    virtual void Loadtcon(std::int64_t) {}
    virtual bool doubleclick(std::int64_t) { return false; }

    // True for the two strips of device tabs, set before the canvas
    // registers them; false for the main tab strip.
    bool isdevicetabs = false;

    // The tabs as loaded, and their names as drawn, in display order.
    QList<platform::Ref<TabClass>> tcon;
    QList<QString> TabName;
    std::int64_t listn = 0;
    // The layout of the last drawing: tabs end to end from x = 0.
    QList<std::int64_t> TabLeft;
    QList<std::int64_t> TabWidth;
    // The state the last drawing showed.
    std::int64_t lastlistn = 0;
    std::int64_t lastnumtabs = 0;
    QList<QString> lasttabname;
    // Ticks of the latest press, and of the press on the selected tab that
    // may start a double click (0: none).
    std::int64_t lastclica = 0;
    std::int64_t lastclict = 0;

    QList<std::int64_t> changes;
    std::int64_t loads = 0;
    std::int64_t draws = 0;

private:
    void showTabMenu();
};
