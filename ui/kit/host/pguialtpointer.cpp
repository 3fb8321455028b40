// The host canvas's alternative pointer position: each part goes to the
// host's holder, which recomputes the position and redraws the pointer.
#include "ui/kit/host/pgui.h"

#include "ui/kit/host/uimousealt.h"

void pgui::uimousealtaccess(std::int64_t index, std::int64_t value)
{
    if (uimousealtp)
        uimousealtp->access(index, value);
}
