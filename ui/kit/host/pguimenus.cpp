// The host canvas's drawn menus: opening one at a point or at a control (at
// most one per host, shown as the overlay picture), following the pointer
// and the keys while it is open, redrawing only what changed, and closing
// it, which hands the choice to whoever asked for the menu. Main-menu
// choices and shortcuts that reach the window from outside the canvas leave
// as the same events.
#include "ui/kit/host/pgui.h"

#include "platform/clock.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/windows/mainwindowview.h"

#include <cstdlib>

using platform::Ref;

void pgui::ShowMenu(const Ref<DMenu>& menu, std::int64_t x, std::int64_t y)
{
    // Has to be read before StopMenu, which clears CurrentMenu.
    const bool shownBefore = OverPocture && CurrentMenu;
    // Closing as "replacing" drops the old menu's choice and sends no MainMenuClosed. It happens
    // before the null test, so a null menu simply closes the open one.
    StopMenu(true, false);
    x = lefS(x);
    y = TopS(y);
    // -2 means that no starting item is known yet; the first menuaccessdisp fills it in, and
    // Event_DMouseUp compares against it.
    menustartitem = -2;
    OverStop(false);
    if (!menu)
        return;
    // This first build is for the size, which the placement below reads; the picture shown comes
    // from the second build, once the position is set. On a canvas 800 wide, a menu of 200 asked
    // for at 700 moves to 584.
    menu->Build(nullptr, 0, height(), 1);
    // Inside the host: 16 pixels from the right and (except for a menu-bar
    // menu) the bottom edge, and never above or left of 4.
    if (width() - 16 < x + menu->width)
        x = width() - menu->width - 16;
    if (!menu->largeb() && height() - 16 < y + menu->height)
        y = height() - menu->height - 16;
    // The minimum of 4 comes last, so a menu too large for the canvas keeps its top left corner in
    // view.
    y = std::max<std::int64_t>(y, 4);
    x = std::max<std::int64_t>(x, 4);
    CurrentMenu = menu;
    menu->left = x;
    menu->beginLeft = x;
    menu->top = y;
    OverStart(menu->Build(nullptr, 0, height(), 1), x, y, shownBefore, false, 0);
    // A menu that replaces an open one keeps the earlier opening time, from which Event_DMouseUp
    // measures the double-click time.
    if (!shownBefore)
        menuopenticks = platform::Ticks();
}

void pgui::ShowMenu(const Ref<DMenu>& menu, const Ref<sc>& control)
{
    std::int64_t x = control->RealLeftout();
    std::int64_t y = control->RealTopout();
    const bool popUp = platform::IsA<Popupsc>(control) || platform::IsA<PopupscRA>(control);
    // Popups open their menu at their own corner; other controls may shift it by their x_alt and
    // y_alt.
    if (!popUp) {
        x += control->x_alt();
        y += control->y_alt();
    }
    ShowMenu(menu, x, y);
}

// Closes the open menu and reports its result to exactly one receiver, or to none when replacing
// or cancelled is set. Without an open menu it does nothing.
void pgui::StopMenu(bool replacing, bool cancelled)
{
    if (!CurrentMenu)
        return;
    // A main menu shown as the submenu of the list of all menus answers
    // for itself.
    if (CurrentMenu->submenu && CurrentMenu->submenu->large_)
        CurrentMenu = CurrentMenu->submenu;
    OverStop(false);
    // The menu is held locally and CurrentMenu cleared before anyone is told, so a receiver can
    // open another menu from its handler without that one being lost here.
    const Ref<DMenu> M = CurrentMenu;
    CurrentMenu = nullptr;
    if (!replacing && !cancelled) {
        // -1 stands for no choice, which only a waiting control hears about.
        if (M->SelectedItem() == -1) {
            if (const Ref<sc> to = M->returnto())
                to->MenuSelectionNone(M);
        } else if (M->largeb()) {
            MainMenuSelection(M, QString());
        } else if (const Ref<DMenu> sub = M->submenu) {
            // An item that merely opens a submenu is no choice in itself: unless something in the
            // submenu is selected, nobody is told.
            if (sub->SelectedItem() != -1) {
                if (const Ref<sc> to = sub->returnto())
                    to->MenuSelection(sub);
                else
                    MenuSelection(M, sub);
            }
        } else if (M->popper && M->popper->directlistn) {
            M->popper->listn(M->SelectedItem());
        } else if (const Ref<sc> to = M->returnto()) {
            // A waiting control comes before popperra, so a PopupscRA is called directly only when
            // there is no such control, and the window hears the choice when neither applies.
            to->MenuSelection(M);
        } else if (const Ref<PopupscRA> popup = M->popperra.Get();
                   popup && popup->directlistn && popup->directlistn_option == 2017) {
            popup->listn(M->SelectedItem());
        } else {
            MenuSelection(M, nullptr);
        }
    }
    // Also sent after a cancel, but not when another menu takes over.
    if (M->largeb() && !replacing)
        MainMenuClosed();
}

