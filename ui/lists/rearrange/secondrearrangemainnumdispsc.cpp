/*
 * Draws the number being typed and turns keys into edits of the model's digits. KeyDown changes
 * the model first and then calls DrawThese, so DrawContent paints from the new state; no copy of
 * the digits is kept here. The panel is looked up through the parent container at each use, and
 * without one only the display itself is redrawn.
 */
#include "ui/lists/rearrange/secondrearrangemainnumdispsc.h"

#include "base/globals/globalsettings.h"
#include "input/keytests.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/lists/rearrange/secondrearrangesc.h"
#include "ui/kit/labels/labelscra.h"

using platform::Color;
using platform::Ref;

Ref<secondrearrangesc> secondrearrangemainnumdispsc::view() const
{
    return Ref<secondrearrangesc>(std::dynamic_pointer_cast<secondrearrangesc>(parentcontainer().shared()));
}

void secondrearrangemainnumdispsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const Color back = imageModul::ListColor_Back();
    const Color text = imageModul::ListColor_Text();
    g->ForeColor(back);
    g->fillEntire();
    if (!secondrearrangep || secondrearrangep->Count() == 0)
        return;
    g->ForeColor(text);
    g->TextSize(15);
    g->TextFont(Globals::ListTextFont);

    const std::int64_t digits = secondrearrangep->numcharcount();
    const std::int64_t typed = secondrearrangep->numcharpos();
    // Count() is above 0 here, so there is at least one digit to divide by. The width is cut to
    // whole pixels: 140 over 3 digits gives 46.
    const auto column = std::int64_t(double(wid) / double(digits));
    const std::int64_t rowHeight = g->TextHeight() + 3;
    const std::int64_t y0 = Globals::textHYC(g, rowHeight);
    // With 12 items and the digit 1 typed, column 0 shows 1 and column 1 lists the candidates.
    // Once both digits are typed, the loop ends before a cursor column is reached.
    for (std::int64_t i = 0; i < digits && i <= typed; ++i) {
        const bool cursor = i == typed;
        g->ForeColor(cursor ? text : back);
        g->FillRect(column * i, 0, column, hei);
        g->ForeColor(cursor ? back : text);
        if (!cursor) {
            g->DrawStrTC(QString::number(secondrearrangep->numinput[std::size_t(i)]), 0, column * i + 4, y0 + 4);
            continue;
        }
        for (std::int64_t j = 0; j <= 9; ++j)
            if (secondrearrangep->NumInput_test(j))
                g->DrawStrTC(QString::number(j), 0, column * i + 4, y0 + 4 + (j + 1) * rowHeight);
    }
    g->ForeColor(Colormods::JoinColors(back, text));
    // No line is drawn at the cursor column's left edge, which the fill already marks.
    for (std::int64_t j = 1; j < digits; ++j)
        if (j != typed)
            g->DrawLine(column * j, 0, column * j, hei);
    g->DrawLine(0, rowHeight + 3, digits * column, rowHeight + 3);
}

bool secondrearrangemainnumdispsc::KeyDown(const QString& key)
{
    if (!secondrearrangep || secondrearrangep->Count() == 0)
        return false;
    if (Globals::IsEnter(key) || Globals::IsReturn(key)) {
        secondrearrangep->NumInput_finish();
        if (const Ref<secondrearrangesc> panel = view())
            panel->Loadnumlist();
        DrawThese();
        return true;
    }
    if (Globals::IsBackSpace(key)) {
        secondrearrangep->NumInput_remove();
        DrawThese();
        return true;
    }
    // Enter and Backspace are dealt with above, so a complete number can still be confirmed or
    // shortened while further digits are turned away.
    if (secondrearrangep->numcharpos() >= secondrearrangep->numcharcount())
        return false;
    if (key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9')) {
        secondrearrangep->NumInput_add(key.at(0).digitValue());
        DrawThese();
        return true;
    }
    return false;
}

void secondrearrangemainnumdispsc::DrawThese()
{
    Draw(nullptr, false, false);
    const Ref<secondrearrangesc> panel = view();
    if (!panel)
        return;
    for (const Ref<labelscRA>& label : {panel->label, panel->positionlabel, panel->remainlb})
        if (label)
            label->Draw(nullptr, false, false);
    // This may load or clear the prelisten and so change the position text, hence the second
    // drawing of positionlabel.
    panel->playbackitemupdate(false);
    if (panel->positionlabel)
        panel->positionlabel->Draw(nullptr, false, false);
}
