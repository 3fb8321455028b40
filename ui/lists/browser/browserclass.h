// The column browser: up to three browser columns beside or above a song
// list, each listing the distinct values of one tag key (genre, artist,
// album ...) among the entries that the search and the columns to its left
// let through, with the number of entries per value. Choosing values in a
// column narrows the song list and every column to its right.
//
// The browser keeps no selection of its own: column c's chosen values live
// in the shown view's browsel[c] (pool index mapped to true; empty lets
// everything through), and the values and counts of the last load in the
// song list's BrowserDict, Browsercounts and browserkeyl. So every view gets
// its own choices back when it is shown again.
//
// The library panel makes three browsers over the library list: the main
// one (viewMode 0) owns the nine column controls; the left (-1) and right
// (1) side placements show the main browser's column 0 or column 2 as a
// full-height strip. The picture list makes one more with weblist set.
//
// The model stands in browsermodel.cpp, the layout and scrolling in
// browserlayout.cpp.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>
#include <vector>

class BrowserListbox;
class DMenu;
class piclistsc;
class plistertsyd;
class plisterScrollBarsc;
class plitli;
class songListsc;

class BrowserClass : public scContainer {
public:
    BrowserClass();
    ~BrowserClass() override;

    // ---- Handlers of the container's events --------------------------
    // Builds the columns and lays them out; false.
    bool adders() override { return Event_adders(); }
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override { Event_MenuSelectionev(menu); }
    bool Event_adders();
    // "browser key reset": a new key for the column in the menu's extra;
    // "browser n filt": a new count threshold. Other menus change nothing.
    void Event_MenuSelectionev(const platform::Ref<DMenu>& menu);

    // ---- Own operations ----------------------------------------------
    // Builds the column controls (main browser only) and adds each column's
    // host and bar as children. The argument is not used.
    void addConts(std::int64_t unused);
    // Whether the value (-2: row 0, the row for all values) is chosen.
    bool GetSelected(std::int64_t column, std::int64_t value);
    // The column's values in the last load, in ascending order of their
    // texts; their counts are left in tempCount in the same order.
    std::vector<std::int64_t> GetValues(std::int64_t column);
    // Refills the column's list from GetValues and the column's choices.
    void LoadItems(std::int64_t column, bool reload, std::int64_t loadmode);
    // Breaks the links between the browser, its lists, its song list and its
    // picture list, so that all of them can be freed.
    void prepareToClose();
    // Scrolls the column so that the row above its first chosen row is on
    // top, unless that row is in view already.
    void ScrollToVisible(std::int64_t column);
    // Records a user's choice; -2 with true clears the column's choices.
    void SetSelected(std::int64_t column, std::int64_t value, bool selected);
    // Chooses, sizes and shows the columns within the browser's rectangle.
    void SetWidths();
    // Gives the three column lists the global row height, text size and font.
    void updateheights();
    // Brings each column's scroll bar up to date with its list.
    void updatescrollbars();
    // The column's change of choices is complete: the song list reloads from
    // that column on.
    void UpdateSelected(std::int64_t column);

    // The tag key's pool that the column's value texts come from, by the key
    // set that applies to the shown view.
    std::int64_t columnKey(std::int64_t column);
    // Whether the shown view lists a disk folder (the file-browser key set).
    bool fileBrowserKeys();

    // ---- Fields --------------------------------------------------------
    std::array<platform::Ref<BrowserListbox>, 3> List;
    // The song list that this browser summarises and narrows.
    platform::Ref<songListsc> lister;
    std::array<platform::Ref<plistertsyd>, 3> ListView;
    std::array<platform::Ref<plisterScrollBarsc>, 3> Scrollbar;
    // The counts of the values last returned by GetValues, in their order.
    std::vector<std::int64_t> tempCount;
    // 0 main browser, -1 left placement (column 0), 1 right placement
    // (column 2); any other value lays nothing out.
    std::int64_t viewMode = 0;
    // The picture list that owns this browser; held weakly, since the
    // picture list holds the browser.
    platform::WeakRef<piclistsc> weblist;
};
