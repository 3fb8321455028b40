// The menu bar's titles, its pointer and key input, the flash of a title
// and the hand-over of menus for the platform menu bar.
#include "ui/kit/menus/dmenubar.h"

#include "platform/clock.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"

#include <algorithm>

using platform::Ref;

void DMenuBar::Construct()
{
    for (const char* title : {"Zembrio", "File", "Edit", "Tabs", "Main List", "Mix", "Decks", "Devices", "View",
                              "Help"})
        Items.append(QString::fromLatin1(title));
    Build(nullptr, false);
}

void DMenuBar::Clock(const QString& text)
{
    if (text.compare(clockval, Qt::CaseInsensitive) == 0)
        return;
    clockval = text;
    redraw();
}

std::int64_t DMenuBar::titleIndex(const QString& name) const
{
    for (qsizetype i = 0; i < Items.size(); ++i)
        if (Items[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool DMenuBar::barMenuShown() const
{
    const Ref<pgui> host = parentPGUi();
    return host && host->CurrentMenu && host->CurrentMenu->Large;
}

// ---- Pointer ------------------------------------------------------------------

bool DMenuBar::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    wrclick = 0;
    if (!RightClick()) {
        Started = true;
        MouseAction(x, y);
        return true;
    }
    // The right-click menu: every title with its menu as a submenu. The
    // submenus count as bar menus for the host (large_) without keeping a
    // title highlighted (Large). It starts no interaction: closed without a
    // bar menu open it reports no close, so nothing would end one, and a
    // flash highlight would stay for good.
    wrclick = 1;
    auto all = platform::New<DMenu>();
    all->name = QStringLiteral("all menus");
    for (const QString& title : Items) {
        all->AddItem(title, QString());
        const Ref<DMenu> menu = GetMenu(title, nullptr, 0, 0);
        all->LastItem()->SubMenu = menu;
        if (menu) {
            menu->Large = false;
            menu->large_ = true;
        }
    }
    if (const Ref<pgui> host = parentPGUi())
        host->ShowMenu(all, platform::Self(static_cast<sc*>(this)));
    return false;
}

void DMenuBar::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (wrclick != 1)
        MouseAction(x, y);
}

void DMenuBar::MouseUp(std::int64_t, std::int64_t)
{
    if (wrclick == 1)
        return;
    // The open menu's title stays highlighted through Build's rule.
    lastselecteditemb = SelectedItem;
    SelectedItem = -1;
    redraw();
}

void DMenuBar::MouseMove(std::int64_t x, std::int64_t y)
{
    // Once a bar menu is open, sliding along the bar switches menus.
    if (barMenuShown())
        MouseAction(x, y);
}

void DMenuBar::MouseAction(std::int64_t x, std::int64_t y)
{
    if (y > hei || Items.isEmpty())
        return;
    // A point on the border of two cells belongs to the left one.
    std::int64_t i = -1;
    for (std::size_t k = 0; k < ItemLeft.size() && k < ItemWidth.size(); ++k)
        if (ItemLeft[k] <= x && x <= ItemLeft[k] + ItemWidth[k]) {
            i = std::int64_t(k);
            break;
        }
    if (i == lastselecteditem)
        return;
    if (i != -1) {
        const Ref<DMenu> menu = GetMenu(Items[i], nullptr, 0, 0);
        const Ref<pgui> host = parentPGUi();
        if (menu && host)
            host->ShowMenu(menu, lef + ItemLeft[std::size_t(i)], topp + hei);
    }
    // Over the empty part of the bar only the highlight goes; the menu stays.
    SelectedItem = i;
    lastselecteditem = i;
    redraw();
}

// ---- Keys -----------------------------------------------------------------------

void DMenuBar::KeybOpen(const QString& name, std::int64_t direction)
{
    std::int64_t i = titleIndex(name);
    if (i == -1)
        return;
    if (direction == -1 && i > 0)
        --i;
    else if (direction == 1 && i < Items.size() - 1)
        ++i;
    const Ref<DMenu> menu = GetMenu(Items[i], nullptr, 0, 0);
    const Ref<pgui> host = parentPGUi();
    // Without a menu the open one stays as it is.
    if (!menu || !host)
        return;
    const std::int64_t x = lef + (std::size_t(i) < ItemLeft.size() ? ItemLeft[std::size_t(i)] : 0);
    host->ShowMenu(menu, x, s_Visibleget() ? topp + hei : 0);
    menu->keybmenuevent_yes = 2;
    SelectedItem = i;
    lastselecteditem = i;
    redraw();
}

// ---- Flash and reset ------------------------------------------------------------

void DMenuBar::FlashMenu(const QString& name)
{
    if (Items.isEmpty())
        return;
    QString title = name;
    // "__File Menu" names the title "File".
    if (title.startsWith(QLatin1String("__")))
        title = title.mid(2, std::max<qsizetype>(0, title.size() - 7));
    const std::int64_t i = titleIndex(title);
    if (i == -1) {
        FlashMenuTicks = 0;
        return;
    }
    SelectedItem = i;
    FlashMenuTicks = platform::Ticks();
    redraw();
}

void DMenuBar::UnflashMenu()
{
    if (Started)
        return;
    SelectedItem = -1;
    FlashMenuTicks = 0;
    redraw();
}

void DMenuBar::Reset()
{
    SelectedItem = -1;
    lastselecteditemb = -1;
    lastselecteditem = -1;
    redraw();
    Started = false;
}

// ---- Platform menu bar ------------------------------------------------------------

void DMenuBar::UpdateMacOSX()
{
    // "File", "Devices" and "Decks" are built anew on every pass; the five
    // others are refilled in place, so the owner gets the same objects.
    temp[0] = GetMenu(QStringLiteral("File"), nullptr, 0, 1);
    UpdateMacOSXEvent(QStringLiteral("File"), temp[0]);
    temp[1] = GetMenu(QStringLiteral("Edit"), temp[1], 0, 1);
    temp[7] = GetMenu(QStringLiteral("Tabs"), temp[7], 0, 1);
    temp[6] = GetMenu(QStringLiteral("Main List"), temp[6], 0, 1);
    temp[2] = GetMenu(QStringLiteral("Mix"), temp[2], 0, 1);
    temp[3] = nullptr;
    temp[3] = GetMenu(QStringLiteral("Devices"), nullptr, 0, 1);
    temp[4] = GetMenu(QStringLiteral("View"), temp[4], 0, 1);
    temp[5] = nullptr;
    temp[5] = GetMenu(QStringLiteral("Decks"), nullptr, 0, 1);
    UpdateMacOSXEvent(QStringLiteral("Edit"), temp[1]);
    UpdateMacOSXEvent(QStringLiteral("Mix"), temp[2]);
    UpdateMacOSXEvent(QStringLiteral("Tabs"), temp[7]);
    UpdateMacOSXEvent(QStringLiteral("Main List"), temp[6]);
    UpdateMacOSXEvent(QStringLiteral("Decks"), temp[5]);
    UpdateMacOSXEvent(QStringLiteral("Devices"), temp[3]);
    UpdateMacOSXEvent(QStringLiteral("View"), temp[4]);
    menuscreated = true;
}
