// What the song list draws over its rows: a message when a search leaves the
// list empty, then the owner's overlay. The focus frame is the list base's.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalsettings.h"
#include "model/lists/plitli.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "model/lists/plitlivie.h"

#include <array>

void songListsc::Event_DrawFocusRing(const platform::Ref<GrophicsCustom>&) {}

void songListsc::Event_DrawOver(const platform::Ref<GrophicsCustom>& g)
{
    g->TextFont(Globals::ListTextFont);
    if (Current && !Current->SearchStringvalue.isEmpty() && ListCount() == 0 && Current->playlist) {
        g->TextSize(17);
        g->ForeColor(Colormods::gettextcolor);
        // A folder listing's name is that of its location.
        const QString place = Current->playlist->Name();
        const std::array<QString, 2> lines{QStringLiteral("No results for \"") + Current->SearchStringvalue +
                                               QStringLiteral("\" in ") + place,
                                           Current->browserInfo()};
        // Two lines 19 pixels apart, centred, the first just below the middle.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty())
                continue;
            const auto x = std::int64_t((double(Width()) - g->strWid(lines[i], 0)) / 2.0);
            const auto y = std::int64_t(double(g->Height()) / 2.0 + 4.0 + 19.0 * double(i));
            g->DrawStrTC(lines[i], 0, x, y);
        }
    }
    DrawOvere(g);
}
