// Clicks, double clicks and star ratings on the song list's cells.
#include "ui/lists/songlistsc.h"

bool songListsc::Event_CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y,
                                 std::int64_t listX, std::int64_t listY)
{
    return CellClicke(row, column, x, y, listX, listY);
}

void songListsc::Event_DoubleClick(std::int64_t y, std::int64_t x) { Doubleclickt(y, x); }

void songListsc::Doubleclickt(std::int64_t y, std::int64_t x) { DoubleClicke(y, x); }

bool songListsc::HasAction(std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return false; }

bool songListsc::Event_StarRatingMouseDown(std::int64_t, std::int64_t) { return false; }

void songListsc::Event_StarRatingMouseDrag(std::int64_t, std::int64_t) {}
