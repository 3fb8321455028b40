// The main window's strip of main tabs (and of the device tabs): a
// light-weight control holding the names of its tabs and the selected one.
// It draws the tabs side by side, switches to a tab the user presses and
// reports a second press on the selected tab within the double-click time.
// It records its loads, changes and redraws.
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
    // selected before stays selected (the first when none is), with an index
    // that tab is selected.
    void Load(const QList<platform::Ref<TabClass>>& tabs, std::int64_t index)
    {
        const QString before = listn >= 0 && listn < names.size() ? names[listn] : QString();
        names.clear();
        for (const platform::Ref<TabClass>& tab : tabs)
            names.append(tab->Name);
        listn = index;
        if (index == -1) {
            listn = 0;
            for (qsizetype i = 0; i < names.size(); ++i) {
                if (platform::TextEquals(names[i], before)) {
                    listn = i;
                    break;
                }
            }
        }
        ++loads;
        sc::Draw(nullptr, false, false);
    }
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
        ChangeTab(std::max<std::int64_t>(0, std::min<std::int64_t>(names.size() - 1, index)), false);
    }
    void Draw()
    {
        ++draws;
        sc::Draw(nullptr, false, false);
    }

    // ---- Handlers of the base events (maintabpanelsc.cpp) -------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // A press on another tab changes to it; a press on the selected tab
    // within the double-click time of the previous one raises doubleclick,
    // and when that answers false it counts as a plain press on the selected
    // tab, which changes nothing.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // The tab under x (strip coordinates), -1 for none.
    std::int64_t TabAt(std::int64_t x) const;
    // The width of one tab: the strip divided among its tabs, at most 160.
    std::int64_t TabWidth() const;

    // ---- Events for the owner -------------------------------------------
    virtual void Loadtcon(std::int64_t) {}
    virtual bool doubleclick(std::int64_t) { return false; }

    // True for the two strips of device tabs, set before the canvas
    // registers them; false for the main tab strip.
    bool isdevicetabs = false;

    QList<QString> names;
    std::int64_t listn = 0;
    QList<std::int64_t> changes;
    std::int64_t loads = 0;
    std::int64_t draws = 0;
    // The tick of the last press on the selected tab (0: none since the
    // last double click).
    std::int64_t lastSelectedPress = 0;
};
