// Painting the song list's cells. So far the list leaves its cells to
// plister's own painting.
#include "ui/lists/songlistsc.h"

using platform::Ref;

void songListsc::Event_BeforeDraw() {}

bool songListsc::Event_CellBackgroundPaint(const Ref<GrophicsCustom>&, std::int64_t, std::int64_t, bool,
                                           std::int64_t, std::int64_t, std::int64_t, std::int64_t)
{
    return false;
}

bool songListsc::Event_CellTextPaint(const Ref<GrophicsCustom>&, std::int64_t, std::int64_t, std::int64_t,
                                     std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                     std::int64_t)
{
    return false;
}

void songListsc::Event_paint_begin() {}
