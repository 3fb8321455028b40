/*
 * Draws one bold line of text and can turn a mouse movement into a drag of dragPlitItem. The
 * setters store a value and go through SetModified, which raises the flag that ContentChanged
 * reports and DrawContent clears. MouseDown records the starting point and readies the drag;
 * MouseDrag measures from there and starts it at most once for a press.
 */
#include "ui/kit/labels/slabelsc.h"

#include "base/globals/skincolors.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labeltext.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <cstdlib>

using platform::Ref;

slabelsc::slabelsc(const QString& text)
{
    TextValue = text;
    s_name = text + QStringLiteral("_slabel");
    // Inside a constructor this virtual call runs slabelsc's own version, not one from a derived
    // class. It needs TextValue, which is why the text is stored first.
    Autosizewh();
    TextSize = 10;
    IconColorb = true;
}

void slabelsc::Autosizewh()
{
    const Ref<Pocture> scratch = Globals::DNewPocture(32, 32);
    const Ref<Grophics> g = scratch->Grophics();
    // Besides measuring, this switches the label's drawing to "System", so that it is drawn in the
    // font it was measured in. A text 46 wide and 12 high gives a label of 56 by 14.
    UseSystemFont = true;
    g->Bold(true);
    g->TextSize(10);
    g->TextFont(QStringLiteral("System"));
    wid = Globals::strWidN(g, TextValue, 0) + 10;
    hei = g->TextHeight() + 2;
}

void slabelsc::Text(const QString& text)
{
    if (text.compare(TextValue, Qt::CaseInsensitive) == 0)
        return;
    TextValue = text;
    SetModified();
}

void slabelsc::TextColor(platform::Color colour)
{
    if (colour == rBTextColorValue)
        return;
    rBTextColorValue = colour;
    SetModified();
}

void slabelsc::TextFont(const QString& font)
{
    if (font.compare(TextFontValue, Qt::CaseInsensitive) == 0)
        return;
    TextFontValue = font;
    SetModified();
}

void slabelsc::SetModified()
{
    Modified = true;
    Draw(nullptr, false, false);
}

void slabelsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->TextFont(UseSystemFont ? QStringLiteral("System") : FreeFont ? TextFontValue : QStringLiteral("Geneva"));
    g->TextSize(TextSize);
    // The first mode that applies wins; rBTextColorValue is used only when none does.
    if (DefaultColor)
        g->ForeColor(Colormods::getdisplaycolorselect);
    else if (IconColorb)
        g->ForeColor(imageModul::iconColor());
    else if (iconcolori == 2)
        g->ForeColor(Colormods::JoinColors(MoreGlobals::ListColors[17], MoreGlobals::ListColors[15]));
    else
        g->ForeColor(rBTextColorValue);
    // Has to precede the measuring, since bold text is wider.
    g->Bold(true);
    const std::int64_t x = labeltext::alignedLeft(TextAlign, wid, g->strWid(TextValue, 0));
    const QString shown = labeltext::cutToFit(*g, TextValue, wid, x);
    if (!shown.isEmpty())
        g->DrawStrTC(shown, 0, x, g->TextAscent());
    Modified = false;
}

bool slabelsc::MouseDown(std::int64_t x, std::int64_t y, bool flag)
{
    // The event needs a container, but the mouseDown hook below is called without one too.
    if (parentcontainer())
        interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 32);
    startx = x;
    starty = y;
    // Readies the next drag; without this a label could be dragged only once.
    dragstarted = false;
    mouseDown(x, y, flag);
    return true;
}

void slabelsc::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!dragPlitItem || dragstarted)
        return;
    // A move of exactly 2 pixels is still a click; 3 pixels along either axis start the drag.
    if (std::abs(x - startx) <= 2 && std::abs(y - starty) <= 2)
        return;
    const auto item = platform::New<InternalDragItem>(s_name);
    item->plit.push_back(dragPlitItem);
    item->ShowPoctureAlways = true;
    item->Origin = QStringLiteral("title_");
    if (item->Count() > 0) {
        // Set before StartDrag, so a further MouseDrag that arrives during the drag finds it
        // already started. An item that counts nothing leaves the flag down, and the next move
        // tries again.
        dragstarted = true;
        StartDrag(item, x, y);
    }
}
