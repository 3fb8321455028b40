// The drawn menu's entries, receiver, selection, key and pointer rules and
// scrolling. Its picture is in dmenupicture.cpp.
#include "ui/kit/menus/dmenu.h"

#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/uimouse.h"
#include "input/keychar.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"

#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

using platform::Ref;

// ---- Entries ---------------------------------------------------------

DMenuitem::DMenuitem(const QString& itemText, const QString& menuName, const QString& shortcutName)
    : Separator(itemText == QStringLiteral("-")), text(itemText)
{
    // Menu "File" with text "New" looks up "__File Menu: New"; a shortcut name keeps the key
    // independent of the entry's wording.
    const QString key = QStringLiteral("__") + menuName + QStringLiteral(" Menu: ") +
                        (shortcutName.isEmpty() ? itemText : shortcutName);
    const Ref<platform::Dictionary> registry = keybmod::ksd1;
    if (!registry || !registry->HasKey(key))
        return;
    const Ref<KeyShortcutContainer> found = registry->Value(key).ObjectValue<KeyShortcutContainer>();
    if (!found)
        return;
    isCommand = found->isCommandKey;
    isControl = found->IsControlkey;
    isAlt = found->IsAltKey;
    isShift = found->isShiftKey;
    shortcut = Globals::KeyChar(*found, true);
}

QString DMenuitem::ShortcutDisplay() const
{
    if (shortcut.isEmpty())
        return {};
    QString signs;
    if (isControl)
        signs += Globals::GetCharControl();
    if (isAlt)
        signs += Globals::GetCharAlt();
    if (isShift)
        signs += Globals::GetCharShift();
    if (isCommand)
        signs += Globals::GetCharCommand();
    return signs + shortcut;
}

void DMenu::AddItem(const QString& itemText, const QString& shortcutName)
{
    // Reuse keeps the entry object with its shortcut, submenu, tags and Separator flag, so the
    // entries must be repeated in the order they were first added. origText is rewritten too, or
    // textReplacer would go on keeping the old one.
    if (addItemIgnorev && addcount < CoUNT()) {
        const Ref<DMenuitem>& item = Items[std::size_t(addcount)];
        item->text = itemText;
        item->origText = itemText;
    } else {
        Items.push_back(platform::New<DMenuitem>(itemText, name, shortcutName));
    }
    ++addcount;
}

void DMenu::AddItem2(const QString& itemText, const QString& shortcutName)
{
    if (!addItemIgnorev) {
        AddItem(itemText, shortcutName);
        return;
    }
    platform::At(Items, addcount)->text = itemText;
    ++addcount;
}

void DMenu::AddItemIgnore(bool on)
{
    addItemIgnorev = on;
    addcount = 0;
}

void DMenu::LastChecked(bool on) { platform::At(Items, addcount - 1)->Checked = on; }
void DMenu::LastDisabled(bool on) { platform::At(Items, addcount - 1)->Disabled = on; }

Ref<DMenuitem> DMenu::LastItem() const
{
    // During reuse the entry just written may have older ones after it, so the end of the list is
    // not the last one written.
    if (addItemIgnorev)
        return platform::At(Items, addcount - 1);
    return platform::At(Items, CoUNT() - 1);
}

void DMenu::textReplacer()
{
    for (const Ref<DMenuitem>& item : Items) {
        if (item->origText.isEmpty())
            item->origText = item->text;
        item->text = textReplace::replace(item->text, 0, 0);
    }
}

// ---- Receiver --------------------------------------------------------

void DMenu::returnto(const Ref<sc>& control)
{
    // The receiver is copied into the submenus attached at this moment; one attached later does
    // not get it.
    returnTov = control;
    for (const Ref<DMenuitem>& item : Items)
        if (item->SubMenu)
            item->SubMenu->returnto(control);
}

void DMenu::returnto_id(const Ref<sc>& control)
{
    returnto_idv = control;
    for (const Ref<DMenuitem>& item : Items)
        if (item->SubMenu)
            item->SubMenu->returnto_id(control);
}

// ---- Selection -------------------------------------------------------

void DMenu::SelectedItem(std::int64_t index)
{
    // The lookup comes before any field is written, so an index that fails leaves the old
    // selection and submenu in place.
    const Ref<DMenuitem> item = index == -1 ? Ref<DMenuitem>() : platform::At(Items, index);
    SelectedItemval = index;
    submenu = item ? item->SubMenu : Ref<DMenu>();
    if (submenu)
        submenu->scrollpos = 0;
}

Ref<DMenuitem> DMenu::SelectedDMenuitem() const { return platform::At(Items, SelectedItemval); }

