// A layout tab: one layout of the main window, or a sub-tab inside one of a
// main tab's two device-tab panels ("Sub-Tabs A" and "Sub-Tabs B"). It names
// the panels (devices) it shows, hides and collapses, where its library
// boxes stand and how large they are, the column sets of its lists, the keys
// of its browser columns, and the per-tab switches of the panels.
//
// Device names compare as the program's texts do, letter case aside. Lists
// of fixed length are made full length and indexed directly; an index
// outside one raises OutOfRangeException. Only the five consistency setters
// (PlacementIndex, NextToDevices, ShowLibrary, ShowPlaylist, ShowSources)
// run Validate; every other field is written directly, and no operation lays
// the main window out except setShowHide.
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
class effe;
class plitlivie;
class transeffValues;

// A device-tab panel: its sub-tabs in strip order.
class tabdevtab : public platform::Object {
public:
    // Drops the sub-tabs from the panel.
    void Clear() { item.clear(); }
    // The last index, -1 without sub-tabs.
    std::int64_t ubo() const { return item.size() - 1; }

    QList<platform::Ref<TabClass>> item;
};

class TabClass : public platform::Object {
public:
    // The record (tabclass.cpp).
    //
    // Gives a new tab its defaults: one "Title" column of width 100 in each
    // list, the transition effect values, one device height of 768, browser
    // widths 0, 120, 120 and keys "Genre", "Artist", "Album" and "Ext", "Part
    // Fold", "Fold", two empty device-tab panels and two empty popup
    // memories; unless the tab is a sub-tab, one sub-tab "First Tab" in each
    // panel.
    void Constructor(bool isChild);
    // A new main tab with this tab's name, shown panels, placements, sizes,
    // area and sub-area switches, switches, popup memories, browser keys,
    // transition effect values and column sets (copies, apart from the drawer
    // list's); its own fresh sub-tabs, and no hidden or collapsed panels.
    platform::Ref<TabClass> Duplicate() const;
    // Appends the tab to the sub-tabs of panel 0.
    void devTab0Append(const platform::Ref<TabClass>& tab);

    // The selected sub-tab of panel 0 or 1, as stored, and storing it
    // unchecked.
    std::int64_t CurrentDeviceTab(std::int64_t panel) const;
    void CurrentDeviceTab(std::int64_t panel, std::int64_t index);
    // The sub-tab at the stored index brought within the panel's sub-tabs;
    // OutOfRangeException for a panel without sub-tabs.
    platform::Ref<TabClass> GetCurrentDeviceTab(std::int64_t panel) const;

    // Panel visibility (tabvisibility.cpp).
    //
    // Collapsing: whether the panel is collapsed, and collapsing (once) or
    // expanding it.
    bool DeviceCollapsed(const QString& name) const;
    void DeviceCollapsed(const QString& name, bool collapsed);
    // Whether any sub-tab of either panel shows the device.
    bool hasdeviceindevicetabs(const QString& name) const;
    // Whether the device shows on the current sub-tab of the first device-tab
    // panel that is shown, neither hidden nor collapsed.
    bool hasdeviceindevicetabsShown(const QString& name) const;
    // The current tab's option "Hide Keeping Collapsed" (boolv entry 10).
    bool hidecollapsers() const;
    // setShowHide1, then the main window's layout pass (the interface's:
    // ui/library/tabs/tabshowhide.cpp).
    void setShowHide(const QString& name, std::int64_t mode);
    // Shows, hides or expands the device; mode 2 first keeps the deck
    // panels from showing together.
    void setShowHide1(const QString& name, std::int64_t mode);
    // Takes the device out of Shown; hidden and collapsed stay.
    void shownremove(const QString& name);
    // Takes out of Shown every device the current sub-tab of a shown
    // device-tab panel shows.
    void Clean();
    // Whether the sources list shows as a box of its own.
    bool showSources() const;
    std::int64_t samplereditori() const { return SamplerEditoriv; }
    void samplereditori(std::int64_t index) { SamplerEditoriv = index; }

    // Whether the tab shows these devices, on itself or on a sub-tab.
    bool ShowMixer() const;
    bool ShowSmallMixer() const;
    bool ShowAutomixDisplay() const;
    bool ShowEffects(std::int64_t index) const;
    bool ShowSpectrum() const;
    bool ShowOffsetplay() const;
    bool ShowTransitionEditor() const;
    bool ShowSampler(std::int64_t index) const;
    bool ShowsDeckEffects() const;

    // The features of the library and main playlist panels.
    bool ShowAlphabets() const { return ShowLibrarySub[0]; }
    void ShowAlphabets(bool value) { ShowLibrarySub[0] = value; }
    bool ShowArtworkBrowser() const { return ShowLibrarySub[1]; }
    void ShowArtworkBrowser(bool value) { ShowLibrarySub[1] = value; }
    void ShowBrowser(bool value) { ShowLibrarySub[2] = value; }
    // The column browser; with which 1 also its one-column forms (entries 10
    // and 11). Not const, so that a call with a number never competes with
    // the setter above.
    bool ShowBrowser(int which)
    {
        return ShowLibrarySub[2] || (which == 1 && (ShowLibrarySub[10] || ShowLibrarySub[11]));
    }
    bool showlibrarytabs() const { return ShowLibrarySub[5]; }
    bool ShowStatusBar() const { return ShowLibrarySub[6]; }
    bool ShowDrawerList() const { return ShowLibrarySub[7]; }
    bool ShowPlaylistEditor() const { return ShowPlaylistSub[0]; }
    bool ShowRequests() const { return ShowPlaylistSub[2]; }
    bool ShowAutoListStatusBar() const { return ShowPlaylistSub[4]; }

