/*
 * Paints the editable shortcut list and passes its events to the window that owns the data. The
 * list keeps no titles or selection flags itself: it reads them from the window's arrays by row
 * number, and writes a flag back when the selection changes. The window is held by a weak
 * reference that is resolved when needed, so code that runs after the window is gone finds none
 * and does without it. Since the arrays are refilled during a load, row numbers are checked before
 * they are used.
 */
#include "ui/dialogs/shortcuts/shortwinparts.h"

#include "base/common/texthelpers.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keychar.h"
#include "input/keys/actiontitles.h"
#include "input/shortcuts/shortcutgroups.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/dialogs/shortcuts/shortwin.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <cmath>

using platform::Ref;

namespace shortwinparts {

namespace {

// A value as the title column writes it: whole numbers without a decimal
// point, others with one decimal.
QString valueText(double v)
{
    // The fraction is measured from the floor, so it is never negative, even for negative values:
    // 3 is written with "#", 2.5 and -0.5 with "#.#".
    return platform::Format(v, v - std::floor(v) < 0.001 ? QStringLiteral("#") : QStringLiteral("#.#"));
}

// "Transition: Preset n." and "Transition: Default Preset n." rows name
// their fade template.
bool isPresetRow(const QString& title)
{
    return MoreGlobals::leftIs(title, QStringLiteral("Transition: Preset ")) ||
           MoreGlobals::leftIs(title, QStringLiteral("Transition: Default Preset "));
}

} // namespace

bool List::selected(std::int64_t row) const
{
    const Ref<shortwin> w = window.Get();
    // A row outside the flags counts as not selected.
    return w && row >= 0 && row < w->keylistsel.size() && w->keylistsel[row];
}

bool List::GetRowSelection(std::int64_t row) { return selected(row); }

void List::RowSelectionChanged(std::int64_t row, bool state)
{
    const Ref<shortwin> w = window.Get();
    if (w && row >= 0 && row < w->keylistsel.size())
        w->keylistsel[row] = state;
}

bool List::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                               std::int64_t y, std::int64_t width, std::int64_t height)
{
    // A selected cell is finished here and gets no separator line.
    if (selected(row)) {
        g->ForeColor(imageModul::ListColor_BackSel());
        Globals::BevelFillRect(g, x, y, width, height, true, true, false);
        return true;
    }
    g->ForeColor(row % 2 == 1 ? imageModul::ListColor_Back() : imageModul::ListColor_Mod());
    g->FillRect(x, y, width, height);
    // A quarter of the separator colour, three quarters of the background.
    const platform::Color back = imageModul::ListColor_Back();
    g->ForeColor(Colormods::JoinColors(Colormods::JoinColors(Colormods::SeparatorColor(), back), back));
    // The last pixel column inside the cell: x 0 and width 416 put the line at 415.
    g->DrawLine(x + width - 1, y, x + width - 1, y + height);
    return true;
}

QString List::KeyText(std::int64_t row) const
{
    const Ref<shortwin> w = window.Get();
    if (!w || row < 0 || row >= w->KeyValueArray.size())
        return {};
    const Ref<KeyShortcutContainer>& key = w->KeyValueArray[row];
    // -1 is the mark for no key, which ClearSelected sets.
    if (!key || key->KeyCode == -1)
        return {};
    QString text = Globals::KeyChar(*key, false);
    if (key->repeat > 0)
        text += QStringLiteral(" (repeat)");
    return text;
}

QString List::TitleText(std::int64_t row) const
{
    const Ref<shortwin> w = window.Get();
    if (!w || row < 0 || row >= w->KeyTitleArray.size())
        return {};
    QString text = w->KeyTitleArray[row];
    const Ref<KeyShortcutContainer> key = row < w->KeyValueArray.size() ? w->KeyValueArray[row] : nullptr;
    if (MoreGlobals::leftIs(text, QStringLiteral("key group "))) {
        // "key group " is ten characters long, so the rest is the group's index: "key group 2"
        // shows the name of ksdi[2] after "sel ". An index without a named group leaves the title
        // unchanged.
        const auto n = qsizetype(std::trunc(platform::Val(text.mid(10))));
        if (n >= 0 && n < keybmod::ksdi.size() && !keybmod::ksdi[n]->na.isEmpty())
            text = QStringLiteral("sel ") + keybmod::ksdi[n]->na;
    } else if (key && isPresetRow(text)) {
        // The shortcut's first index picks the template; one outside the list, or an empty place
        // in it, adds no name.
        const std::int64_t p = key->ind[0];
        if (p >= 0 && p < MoreGlobals::fadtemlist.size() && MoreGlobals::fadtemlist[p])
            text += QStringLiteral(": ") + MoreGlobals::fadtemlist[p]->name;
    }
    if (key) {
        // fval and fvaltypestr share their index, and an empty unit marks a value that isn't
        // shown. 2.5 with unit "sec" adds " 2.5 sec"; with "(0-100)" the number stands alone, as
        // that text gives a range and not a unit.
        for (std::size_t i = 0; i < key->fvaltypestr.size(); ++i) {
            const QString& unit = key->fvaltypestr[i];
            if (unit.isEmpty())
                continue;
            text += QLatin1Char(' ') + valueText(key->fval[i]) + QLatin1Char(' ');
            if (!platform::TextEquals(unit, QStringLiteral("(0-100)")))
                text += unit;
        }
    }
    // Cased last, so names and units added above are cased as well.
    return keybmod::wordtitlecase(text);
}

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t, std::int64_t)
{
    g->ForeColor(selected(row) ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    const Ref<shortwin> w = window.Get();
    if (!w || (column != 0 && column != 1) || row < 0 || row >= w->KeyTitleArray.size())
        return true;
    const QString text = column == 0 ? TitleText(row) : KeyText(row);
    if (!text.isEmpty())
        g->DrawStrTC(text, 0, x + textX, y + textY);
    return true;
}

void List::Change()
{
    const Ref<shortwin> w = window.Get();
    // LoadShortcuts can move the cursor while the arrays are being refilled; those changes are
    // ignored.
    if (!w || w->blocksetting)
        return;
    const std::int64_t r = listn();
    w->presskeyinstructions->Text(
        r >= 0 && r < w->KeyTitleArray.size() ? QStringLiteral("Press key for: ") + w->KeyTitleArray[r] : QString());
}

bool List::CellClick(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
{
    const Ref<shortwin> w = window.Get();
    return w && w->KeyList_CellClick();
}

Ref<plisterScrollBarsc> View::ObtainScrollBar()
{
    const Ref<shortwin> w = window.Get();
    // The window holds the scroll bar, so the host has to get it from there.
    return w ? w->KeyListScrollbar : nullptr;
}

void View::actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                   const platform::Variant& v3, const platform::Variant&)
{
    if (code != 2)
        return;
    if (const Ref<shortwin> w = window.Get())
        w->KeyListView_valuerectset(v1.StringValue(), v2.StringValue(), v3.IntegerValue());
}

} // namespace shortwinparts
