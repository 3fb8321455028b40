/*
 * Mouse handling for the editor's timeline. A press counts only when UpdateCursor finds the point
 * on the strip. DragAction then turns x into seconds with PositionAt, moves the display's own
 * marker and tells the owner: DisplayPosition during the drag, SetPosition at the release.
 */
#include "ui/decks/display/editordisplayclasssc.h"

#include <algorithm>

bool EditorDisplayClasssc::UpdateCursor(std::int64_t x, std::int64_t y) const
{
    if (OffMode)
        return false;
    // Both ends are exclusive, so the strip covers x from 6 to TimelineWidth() + 4 and y from 28
    // to 33.
    return x >= 6 && x < TimelineWidth() + 5 && y > 27 && y < 34;
}

double EditorDisplayClasssc::PositionAt(std::int64_t x) const
{
    const double span = double(TimelineWidth() - 7);
    // With a timeline width of 107 the span is 100, so x = 55 gives 0.5 of the duration. An x
    // beyond either end is held at 0 or 1, and a width of 7 or less gives 0 instead of dividing by
    // zero.
    const double f = span > 0 ? std::clamp((double(x) - 5) / span, 0.0, 1.0) : 0.0;
    return f * duration;
}

void EditorDisplayClasssc::DragAction(std::int64_t x, bool release)
{
    const double seconds = PositionAt(x);
    Position(seconds);
    if (release)
        SetPosition(seconds);
    else
        DisplayPosition(seconds);
}

bool EditorDisplayClasssc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (!UpdateCursor(x, y))
        return false;
    isDown = true;
    DragAction(x, false);
    return true;
}

void EditorDisplayClasssc::MouseDrag(std::int64_t x, std::int64_t) { DragAction(x, false); }

void EditorDisplayClasssc::MouseMove(std::int64_t x, std::int64_t y) { UpdateCursor(x, y); }

void EditorDisplayClasssc::MouseUp(std::int64_t x, std::int64_t y)
{
    DragAction(x, true);
    UpdateCursor(x, y);
    isDown = false;
}
