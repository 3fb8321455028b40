/*
 * Paints the rows of the rotation window's two lists and passes drags, drops, double clicks and
 * keys on to the window, which owns the names. One List class serves both lists; only side 1, the
 * rotation, reacts to drops and to Backspace. The lists hold the window weakly, and the handlers
 * that edit the rotation first check that it is not closed.
 */
#include "ui/transitions/transitionrotationparts.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinleds.h"
#include "ui/transitions/transitionrotationwin.h"

using platform::Ref;

namespace transitionrotationparts {

namespace {

// Matches, ignoring case, the two origins that the window's DragRow writes; a null item gives
// false.
bool knownOrigin(const Ref<InternalDragItem>& item)
{
    return item && (item->Origin.compare(QLatin1String("availablelist"), Qt::CaseInsensitive) == 0 ||
                    item->Origin.compare(QLatin1String("shownlist"), Qt::CaseInsensitive) == 0);
}

} // namespace

bool List::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                               std::int64_t y, std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, row == listn(), imageModul::ListColor_Back(), x, y, width, height);
    return true;
}

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t, std::int64_t)
{
    const Ref<transitionrotationwin> w = window.Get();
    if (!w)
        return true;
    g->ForeColor(row == listn() ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    const QStringList& texts = w->names(side);
    // The list counts the rows but the window holds the names, so a row beyond the names draws no
    // text.
    if ((column == 0 || column == 1) && row >= 0 && row < texts.size())
        g->DrawStrTC(texts[row], 0, x + textX, y + textY);
    return true;
}

bool List::DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    const Ref<transitionrotationwin> w = window.Get();
    return w && w->DragRow(side, item, row);
}

void List::DoubleClick(std::int64_t, std::int64_t)
{
    const Ref<transitionrotationwin> w = window.Get();
    if (!w || w->closed())
        return;
    // Both calls act on the selected row, not on the coordinates of the double click.
    if (side == 0)
        w->AddToShown();
    else
        w->RemoveFromShown();
}

bool List::KeyDown(const QString& key)
{
    const Ref<transitionrotationwin> w = window.Get();
    // Code 8 is Backspace. The result is false whether or not an entry was removed.
    if (side == 1 && w && !w->closed() && key.size() == 1 && key[0].unicode() == 8)
        w->RemoveFromShown();
    return false;
}

void List::DragEnter(const Ref<InternalDragItem>& item)
{
    if (side != 1)
        return;
    ShowDropRow = knownOrigin(item);
    Draw(-1);
}

void List::DragOver(std::int64_t, std::int64_t y, const Ref<InternalDragItem>& item)
{
    if (side != 1)
        return;
    ShowDropRow = knownOrigin(item);
    // DropRow is updated before the redraw, so that the drop line is painted at the new position.
    if (const Ref<transitionrotationwin> w = window.Get())
        w->ShownDragOver(y, item);
    Draw(-1);
}

void List::DragExit(const Ref<InternalDragItem>&)
{
    if (side != 1)
        return;
    ShowDropRow = false;
    Draw(-1);
}

void List::DropObject(const Ref<InternalDragItem>& item)
{
    if (side != 1)
        return;
    if (const Ref<transitionrotationwin> w = window.Get(); w && !w->closed())
        w->ShownDropObject(item);
}

void ToggleButton::Open() { overlw = 9; }

void ToggleButton::DrawOver(const Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y, bool on)
{
    imageModul::DrawLed(g, x, y, on, 0.441, true);
}

} // namespace transitionrotationparts
