/*
 * Down redraws before any code goes out, so the container's handler already finds the new state; a
 * refused press changes nothing and sends nothing.
 */
#include "ui/kit/buttons/genbutscra.h"

#include "platform/variant.h"

bool genbutscra::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (mousedownretinv(x, y))
        return false;
    Down(true);
    interfaceEvents(platform::Variant(std::int64_t(0)), 8);
    interfaceEvents(platform::Variant(std::int64_t(0)), 10);
    return true;
}

void genbutscra::MouseUp(std::int64_t x, std::int64_t y)
{
    Down(false);
    if (0 <= x && x <= Diwid() && 0 <= y && y <= Dihei())
        interfaceEvents(platform::Variant(std::int64_t(0)), 6);
}
