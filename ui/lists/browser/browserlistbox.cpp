// The browser column list: rows from the values and counts its browser
// hands it, row 0 standing for all values; each row's chosen state is the
// browser's, asked and reported through the base list's events; a context
// click opens the key and count-threshold menu.
#include "ui/lists/browser/browserlistbox.h"

#include "base/globals/globalobjects.h"
#include "model/lists/views/browserkeys.h"
#include "base/settings/prefmo.h"
#include "platform/checked.h"
#include "model/songs/dcst.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "base/values/tabclass.h"
#include "ui/lists/browser/browserclass.h"
#include "model/lists/columns.h"
#include "model/lists/views/hdcontentmod.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/panelhost.h"

#include <QStringList>

using platform::New;
using platform::Ref;

// Turns a browser column's values and counts into painted rows, while every question about what is
// chosen goes to the owning browser. Load fills Value and Count together, one entry per row, and
// the painting, text and selection methods read them by row number. A user's change travels back
// in two steps: RowSelectionChanged records one row's choice, then SelectionHasChanged starts the
// song list's reload. Parent must be set before Load, because the column's key and the chosen
// states are reached through it.
BrowserListbox::BrowserListbox() = default;
BrowserListbox::~BrowserListbox() = default;

std::int64_t BrowserListbox::Load(const std::vector<std::int64_t>& values, bool keepScroll, std::int64_t mode,
                                  const std::vector<std::int64_t>& counts)
{
    const Ref<BrowserClass> browser = Parent.Get();
    // The key comes from the song list's last load, not from the settings, so that the indexes in
    // values are looked up in the pool they were taken from.
    keyn = platform::At(browser->lister->browserkeyl, keyindex);
    const std::int64_t scroll = ScrollPosition();
    DeleteAllRows(false);
    // Row 0's entry exists even when no values are given. Its count of 0 is not shown, since
    // RowText returns early for -2.
    Value.assign(1, -2);
    Count.assign(1, 0);
    firstselected(-1);
    const std::int64_t threshold = prefmo::browsernfilt;
    std::int64_t chosen = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::int64_t count = platform::At(counts, std::int64_t(i));
        // A threshold of 1 or less lists everything. With threshold 3 and counts 5, 2, 3, the
        // first and third values become rows 1 and 2, so a row number can't be derived from i. A
        // chosen value dropped here is not counted as chosen either.
        if (threshold > 1 && count < threshold)
            continue;
        const std::int64_t row = std::int64_t(Value.size());
        Value.push_back(values[i]);
        Count.push_back(count);
        if (browser->GetSelected(keyindex, values[i])) {
            if (FirstSelectedv == -1)
                firstselected(row);
            Lastselected(row);
            ++chosen;
        }
    }
    // With no values at all the list stays without rows; if values were given but the threshold
    // dropped them all, row 0 still appears alone.
    if (!values.empty())
        AddRows(std::int64_t(Value.size()));
    Selcount(chosen);
    // Leaves before the scroll position is restored and before any drawing, so the caller has to
    // draw after a result of 1.
    if (chosen == 0 && !values.empty())
        return 1;
    ScrollPosition(false, keepScroll || mode != 0 ? scroll : 0);
    if (mode == 0)
        Draw(-1);
    return 0;
}

QString BrowserListbox::RowText(std::int64_t row) const
{
    const std::int64_t value = platform::At(Value, row);
    if (value == -2) {
        // A threshold below 2 hides nothing, so row 0 stays plain; a threshold of 3 shows as "---
        // >=3".
        if (prefmo::browsernfilt < 2)
            return QStringLiteral("---");
        return QStringLiteral("--- >=") + QString::number(prefmo::browsernfilt);
    }
    QString text = dcst::get(int(keyn), value);
    // The setting is inverted: 0 shows the counts, as in "Jazz (12)", and any other value hides
    // them.
    if (prefmo::browserwCounts == 0)
        text += QStringLiteral(" (") + QString::number(platform::At(Count, row)) + QStringLiteral(")");
    return text;
}

bool BrowserListbox::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, std::int64_t inset,
                                   std::int64_t baseline, std::int64_t left, std::int64_t top, std::int64_t,
                                   std::int64_t, std::int64_t)
{
    g->TextFont(DefaultFont);
    g->TextSize(DefaultTextSize);
    g->ForeColor(Selected(row) ? imageModul::Listcolor_textSelected() : imageModul::ListColor_Text());
    // Rows outside Value have no text to look up, so they get colours and font set but nothing
    // drawn.
    if (row >= 0 && row < std::int64_t(Value.size()))
        g->DrawStrTC(RowText(row), 0, left + inset, top + baseline);
    return true;
}

