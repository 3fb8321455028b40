// Keeping a tab consistent after a change of its placements or of the
// boxes it shows, and the setters that do so.
#include "base/values/tabclass.h"

#include "platform/checked.h"
#include "platform/text.h"
#include "base/values/devicecatalogue.h"

#include <algorithm>

namespace {

bool inList(const std::array<std::int64_t, 3>& list, std::int64_t value)
{
    return std::find(list.cbegin(), list.cend(), value) != list.cend();
}

// Whether the menu catalogue offers the panel.
bool offered(const QString& name)
{
    const std::int64_t count = tabmodule::NumAvailableDevices();
    for (std::int64_t i = 0; i < count; ++i) {
        if (platform::TextEquals(name, tabmodule::AvailableDeviceString(i)))
            return true;
    }
    return false;
}

} // namespace

// Gives the positions in use different shown kinds where it can. The position passed as changed
// keeps its kind and the others give way; -1 favours none. With all boxes shown and placements 0,
// 1, 2, setting position 0 to 2 makes 2, 1, 2, and the repeated 2 becomes 0: 2, 1, 0.
void TabClass::Validate(std::int64_t changed)
{
    const std::int64_t n = NumBoxes();
    if (n == 0)
        return;

    // The positions in use, the most recently changed first.
    std::array<std::int64_t, 3> order{-1, -1, -1};
    for (std::size_t i = 0; i < 3; ++i) {
        // Positions past the last box in use are pulled back to it, and a repeat takes the lowest
        // free one. With two boxes, 2, 1, 0 becomes 1, 0, 2, of which the first two are used.
        const std::int64_t position = std::min(n - 1, LastPlacementAltered[i]);
        if (!inList(order, position)) {
            order[i] = position;
            continue;
        }
        for (std::int64_t free = 0; free < 3; ++free) {
            if (!inList(order, free)) {
                order[i] = free;
                break;
            }
        }
    }

    const bool shown[3] = {showSources(), showlibraryval, Showplaylistval};
    QList<std::int64_t> used;
    // Recorded before the loop, so that no other position can hold on to the kind just chosen.
    if (changed != -1)
        used.append(platform::At(PlacementIndexval, changed));
    for (std::int64_t j = 0; j < n; ++j) {
        const std::int64_t position = order[std::size_t(j)];
        if (changed != -1 && position == changed)
            continue;
        // A reference, so the replacement below is written straight into the placements. If no
        // candidate fits, the kind stays as it is.
        std::int64_t& kind = platform::At(PlacementIndexval, position);
        if (kind >= 0 && kind <= 2 && (!shown[kind] || used.contains(kind))) {
            // The other two kinds in ascending order; the first shown and not
            // yet given out takes the place.
            for (std::int64_t candidate = 0; candidate < 3; ++candidate) {
                if (candidate != kind && shown[candidate] && !used.contains(candidate)) {
                    kind = candidate;
                    break;
                }
            }
        }
        used.append(kind);
    }

    // Runs backwards, because removing an entry shifts only those already looked at.
    for (qsizetype i = Shown.size() - 1; i >= 0; --i) {
        if (!offered(Shown[i]))
            Shown.removeAt(i);
    }
}

void TabClass::PlacementIndex(std::int64_t position, std::int64_t kind)
{
    // Checked access made before anything is written; the indexing below relies on the position
    // being in range.
    platform::At(PlacementIndexval, position);
    const std::array<std::int64_t, 3> before = LastPlacementAltered;
    PlacementIndexval[std::size_t(position)] = kind;
    LastPlacementAltered[0] = position;
    // Setting the same position again leaves the order alone. Changing 1 when the order is 0, 1, 2
    // gives 1, 0, 1; Validate puts the free position 2 in place of the repeat.
    if (before[0] != position) {
        LastPlacementAltered[1] = before[0];
        LastPlacementAltered[2] = before[1];
    }
    Validate(position);
}

void TabClass::NextToDevices(std::int64_t value)
{
    NextToDevicesval = value;
    Validate(-1);
}

// A box that appears or goes changes how many positions are in use, so the placements are settled
// again, with no position favoured.
void TabClass::ShowLibrary(bool value)
{
    showlibraryval = value;
    Validate(-1);
}

void TabClass::ShowPlaylist(bool value)
{
    Showplaylistval = value;
    Validate(-1);
}

void TabClass::ShowSources(bool value)
{
    ShowSourcesVal = value;
    Validate(-1);
}
