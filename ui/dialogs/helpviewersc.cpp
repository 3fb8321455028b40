#include "ui/dialogs/helpviewersc.h"

#include "platform/clock.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"

#include <algorithm>

using platform::Ref;

void helpgen::print(const Ref<GrophicsCustom>& g, std::int64_t, std::int64_t)
{
    // Nothing but the background: the document has no content.
    g->ForeColor(backColor());
    g->FillRect(0, 0, g->Width(), g->Height());
}

void helpviewersc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (hg)
        hg->print(g, scrollp, 0);
}

bool helpviewersc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t vertical)
{
    scrollp += vertical * 10;
    scrolltimer = platform::Ticks() + 2;
    return false;
}

void helpviewersc::ScrollSet(std::int64_t, std::int64_t position)
{
    const std::int64_t total = hg ? hg->maxscroll : 0;
    const std::int64_t maximum = std::max<std::int64_t>(0, total - hei);
    scrollp = std::min(maximum, std::max<std::int64_t>(0, position));
    if (scroll) {
        scroll->MaximumVisible(double(hei));
        scroll->Maximum(maximum);
        scroll->MaximumTotal(total);
        scroll->ValueDraw(double(scrollp));
    }
    scrolltimer = 0;
    Draw(nullptr, false, false);
}

void helpviewersc::timer()
{
    if (scrolltimer <= 0 || platform::Ticks() < scrolltimer)
        return;
    scrolltimer = 0;
    ScrollSet(0, scrollp);
    if (scroll)
        scroll->Value(double(scrollp));
}