bool BrowserListbox::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                         std::int64_t left, std::int64_t top, std::int64_t width,
                                         std::int64_t height)
{
    // The count is tested first, so that the area below the last row is filled as plain background
    // without asking for a selection state.
    if (row < ListCountValue && Selected(row)) {
        g->ForeColor(imageModul::ListColor_BackSel());
        Globals::BevelFillRect(g, left, top, width, height, true, false, false);
    } else {
        g->ForeColor(imageModul::ListColor_Mod());
        g->FillRect(left, top, width, height);
    }
    return true;
}

bool BrowserListbox::GetRowSelection(std::int64_t row)
{
    if (row < 0 || row >= std::int64_t(Value.size()))
        return false;
    // Row 0 passes -2, which the browser answers with whether nothing is chosen; row 0 therefore
    // looks selected exactly while the column narrows nothing.
    return Parent.Get()->GetSelected(keyindex, Value[std::size_t(row)]);
}

void BrowserListbox::RowSelectionChanged(std::int64_t row, bool selected)
{
    if (row < 0 || row >= std::int64_t(Value.size()))
        return;
    // Only the choice is stored here; the lists still show the old result until
    // SelectionHasChanged runs.
    Parent.Get()->SetSelected(keyindex, Value[std::size_t(row)], selected);
}

void BrowserListbox::SelectionHasChanged() { Parent.Get()->UpdateSelected(keyindex); }

void BrowserListbox::GotFocus() { HasFocus = true; }
void BrowserListbox::LostFocus() { HasFocus = false; }

QStringList BrowserListbox::MenuTitles()
{
    QStringList titles;
    for (std::int64_t key = 0; key <= 24; ++key)
        if (key < 9 || key > 11)
            titles.append(columns_t::asString(key));
    // Sorting loses the key order, so a menu position says nothing about the key; the choice is
    // carried back by its title.
    titles.sort();
    return titles;
}

Ref<DMenu> BrowserListbox::BuildMenu()
{
    const Ref<BrowserClass> browser = Parent.Get();
    QString current;
    // The same order of cases as in the browser's Event_MenuSelectionev, so that the checked title
    // is the setting a choice would replace. The picture list's setting is a key number and needs
    // converting, the other two are titles already.
    if (browser->weblist.Get())
        current = columns_t::asString(prefmo::browserKeyWeb(keyindex));
    else if (hdcontentmod::browserKeysfbList(browser->lister->Current->playlist))
        current = platform::At(Globals::ctab->BrowserKeyfb, keyindex);
    else
        current = platform::At(Globals::ctab->BrowserKey, keyindex);
    const Ref<DMenu> menu = New<DMenu>();
    for (const QString& title : MenuTitles()) {
        if (title.isEmpty())
            continue;
        menu->AddItem(title, QString());
        menu->LastChecked(title == current);
    }
    menu->addsep();
    menu->AddItem(QStringLiteral("At Least"), QString());
    const Ref<DMenu> threshold = New<DMenu>();
    threshold->name = QStringLiteral("browser n filt");
    for (std::int64_t n = 1; n <= 10; ++n) {
        threshold->AddItem(QString::number(n), QString());
        threshold->LastChecked(n == prefmo::browsernfilt);
    }
    // The submenu goes to the item added last, so nothing may be added between "At Least" and this
    // line.
    menu->LastItem()->SubMenu = threshold;
    // The browser recognises the menu by this exact name and reads the column number from extra.
    menu->name = QStringLiteral("browser key reset");
    menu->extra = keyindex;
    menu->returnto(browser);
    return menu;
}

bool BrowserListbox::mouseDown(std::int64_t x, std::int64_t y)
{
    const Ref<plistertsyd> host = owner.Get();
    if (!host || !host->RightClick())
        return false;
    const Ref<DMenu> menu = BuildMenu();
    if (Parent.Get()->weblist.Get()) {
        // The picture list's column shows its menu on the canvas it sits on.
        host->parentPGUi()->ShowMenu(menu, Ref<sc>(host));
    } else {
        // This canvas takes positions of its own, so the host's real position is added to the
        // click's.
        panelhost::Host().Canvas()->ShowMenu(menu, x + host->RealLeft(), y + host->RealTop());
    }
    return true;
}