// Moves the highlight, by a key step when key is not zero and otherwise to the row under the
// point. Mode -100 marks a hover, which may be ignored after a key step.
void pgui::menuaccess(std::int64_t x, std::int64_t y, std::int64_t key, std::int64_t mode)
{
    if (mode == -100) {
        // After a key step, small pointer moves leave the keyboard's highlight.
        const Ref<DMenu> M = CurrentMenu;
        if (!M)
            return;
        // The value 2 means a key step has just happened: the first hover then records its
        // position and sets 1. While it is 1, moves shorter than a row in both directions are
        // ignored. With rows of 20 and a recorded point of 100, 50, a move to 115, 60 is ignored,
        // and one to 100, 70 gives the menu back to the pointer.
        if (M->keybmenuevent_yes >= 1) {
            if (M->keybmenuevent_yes == 2) {
                M->preventslightmousemove_duringkeybaccess_x = x;
                M->preventslightmousemove_duringkeybaccess_y = y;
                M->keybmenuevent_yes = 1;
            }
            const std::int64_t R = M->RowHeight();
            if (std::abs(x - M->preventslightmousemove_duringkeybaccess_x) < R &&
                std::abs(y - M->preventslightmousemove_duringkeybaccess_y) < R)
                return;
            M->keybmenuevent_yes = 0;
        }
    }
    const Ref<DMenu> M = CurrentMenu;
    if (!M)
        return;
    M->lastx = x - M->leftt;
    M->maxwidthdraw = width() - M->left;
    if (key != 0) {
        M->SetSelectedItemnav(key);
        M->setScrollVisible();
        if (M->submenu)
            M->submenu->setScrollVisible();
    } else {
        M->SetSelectedItem(x - M->left, y - M->top);
        M->setScroll(y - M->top, 0);
    }
    // Key steps from menuKey come with the point 0, 0, which tells them from pointer events.
    M->keybmenuevent_yes = (x == 0 && y == 0 && key != 0) ? 2 : 0;
    menuaccessdisp();
}

void pgui::menuaccessdisp()
{
    const Ref<DMenu> M = CurrentMenu;
    if (!M)
        return;
    // The first pass after opening fixes the item that a quick release may rest on.
    if (menustartitem == -2)
        menustartitem = M->SelectedItem();
    const bool changed = M->SelectedItem() != M->lastselecteditem;
    // A changed selection first undoes the upward shift made for an earlier submenu.
    if (changed && M->ltopm > 0) {
        M->top += M->ltopm;
        M->ltopm = 0;
    }
    const bool subChanged = M->submenu && M->submenu->SelectedItem() != M->submenu->lastselecteditem;
    if (!M->scrollset && !changed && !subChanged)
        return;
    // lastwassubmenu brings one more pass through this branch after the submenu is left, so that a
    // fresh picture replaces the one that included it.
    if (M->SelectedSubMenu() || lastwassubmenu) {
        lastwassubmenu = M->SelectedSubMenu();
        const Ref<Pocture> picture = M->Build(nullptr, height() - M->top - 10, height(), 0);
        if (M->topm < 1) {
            if (!(M->SelectedSubMenu() && !changed) && M->ltopm >= 1) {
                M->top += M->ltopm;
                M->ltopm = 0;
            }
        } else {
            // The shift is remembered in ltopm so that it can be undone: with topm at 30, a top of
            // 200 becomes 170, and adding ltopm later restores 200.
            M->top -= M->topm;
            M->ltopm = M->topm;
            M->topm = 0;
        }
        if (picture)
            SwapOverPocture(picture);
    } else {
        lastwassubmenu = false;
        OverPocture = M->Build(OverPocture, 0, height(), 0);
    }
    OverDraw(M->left, M->top, false, false, false);
}

void pgui::CallMainMenuSelection(const Ref<DMenu>& menu) { MainMenuSelection(menu, QString()); }

void pgui::CallShortcutMainMenuSelection(const QString& shortcut)
{
    ::windowm* const mainWindow = Globals::mainView().window();
    platform::Window* front = Globals::fwindow(1);
    const bool mainInFront = mainWindow && front == mainWindow;
    if (!mainInFront) {
        if (::windowm* window = Globals::fwindowm(1)) {
            window->editselectall();
            return;
        }
    }
    // Closed as cancelled: no choice is reported, but MainMenuClosed still goes out.
    if (CurrentMenu && CurrentMenu->largeb())
        StopMenu(false, true);
    // "File: Open" flashes "File" and reports "Open". Without a colon the whole text is flashed
    // and an empty choice reported.
    const qsizetype colon = shortcut.indexOf(QLatin1Char(':'));
    FlashMenu(colon < 0 ? shortcut : shortcut.left(colon));
    const QStringList fields = shortcut.split(QStringLiteral(": "));
    MainMenuSelection(nullptr, fields.size() > 1 ? fields[1] : QString());
}