    // Placements, sizes and list columns (tabplacement.cpp).
    //
    // The number of boxes shown, 0 to 3.
    std::int64_t NumBoxes() const;
    // The box kind at the position when its stored switch shows it, else at
    // the position before (-1 answers 0).
    std::int64_t uPlacementWidth(std::int64_t position) const;
    // The devices area's estimated height from the panels in Shown: 0 for
    // none, else at least 60.
    std::int64_t DevicesHeight() const;
    // A copy of a list kind's column set (0 library, 1 main playlist, 2 and
    // -1 side edit, 3 play logs, 4 file browser); nothing for other kinds.
    platform::Ref<ColumnStore> CopyColumns(std::int64_t kind) const;
    // The kind's column set (-1 every one) becomes a copy of the set, or of
    // the other tab's set of that kind.
    void pasteColumns(const platform::Ref<ColumnStore>& columns, std::int64_t kind);
    void pasteColumns(const platform::Ref<TabClass>& tab, std::int64_t kind);
    // The tab's own column set for a library list showing the view.
    platform::Ref<ColumnStore> tlistColumns(const platform::Ref<plitlivie>& view) const;
    // The remembered choice of a pop-up of group 0 or 1 at a level, kept
    // apart for each choice of the levels above.
    std::int64_t PopupIndexOLD(std::int64_t group, std::int64_t level) const;
    void PopupIndexOLD(std::int64_t group, std::int64_t level, std::int64_t value);
    // Scratch dictionary 0 to 9, made empty on first request.
    platform::Ref<platform::Dictionary> tempDict(std::int64_t index);

    // Consistency (tabvalidate.cpp).
    //
    // The used placement positions get distinct shown boxes, the most
    // recently changed first, position `changed` (-1 none) keeping its box;
    // Shown keeps only the panels the menu catalogue offers. Nothing when no
    // box is shown.
    void Validate(std::int64_t changed);
    // The setters that validate: a box kind at a position (0 to 2; any other
    // raises OutOfRangeException before anything changes), what stands
    // beside the devices, and the three area switches.
    void PlacementIndex(std::int64_t position, std::int64_t kind);
    void NextToDevices(std::int64_t value);
    void ShowLibrary(bool value);
    void ShowPlaylist(bool value);
    void ShowSources(bool value);

    std::int64_t ArtworkHeight = 0;
    bool autolisthorizontalscroll = false;
    // Per-tab switches the panels keep: 0 the transition editor shows its
    // effects, 2 the transition view's second wave height, 10 "Hide Keeping
    // Collapsed".
    std::array<bool, 20> boolv{};
    std::int64_t BrowserHeight = 0;
    std::array<QString, 3> BrowserKey;
    std::array<QString, 3> BrowserKeyfb;
    std::array<std::int64_t, 3> browserWidth{};
    QList<QString> CollapsedDevices;
    bool Collapsible = false;
    bool collapsibleg = false;
    std::array<platform::Ref<effe>, 3> compLayerMainCurEff;
    std::array<std::int64_t, 2> currentdevicetabv{};
    // 0 "Top Left", 1 "Top Right", 2 "Bottom Left", 3 "Bottom Right".
    std::int64_t DevicePlacement = 0;
    std::array<bool, 2> devicetabHidden{};
    // Panel 0 shows as "Sub-Tabs A", panel 1 as "Sub-Tabs B".
    std::array<platform::Ref<tabdevtab>, 2> devtabs;
    platform::Ref<plitlivie> DrawerList;
    platform::Ref<ColumnStore> DrawerListColumns;
    std::int64_t DrawerListWidth = 0;
    // Per effects panel "Effects 1" to "Effects 3": the chain it shows, and
    // the chain's selected slot (three entries from the constructor on).
    std::vector<std::int64_t> EffectIndex;
    std::vector<std::int64_t> EffectSlot;
    platform::Ref<effe> fxmaincureff;
    QList<QString> hidden;
    bool hidealldev = false;
    std::array<std::int64_t, 10> ival{};
    // Placement positions in the order of their latest change, most recent
    // first.
    std::array<std::int64_t, 3> LastPlacementAltered{};
    std::array<std::int64_t, 3> lastv{};
    platform::Ref<plitlivie> Library;
    bool LibraryHorizontalScroll = false;
    // Column sets: 0 library and playlists, 1 play logs, 2 file browser;
    // 3 to 5 stay empty.
    std::array<platform::Ref<ColumnStore>, 6> listcolsv;
    std::int64_t LocationsListWidth = 0;
    QString Name;
    // 0 "None", 1 "Device Height", 2 "Full Height".
    std::int64_t NextToDevicesval = 0;
    // The box kind at placement position 0 to 2: 0 sources list, 1 library,
    // 2 main playlist.
    std::array<std::int64_t, 3> PlacementIndexval{};
    std::array<std::int64_t, 4> PlacementWidth{};
    std::array<platform::Ref<platform::Dictionary>, 2> popupMemDict;
    std::array<bool, 10> SamplerControls{};
    std::array<bool, 10> SamplerEditor{};
    std::int64_t SamplerEditoriv = 0;
    bool ShowArtworkAtSides = false;
    bool ShowArtworkWithinDeck = false;
    std::array<bool, 20> ShowLibrarySub{};
    bool showlibraryval = false;
    QList<QString> Shown;
    std::array<bool, 10> ShowPlaylistSub{};
    bool Showplaylistval = false;
    bool ShowSourcesVal = false;
    std::int64_t sourcesOnLeftSide = 0;
    platform::Ref<ColumnStore> SubListColumns;
    std::array<platform::Ref<platform::Dictionary>, 10> tempDict_;
    platform::Ref<transeffValues> transeffvaluesp;
    QList<std::int64_t> deviceheightval;
    std::int64_t mainadjust_editindex = 0;
};