bool DMenu::SelectedSubMenu() const
{
    return SelectedItemval >= 0 && SelectedItemval < CoUNT() && Items[std::size_t(SelectedItemval)]->SubMenu;
}

// Answers the empty text for no selection, where text() and seltag() look up entry -1 and fail.
QString DMenu::selectedtext() const
{
    if (SelectedItemval == -1)
        return {};
    return SelectedDMenuitem()->text;
}

platform::Variant DMenu::seltag() const { return SelectedDMenuitem()->Tag; }
QString DMenu::text() const { return SelectedDMenuitem()->text; }

// With the submenu on the right and width 200, the strip starts at x 167; on the left it is x
// below 25.
bool DMenu::xv(std::int64_t x) const { return menuOnLeft ? x < 25 : x > width - 34; }

void DMenu::SetSelectedItem_(std::int64_t x, std::int64_t y)
{
    if (menuOnLeft)
        x -= leftt;
    lastselecteditem = SelectedItemval;
    const std::int64_t R = RowHeight();
    if (maxscroll > 0) {
        // While there is more to scroll, the top and bottom bands belong to scrolling and
        // highlight nothing. With rows of 20 and height 300 they are y below 16 and y above 276.
        if ((y > height - R - 4 && scrollpos < maxscroll) || (y < R - 4 && scrollpos > 0)) {
            SelectedItem(-1);
            return;
        }
    }
    submenuselectednnv = 0;
    if (submenu) {
        const bool besideColumn = menuOnLeft ? x < 1 : x >= width;
        if (besideColumn) {
            submenuselectednnv = 1;
            // On the left, x is negative here and becomes the distance from the column's edge: -10
            // gives 10. y is still in picture coordinates, as submenutop needs; submenularger is
            // taken off only for the menu's own rows.
            submenu->SetSelectedItem(menuOnLeft ? -x : x - width, y - submenutop);
            // Directs later key and scroll steps to the submenu.
            submenukeyenterv = true;
            return;
        }
        submenukeyenterv = false;
        submenuselectednnv = 1;
        // Back over its own column, the submenu loses its highlight but stays open.
        submenu->SelectedItem(-1);
        if (submenularger > 0)
            y -= submenularger;
    }
    // With this setting on, the row is chosen by y alone, however far the pointer is to the side.
    const bool ignoreX = !prefmo::uimousev.empty() && prefmo::uimousev[0] != 0;
    if (y < 0 || y > height || (!ignoreX && (x < 0 || x > width))) {
        SelectedItem(-1);
        return;
    }
    for (std::int64_t i = 0; i < CoUNT() && i < std::int64_t(ItemTop.size()); ++i) {
        const std::int64_t t = ItemTop[std::size_t(i)];
        if (t == -1)
            continue;
        const bool separator = Items[std::size_t(i)]->Separator;
        // Both ends count, so a shared edge goes to the earlier entry: with rows of 20 and tops 4
        // and 24, y 24 hits the first.
        if (!(t <= y && y <= t + (separator ? 7 : R)))
            continue;
        // The corridor towards an open submenu keeps the highlight.
        if (submenu && xv(x) && std::abs(i - SelectedItemval) <= (separator ? 1 : 2))
            return;
        SelectedItem(separator ? -1 : i);
        return;
    }
}

void DMenu::SetSelectedItem(std::int64_t x, std::int64_t y)
{
    const std::int64_t before = SelectedItemval;
    SetSelectedItem_(x, y);
    // Also returns when the pointer was handed to the submenu, since the selection here is then
    // unchanged; the submenukeyenterv just set must survive that.
    if (SelectedItemval == -1 || SelectedItemval == before)
        return;
    submenukeyenterv = false;
    if (const Ref<DMenu> sub = Items[std::size_t(SelectedItemval)]->SubMenu) {
        sub->lastselecteditem = -1;
        submenuselectednnv = 0;
    }
}

// An entered submenu is offered the step first; when it can't move, the step falls to this menu.
// The loop repeats over separators: from entry 0, with a separator at 1, a step of +1 ends at 2.
// From no selection, +1 reaches entry 0.
bool DMenu::SetSelectedItemnav(std::int64_t d)
{
    for (;;) {
        keybscroll = true;
        if (submenu && submenukeyenterv) {
            if (submenu->SetSelectedItemnav(d)) {
                navticks1 = 0;
                return true;
            }
            if (submenu->scrolling) {
                if (navticks1 == 0)
                    navticks1 = platform::Ticks();
                // At the end of a scrolling submenu the selection is held for 40 ticks, two thirds
                // of a second, before it leaves the submenu. A successful step resets the start
                // time.
                if (platform::Ticks() - navticks1 < 40)
                    return true;
            }
            submenu->SelectedItem(-1);
        }
        submenuselectednnv = 0;
        lastselecteditem = SelectedItemval;
        const std::int64_t next = SelectedItemval + d;
        if ((d < 0 && SelectedItemval <= 0) || next < 0 || next >= CoUNT())
            return false;
        SelectedItem(next);
        submenukeyenterv = false;
        if (!Items[std::size_t(next)]->Separator)
            return true;
    }
}

