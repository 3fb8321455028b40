/*
 * Draws the fade template selector and works out when its picture is out of date. ContentChanged
 * compares what the owner gives now with what DrawContent last stored, so drawing is the step that
 * settles a change. Sampleactive_update feeds the same scheme from the slow timer: it sets
 * sampleactive_set and asks for a redraw, which copies the flag to last_sampleactive. The derived
 * selector changes only where the template comes from and what a press does.
 */
#include "ui/decks/fadetypecanvassc.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "ui/settings/fademenus.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/fadeicon.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

bool fadetypecanvassc::ContentChanged()
{
    const platform::Ref<fadtem> asked = GetFadeType();
    bool changed = asked != fadetype;
    if (!changed) {
        const platform::Ref<fadtem> again = GetFadeType();
        // A template renamed in place is still the same object, so its name is compared with the
        // one last drawn. A rename that changes only letter case is not noticed.
        if (again)
            changed = QString::compare(again->name, lastname, Qt::CaseInsensitive) != 0;
    }
    return changed || sampleactive_set != last_sampleactive;
}

void fadetypecanvassc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (const platform::Ref<Pocture>& back = ProGrophics::DPFadeSelectionDisplay)
        g->DrawPicture(back, 0, 0, -10000, -10000, 1, 0, 0, -10000, -10000, false, false);
    // Kept for the comparison in ContentChanged; lastname below serves the same purpose.
    fadetype = GetFadeType();
    if (fadetype || NilFadeIsDefault) {
        g->ForeColor(Colormods::getdisplaycolorselect);
        g->TextSize(12);
        g->TextFont(prefmo::devicefont);
        if (!fadetype) {
            g->DrawStrTC(QStringLiteral("Default"), 0, 4, 14);
        } else {
            g->DrawStrTC(fadetype->name, 0, 40, 14);
            lastname = fadetype->name;
            MoreGlobals::drawFadeIcon(g, fadetype, 3, 3);
        }
    }
    // Set before the mark is measured, since strWid has to use the size it is drawn in.
    g->TextSize(10);
    if (sampleactive_set == 1) {
        const QString mark = QStringLiteral("(Sample)");
        // Right-aligned: the text ends 4 pixels before the control's right edge.
        g->DrawStrTC(mark, 0, wid - std::int64_t(g->strWid(mark, 0)) - 4, 14);
    }
    last_sampleactive = sampleactive_set;
}

void fadetypecanvassc::Sampleactive_update()
{
    // Stays false outside automatic mode or without an entry, so a mark still showing is taken
    // down.
    bool active = false;
    if (Globals::mmoAuto()) {
        const platform::Ref<ppla> deck = mawra::deckPlayer(Globals::NowPlaying);
        const platform::Ref<plit> entry = deck ? deck->TheItem : nullptr;
        for (std::size_t slot = 0; entry && slot < 2 && !active; ++slot) {
            const auto& row = entry->smpPlay[slot];
            if (row[0] == -1 || !(row[1] > 0))
                continue;
            // Sample slots 0 and 1 belong to the alternative deck views 3 and 4.
            const platform::Ref<deckaltviewsc>& view = playbackOptions::deckaltview[slot + 3];
            active = view && view->pla && view->pla->TheItem;
        }
    }
    // Compared with the state last drawn, so an unchanged state costs no redraw on each timer
    // pass.
    if (std::int64_t(active) != last_sampleactive) {
        sampleactive_set = active ? 1 : 0;
        Draw(nullptr, false, false);
    }
}

platform::Ref<fadtem> fadetypecanvasra::GetFadeType() { return MoreGlobals::DefaultFade(); }

bool fadetypecanvasra::MouseDown(std::int64_t, std::int64_t, bool)
{
    // The menu opens at the selector, not at the pointer. It names no
    // receiver: the main window's menu handler makes the chosen template the
    // default; the rotation submenu answers the main controls panel.
    const platform::Ref<DMenu> menu = prefmo::createFadeMenu(0, 11);
    menu->name = QStringLiteral("fadesel");
    if (panelhost::Host().Canvas())
        menu->Show(panelhost::Host().Canvas(), RealLeftout(), RealTopout());
    Globals::MessB(6);
    return false;
}
