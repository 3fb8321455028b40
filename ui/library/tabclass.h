// A user tab: one layout of the main window, with the panels (devices) it
// shows and where, the sizes of its areas, the column sets of its lists, the
// keys of its browser columns, the switches of its library, playlist and
// sampler areas, two small integer dictionaries and two groups of device
// sub-tabs, each a tab of its own.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class ColumnStore;
class TabClass;

// A group of device sub-tabs.
class tabdevtab : public platform::Object {
public:
    QList<platform::Ref<TabClass>> item;
};

class TabClass : public platform::Object {
public:
    // Gives a new tab its defaults: the browser keys and widths, one
    // "Title" column of width 100 in each list, empty popup memories, one
    // device height of 768, three effect panels, and, unless the tab is a
    // sub-tab, one sub-tab "First Tab" in each sub-tab group.
    void Constructor(bool isChild);
    // The selected sub-tab of the group.
    void CurrentDeviceTab(std::int64_t group, std::int64_t index);
    void samplereditori(std::int64_t index) { SamplerEditoriv = index; }
    // Brings the tab into a consistent state before it is used; the panel
    // catalogue that would prune unknown panel names comes with the layout
    // editor, so every name is kept.
    void Validate(std::int64_t mode);

    QString Name;
    std::int64_t ArtworkHeight = 0;
    std::int64_t BrowserHeight = 0;
    std::int64_t DevicePlacement = 0;
    std::int64_t NextToDevicesval = 0;
    std::int64_t LocationsListWidth = 0;
    std::int64_t DrawerListWidth = 0;
    std::int64_t sourcesOnLeftSide = 0;
    std::int64_t SamplerEditoriv = 0;
    std::int64_t mainadjust_editindex = 0;
    bool showlibraryval = false;
    bool Showplaylistval = false;
    bool ShowSourcesVal = false;
    bool ShowArtworkWithinDeck = false;
    bool ShowArtworkAtSides = false;
    bool Collapsible = false;
    bool LibraryHorizontalScroll = false;
    bool autolisthorizontalscroll = false;
    bool collapsibleg = false;
    bool hidealldev = false;
    std::array<std::int64_t, 3> LastPlacementAltered{};
    std::array<std::int64_t, 3> PlacementIndexval{};
    std::array<std::int64_t, 4> PlacementWidth{};
    std::array<std::int64_t, 3> browserWidth{};
    // For effect-chain panel i of the tab: the grid row and position of its
    // chain.
    std::vector<std::int64_t> EffectIndex;
    std::vector<std::int64_t> EffectSlot;
    std::array<std::int64_t, 10> ival{};
    QList<std::int64_t> deviceheightval;
    std::array<std::int64_t, 2> currentdevicetabv{};
    std::array<bool, 20> ShowLibrarySub{};
    std::array<bool, 10> ShowPlaylistSub{};
    std::array<bool, 10> SamplerEditor{};
    std::array<bool, 10> SamplerControls{};
    // Entry 0: the transition editor shows its effects.
    std::array<bool, 20> boolv{};
    QList<QString> Shown;
    QList<QString> CollapsedDevices;
    QList<QString> hidden;
    std::array<QString, 3> BrowserKey;
    std::array<QString, 3> BrowserKeyfb;
    std::array<platform::Ref<ColumnStore>, 6> listcolsv;
    platform::Ref<ColumnStore> SubListColumns;
    platform::Ref<ColumnStore> DrawerListColumns;
    std::array<platform::Ref<platform::Dictionary>, 2> popupMemDict;
    std::array<platform::Ref<tabdevtab>, 2> devtabs;
    // The tab shows the panel "Spectrum".
    bool ShowSpectrum() const { return Shown.contains(QStringLiteral("Spectrum")); }
    // One of the sub-tabs of the tab's device-tab panels shows that panel.
    bool hasdeviceindevicetabs(const QString& name) const
    {
        for (const platform::Ref<tabdevtab>& group : devtabs) {
            if (!group)
                continue;
            for (const platform::Ref<TabClass>& sub : group->item) {
                if (sub && sub->Shown.contains(name))
                    return true;
            }
        }
        return false;
    }
};
