// What both scroll bars ask of a skin piece: its size (the missing-object
// failure when the skin's scroll-bar set is not built) and drawing it at its
// own size.
#pragma once

#include "platform/ref.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"

namespace scrollbarpieces {

inline double height(const platform::Ref<giffext>& piece)
{
    if (!piece)
        platform::throwMissingObject();
    return double(piece->height());
}

inline double width(const platform::Ref<giffext>& piece)
{
    if (!piece)
        platform::throwMissingObject();
    return double(piece->width());
}

inline void draw(GrophicsCustom& g, const platform::Ref<giffext>& piece, std::int64_t x, std::int64_t y)
{
    g.DrawPicture(piece, x, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
}

inline void draw(Grophics& g, const platform::Ref<giffext>& piece, std::int64_t x, std::int64_t y)
{
    g.DrawPicture(piece, x, y, -10000, -10000, 0, 0, -10000, -10000);
}

} // namespace scrollbarpieces
