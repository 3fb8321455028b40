// The tab layout editor's preview: a small drawing of the main window as a
// tab lays it out. The current screen is a filled rectangle; the devices
// area is a framed box labelled "Devices" in the tab's corner; each library
// box the tab shows is a framed box labelled "Sources", "Library" or "Main
// Playlist", one of them beside the devices when the tab asks for it. A
// press inside a library box raises ChangePlacementIndex for it. The
// preview reads the tab and never changes it.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <array>
#include <cstdint>
#include <functional>

class TabClass;

class TabDesignClass : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    // Always true: the preview is drawn afresh whenever the host draws it.
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Hit test of the boxes of the latest drawing; always false.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // Stores the tab (none: an empty screen) and redraws the preview.
    void tab(const platform::Ref<TabClass>& value);

    // ---- Event for the users ----------------------------------------
    // The box pressed (0 to 2) and the press point in the preview.
    std::function<void(std::int64_t box, std::int64_t x, std::int64_t y)> ChangePlacementIndex;

    // ---- Properties -------------------------------------------------
    // The rectangle of the box of each placement position as last drawn,
    // in the preview's pixels; -1 in all four for a box not drawn.
    std::array<std::int64_t, 3> BoxH{};
    std::array<std::int64_t, 3> BoxW{};
    std::array<std::int64_t, 3> BoxX{};
    std::array<std::int64_t, 3> BoxY{};
    platform::Ref<TabClass> Tabval;
};
