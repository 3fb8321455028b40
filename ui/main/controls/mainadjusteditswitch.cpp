/*
 * Draws a column of four rows, two page names and an on/off pair, and changes the page or the
 * state according to the half that is pressed. The page index lives in the current tab and the
 * on/off state in the panel, so nothing is stored here: a press writes to one of them and the next
 * drawing reads both back.
 */
#include "ui/main/controls/mainadjusteditswitch.h"

#include "app/globals/globalobjects.h"
#include "app/settings/prefmo.h"
#include "app/globals/skincolors.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/tabs/tabclass.h"
#include "ui/main/maw.h"
#include "ui/mixer/mainadjust.h"

using platform::Ref;

namespace {

// Splits the rows set in DrawContent: the page names end at 33 and "On" starts at 38. Moving the
// rows means moving this limit.
constexpr std::int64_t PageHeight = 35;

// Without a tab, -1 matches neither page, so no page name is lit.
std::int64_t currentPage() { return Globals::ctab ? Globals::ctab->mainadjust_editindex : -1; }

} // namespace

bool mainadjusteditswitch::MouseDown(std::int64_t, std::int64_t y, bool)
{
    if (y < PageHeight) {
        TabClass& tab = *Globals::ctab;
        // Steps 0 to 1 and 1 to 0; a starting value of -1 goes to 0. The exact row pressed does
        // not matter.
        tab.mainadjust_editindex = tab.mainadjust_editindex >= 1 ? 0 : tab.mainadjust_editindex + 1;
        maw::UpdUI(false, 0, 0);
    } else {
        mainadjust& panel = *mainadjustp.Get();
        // Swaps 0 and 1, whichever of the two lower rows was pressed.
        panel.Onoff_set(1 - panel.Onoff_get());
    }
    Refresh();
    return true;
}

void mainadjusteditswitch::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t page = currentPage();
    const Ref<mainadjust> panel = mainadjustp.Get();
    // A missing panel or tab counts as off, so "Off" is the row lit then.
    const bool on = panel && Globals::ctab && panel->Onoff_get() == 1;
    g->TextFont(prefmo::devicefont);
    g->TextSize(9);
    g->Bold(true);
    // A lit row is filled with the skin's "on" colour; every row has a frame
    // and its name in the icon colour.
    const auto line = [&](const QString& text, bool lit, std::int64_t top) {
        g->ForeColor(MoreGlobals::ListColors[17]);
        if (lit)
            g->FillRoundRectTC(4, top, Diwid() - 8, 14, 6, 6);
        else
            g->DrawRoundRect(4, top, Diwid() - 8, 14, 6, 6);
        g->ForeColor(imageModul::iconColor());
        const std::int64_t width = std::int64_t(g->strWid(text, 0));
        g->DrawStrTC(text, 0, (Diwid() - width) / 2, top + g->TextHYC(14, false, 1.0));
    };
    line(QStringLiteral("Compressor"), page == 0, 4);
    line(QStringLiteral("Tempo"), page == 1, 19);
    line(QStringLiteral("On"), on, 38);
    line(QStringLiteral("Off"), !on, 53);
}
