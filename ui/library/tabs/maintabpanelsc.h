// The main window's strip of main tabs (and of the device tabs), as far as
// the program has one yet: a light-weight control holding the names of its
// tabs and the selected one. It records its loads, changes and redraws until
// the strip draws itself.
#pragma once

#include "platform/ref.h"
#include "platform/text.h"
#include "ui/kit/controls/sc.h"
#include "ui/library/tabs/tabclass.h"

#include <QList>
#include <QString>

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
    }
    // Selects the tab, tells the main window to switch to it and redraws.
    void ChangeTab(std::int64_t index, bool)
    {
        listn = index;
        changes.append(index);
        Draw();
    }
    void Draw() { ++draws; }

    // True for the two strips of device tabs, set before the canvas
    // registers them; false for the main tab strip.
    bool isdevicetabs = false;

    QList<QString> names;
    std::int64_t listn = 0;
    QList<std::int64_t> changes;
    std::int64_t loads = 0;
    std::int64_t draws = 0;
};