void DMenu::submenukeyenter()
{
    submenukeyenterv = true;
    // Written directly, not through SelectedItem, so the submenu's scroll position and its own
    // open submenu stay as they are.
    if (submenu)
        submenu->SelectedItemval = 0;
}

// ---- Scrolling -------------------------------------------------------

void DMenu::setScroll(std::int64_t y, std::int64_t wheel)
{
    // A repeat uses the last pointer height, so a resting pointer keeps scrolling; -2 leaves that
    // height untouched.
    if (y == -1)
        y = lasty;
    else if (y != -2)
        lasty = y;
    // The step belongs to the submenu when keys have entered it or the last pointer x lies beside
    // this column. The -2 is passed on unshifted, or it would be taken for a position.
    if (submenu && (submenukeyenterv || (menuOnLeft ? lastx < 1 : lastx >= width))) {
        submenu->setScroll(y == -2 ? -2 : y - submenutop, wheel);
        return;
    }
    const std::int64_t step = wheel != 0 ? std::abs(wheel) : 1;
    const std::int64_t R = RowHeight();
    const bool pointer = y != -2;
    const std::int64_t now = platform::Ticks();
    // The pointer scrolls only in the bottom band and at most once in three ticks, however often
    // it is called; a wheel step without a pointer has no such limit.
    if ((pointer || wheel > 0) && maxscroll > 0 &&
        (!pointer || (y > height - R - 4 && now - scrolltick > 2))) {
        if (pointer)
            scrolltick = now;
        const std::int64_t position = std::min(maxscroll, scrollpos + step);
        if (position != scrollpos) {
            scrollpos = position;
            // Set only when the position really changed.
            scrollset = true;
        }
    }
    if ((pointer || wheel < 0) && (!pointer || (y < R - 4 && now - scrolltick > 2))) {
        if (pointer)
            scrolltick = now;
        const std::int64_t position = std::max<std::int64_t>(0, scrollpos - step);
        if (position != scrollpos) {
            scrollpos = position;
            scrollset = true;
        }
    }
}

void DMenu::setScrollVisible()
{
    const std::int64_t R = RowHeight();
    // Two rows are held back from the visible count: height 300 with rows of 20 gives 13.
    // Selecting entry 20 then asks for position 20 - 13 + 1 = 8, limited to maxscroll.
    const std::int64_t v = R > 0 ? height / R - 2 : 0;
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    const std::int64_t wanted = std::clamp<std::int64_t>(SelectedItemval - v + 1, 0, std::max<std::int64_t>(0, maxscroll));
    if (wanted != scrollpos) {
        scrollpos = wanted;
        scrollset = true;
    }
}

// ---- Sizes -----------------------------------------------------------

std::int64_t DMenu::RowHeight() const
{
    return Large ? prefmo::menubartextsize_rowheight() : prefmo::contextualMenutextsize_rowheight();
}

double DMenu::iconscaling() const
{
    // The scale is 1 at text size 12 in the menu bar and 11 elsewhere; a menu-bar size of 18 gives
    // 1.5.
    return Large ? double(prefmo::menubartextsize()) / 12.0 : double(prefmo::contextualmenutextsize()) / 11.0;
}

// ---- Showing ---------------------------------------------------------

void DMenu::Show(const Ref<pgui>& canvas, std::int64_t x, std::int64_t y)
{
    if (!canvas)
        platform::throwMissingObject();
    if (x == -100 && y == -100) {
        // The pointer is in screen coordinates, so the view's origin is subtracted: 500 with the
        // origin at 120 gives 380. Without a view the origin stays 0 and the screen position is
        // used as it is.
        const QPoint at = QCursor::pos();
        QPoint origin;
        if (QWidget* view = canvas->canvasIfMade())
            origin = view->mapToGlobal(QPoint(0, 0));
        x = at.x() - origin.x();
        y = at.y() - origin.y();
    }
    canvas->ShowMenu(platform::Self(this), x, y);
}

// Gives the current wording, after any replacement, and includes the separators' texts, so
// positions match the entry indexes.
QStringList DMenu::ItemTexts() const
{
    QStringList texts;
    for (const platform::Ref<DMenuitem>& item : Items)
        texts.append(item->text);
    return texts;
}
