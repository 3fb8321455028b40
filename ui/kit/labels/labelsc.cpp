/*
 * Measures and draws one line of text and turns a press followed by enough movement into an
 * internal drag. A setter that finds a real change goes through SetModified, which raises Modified
 * and calls Draw; ContentChanged reports that flag and DrawContent lowers it at its end. MouseDown
 * records the start point and clears dragstarted, and MouseDrag relies on both. The width is
 * measured only by Autosizew, so a later Text or TextFont leaves it as it was.
 */
#include "ui/kit/labels/labelsc.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labeltext.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <cstdlib>

using platform::Ref;

void labelsc::Constructor(const QString& text, bool iconColour)
{
    TextValue = text;
    if (iconColour)
        IconColorb = true;
    addBK = true;
    hei = 21;
    TextSize = 11;
    // Must come last, since it measures TextValue at TextSize.
    Autosizew();
}

void labelsc::Autosizew()
{
    // The small picture only supplies something to measure with; nothing is drawn into it.
    const Ref<Grophics> g = Globals::DNewPocture(32, 32)->Grophics();
    g->TextFont(QStringLiteral("Geneva"));
    g->TextSize(TextSize);
    g->Bold(false);
    wid = platform::Trunc(Globals::strWid(g, TextValue, 0) + 3 + 3);
}

void labelsc::Text(const QString& text)
{
    if (text.compare(TextValue, Qt::CaseInsensitive) == 0)
        return;
    TextValue = text;
    SetModified();
}

void labelsc::TextColor(platform::Color colour)
{
    if (colour == rBTextColorValue)
        return;
    rBTextColorValue = colour;
    SetModified();
}

void labelsc::TextFont(const QString& font)
{
    if (font.compare(TextFontValue, Qt::CaseInsensitive) == 0)
        return;
    TextFontValue = font;
    SetModified();
}

void labelsc::SetModified()
{
    Modified = true;
    Draw(nullptr, false, false);
}

void labelsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // The first flag that is set wins: system, device, then free font. TextFontValue therefore has
    // no effect unless FreeFont is set and the other two are not.
    g->TextFont(UseSystemFont    ? QStringLiteral("System")
                : usesdevicefont ? prefmo::devicefont
                : FreeFont       ? TextFontValue
                                 : QStringLiteral("Geneva"));
    g->TextSize(TextSize);
    // DefaultColor outranks the icon colours and rBTextColorValue. Only this branch fills the
    // background, so addBK alone just shifts the text below.
    if (DefaultColor) {
        if (addBK) {
            g->ForeColor(Colormods::getdisplaycolor);
            g->FillRect(0, 0, Diwid(), Dihei());
        }
        g->ForeColor(Colormods::getdisplaycolorselect);
    } else if (IconColorb) {
        g->ForeColor(imageModul::iconColor());
    } else if (iconcolori == 2) {
        g->ForeColor(Colormods::JoinColors(MoreGlobals::ListColors[17], MoreGlobals::ListColors[15]));
    } else {
        g->ForeColor(rBTextColorValue);
    }
    g->Bold(bold2nd);
    const std::int64_t w = platform::Trunc(g->strWid(TextValue, 0));
    std::int64_t x = labeltext::alignedLeft(TextAlign, Diwid(), double(w));
    const QString shown = labeltext::cutToFit(*g, TextValue, Diwid(), x);
    // Moves the text off the background's left edge, by the same 3 pixels that Autosizew adds on
    // each side.
    if (addBK && TextAlign == 0)
        x += 3;
    const std::int64_t y = g->TextHYC(Dihei(), false, 1.0);
    if (!shown.isEmpty())
        g->DrawStrTC(shown, 0, x, y);
    Modified = false;
}

bool labelsc::MouseDown(std::int64_t x, std::int64_t y, bool flag)
{
    if (parentcontainer())
        interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 32);
    startx = x;
    starty = y;
    dragstarted = false;
    mouseDown(x, y, flag);
    return true;
}

void labelsc::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!dragPlitItem || dragstarted)
        return;
    // Movement along either axis is enough: from (10, 10), a move to (12, 12) starts nothing, one
    // to (13, 10) does.
    if (std::abs(x - startx) <= 2 && std::abs(y - starty) <= 2)
        return;
    const auto item = platform::New<InternalDragItem>(s_name);
    item->plit.push_back(dragPlitItem);
    item->ShowPoctureAlways = true;
    item->Origin = QStringLiteral("title_");
    // The owner's index tells containers apart: index 3 gives "title_3", a label outside a
    // container plain "title_".
    if (const Ref<scContainer> box = parentcontainer())
        item->Origin += QString::number(box->index_for_events);
    if (item->Count() > 0) {
        // Set before StartDrag, so that a MouseDrag arriving while it runs starts no second drag.
        dragstarted = true;
        StartDrag(item, x, y);
    }
}
