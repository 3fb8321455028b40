// The deck display's presses: the elapsed-time area toggles the precision,
// a right click opens the deck's playlist menu, the timeline seeks, and a
// press elsewhere drags the deck's entry out of the display.
#include "ui/decks/display/wavedecknwtclasssc.h"

#include "model/decks/ppla.h"
#include "ui/decks/playlistfilesmenu.h"
#include "ui/kit/controls/internaldragitem.h"

#include <algorithm>
#include <cstdlib>

using platform::Ref;

bool WaveDecknwtClasssc::UpdateCursor(std::int64_t x, std::int64_t y) const
{
    if (OffMode)
        return false;
    const std::int64_t w = Ktimelinewidth();
    return 304 < x && x < 304 + w && 7 < y && y < 17;
}

bool WaveDecknwtClasssc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    // Tested before the right click and without regard to y, so either button toggles the
    // precision anywhere in this column.
    if (0 < x && x < 92) {
        ToggleTime();
        return false;
    }
    if (RightClick()) {
        prefmo::viewPlaylistFilesMenu(platform::Self(this), x, y, pla);
        return false;
    }
    // mode1 tells MouseDrag and MouseUp what the press began: 0 is a seek on the timeline, 1 a
    // possible drag of the entry.
    mode1 = 0;
    if (UpdateCursor(x, y)) {
        isDown = true;
        DragAction(x, false);
        return true;
    }
    startx = x;
    starty = y;
    dragstarted = false;
    mode1 = 1;
    return true;
}

void WaveDecknwtClasssc::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (mode1 == 0) {
        DragAction(x, false);
        return;
    }
    if (mode1 != 1 || dragstarted)
        return;
    const Ref<plit> entry = dragPlitItem();
    if (!entry)
        return;
    // A drag starts only after more than 2 pixels on either axis, so a slightly shaky click from x
    // 100 to 102 does not count, but 103 does.
    if (std::abs(x - startx) <= 2 && std::abs(y - starty) <= 2)
        return;
    auto item = platform::New<InternalDragItem>();
    item->plit.push_back(entry);
    item->ShowPoctureAlways = true;
    item->Origin = QStringLiteral("wavdisp") + QString::number(index_for_events);
    if (item->Count() > 0) {
        dragstarted = true;
        StartDrag(item, x, y);
    }
}

void WaveDecknwtClasssc::MouseUp(std::int64_t x, std::int64_t)
{
    // The release height is not looked at, so a seek is completed even when the mouse has left the
    // strip.
    if (mode1 == 0)
        DragAction(x, true);
    isDown = false;
}

void WaveDecknwtClasssc::DragAction(std::int64_t x, bool released)
{
    const double w = double(Ktimelinewidth());
    // The strip maps from 5 pixels inside each end, and the clamp holds positions beyond. With a
    // width of 110, x 359 gives 50 / 100, so half of a 240-second song is 120 seconds.
    const double q = std::clamp((double(x - 304) - 5) / (w - 10), 0.0, 1.0);
    const double s = q * Duration();
    Position(s);
    if (released)
        SetPosition(s);
    else
        DisplayPosition(s);
}

Ref<plit> WaveDecknwtClasssc::dragPlitItem() { return pla ? pla->TheItem : nullptr; }
