/*
 * Stores one part of the alternative pointer position, recomputes the shared sums and redraws the
 * pointer when a host is set.
 */
#include "ui/kit/host/uimousealt.h"

#include "ui/kit/host/drawnpointer.h"
#include "base/settings/uimouse.h"
#include "platform/exceptions.h"
#include "ui/kit/host/pgui.h"

void uimousealt::access(std::int64_t index, std::int64_t value)
{
    if (index < 0 || index >= std::int64_t(nv.size()))
        throw platform::OutOfRangeException("uimousealt: position part outside 0 to 9");
    nv[std::size_t(index)] = value;
    // Parts 100, 50, 3, -2 give (103, 48).
    prefmo::uialt_x = nv[0] + nv[2];
    prefmo::uialt_y = nv[1] + nv[3];
    if (pg)
        prefmo::uimouserDraw(platform::Self(pg), 0);
}
