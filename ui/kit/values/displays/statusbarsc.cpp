/*
 * Paints a tiled background with one line of text over it, and remembers the text drawn so that
 * ContentChanged can tell when it is out of date.
 */
#include "ui/kit/values/displays/statusbarsc.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace {

constexpr std::int64_t tileWidth = 130;
constexpr std::int64_t textLeft = 6;

} // namespace

void StatusBarsc::Text(const QString& text)
{
    textval = text;
    Draw(nullptr, false, false);
}

void StatusBarsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const Ref<Pocture> tile = imageModul::giff(QStringLiteral("dstatusbar"));
    // The division rounds up so that the right end is covered: a width of 300 takes 3 tiles, the
    // last one running past the edge.
    const std::int64_t tiles = (wid + tileWidth - 1) / tileWidth;
    for (std::int64_t i = 0; i < tiles; ++i)
        g->DrawPicture(tile, i * tileWidth, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    g->ForeColor(imageModul::iconColor());
    g->TextFont(QStringLiteral("Geneva"));
    g->TextSize(11);
    g->Bold(false);
    g->DrawStrTC(textval, 0, textLeft, g->TextHYC(g->Height(), false, 1.0));
    lasttextval = textval;
}
