#include "ui/kit/dialogs/aboutviewer.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <algorithm>

namespace {

constexpr std::int64_t margin = 24;

} // namespace

aboutviewer::aboutviewer() { AccepMouseWheel = true; }

void aboutviewer::CreateRows(const QString& text) { rows = text.split(QLatin1Char('\n')); }

std::int64_t aboutviewer::TextHeight() const { return std::int64_t(rows.size()) * trowheight; }

void aboutviewer::ScrollPosition(std::int64_t offset)
{
    if (LockScrollPosition)
        return;
    offset_ = std::clamp<std::int64_t>(offset, 0, std::max<std::int64_t>(0, TextHeight() - hei));
    if (UpdateScrollbar)
        UpdateScrollbar(hei, TextHeight(), offset_);
    DrawM();
}

bool aboutviewer::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    ScrollPosition(offset_ + deltaY * 10);
    return true;
}

void aboutviewer::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (bd) {
        g->DrawPicture(bd, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    } else {
        g->ForeColor({0x18, 0x18, 0x18});
        g->FillRect(0, 0, wid, hei);
    }
    g->TextFont(QStringLiteral("System"));
    g->TextSize(tsize);
    g->ForeColor(imageModul::iconColor());
    // Each row from the left margin, its baseline a little above the row's
    // bottom.
    const std::int64_t first = offset_ / trowheight;
    for (std::int64_t i = first; i < std::int64_t(rows.size()); ++i) {
        const std::int64_t top = i * trowheight - offset_;
        if (top > hei)
            break;
        const QString& row = rows[int(i)];
        if (row.isEmpty())
            continue;
        g->DrawStrTC(row, 0, margin, top + trowheight - 3);
    }
}
