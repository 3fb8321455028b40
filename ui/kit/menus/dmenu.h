// The program's own menu: a list of entries that it draws itself into one
// picture, shown as the overlay of a host canvas. It is the context menu of
// the skinned controls, the drop-down list of the pop-up lists and the
// drop-down of the in-window menu bar. The host feeds it pointer positions,
// wheel steps, timer ticks and keys (the selection and scrolling rules
// below) and, when it closes, hands the choice to whoever asked for it.
//
// Picture coordinates are relative to the shown picture's top-left corner;
// menu coordinates to the menu's own column, which a submenu drawn on the
// left shifts right by leftt and a submenu reaching higher shifts down by
// submenularger. Times are ticks (1/60 s).
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class GrophicsCustom;
class Pocture;
class Popupsc;
class PopupscRA;
class pgui;
class plit;
class sc;
namespace platform {
class MenuItem;
}

class DMenu;

// One entry of a drawn menu.
class DMenuitem : public platform::Object {
public:
    DMenuitem() = default;
    // An entry with the text ("-" makes a separator), whose keyboard
    // shortcut is looked up under "__" + menu name + " Menu: " + the
    // shortcut name (the text when the name is empty).
    DMenuitem(const QString& text, const QString& menuName, const QString& shortcutName);
    // The shortcut as shown: the names of Control, Option, Shift and
    // Command (those set, in that order), then the key ("Shift+Ctrl+N");
    // empty for none.
    QString ShortcutDisplay() const;

    bool Checked = false;
    // Drawn disabled; the selection rules treat it like any entry.
    bool Disabled = false;
    std::int64_t dmmode = 0;
    platform::Ref<Pocture> Icon;
    bool isAlt = false;
    bool isCommand = false;
    bool isControl = false;
    bool isShift = false;
    // The text marking handed to the drawing context for this row.
    std::int64_t markedas = 0;
    QString origText;
    bool Separator = false;
    // The key's display text without modifiers; empty for none.
    QString shortcut;
    platform::Ref<DMenu> SubMenu;
    platform::Variant Tag;
    QString text;
    platform::Variant tag2;
    platform::Variant tag3;
    platform::Variant tag4;
};

class DMenu : public platform::Object {
public:
    // ---- Entries -------------------------------------------------------
    // Appends an entry; in reuse mode rewrites the text of entry addcount
    // instead (appending when there is none).
    void AddItem(const QString& text, const QString& shortcutName);
    // As AddItem; in reuse mode sets only the text of entry addcount, which
    // must exist.
    void AddItem2(const QString& text, const QString& shortcutName);
    // Reuse mode on or off; addcount restarts at 0.
    void AddItemIgnore(bool on);
    void addsep() { AddItem(QStringLiteral("-"), QString()); }
    // Checked or Disabled of entry addcount - 1 (the one written last).
    void LastChecked(bool on);
    void LastDisabled(bool on);
    // In reuse mode entry addcount - 1, else the last entry.
    platform::Ref<DMenuitem> LastItem() const;
    bool Modified1() const { return addcount != CoUNT(); }
    std::int64_t CoUNT() const { return std::int64_t(Items.size()); }
    // Replaces the entries' texts by the interface wording, keeping the
    // first text in origText.
    void textReplacer();
    // The texts of the top-level entries, in order (a submenu's entries are
    // not among them).
    QStringList ItemTexts() const;

    // ---- Receiver ------------------------------------------------------
    platform::Ref<sc> returnto() const { return returnTov; }
    // Sets the receiver here and in every submenu below.
    void returnto(const platform::Ref<sc>& control);
    void returntoAlso(const platform::Ref<sc>& control) { returnto(control); }
    void returnto_id(const platform::Ref<sc>& control);

    // ---- Selection -----------------------------------------------------
    std::int64_t SelectedItem() const { return SelectedItemval; }
    // Highlights the entry (-1 none); the submenu of that entry opens with
    // it, at scroll position 0. Out of range fails.
    void SelectedItem(std::int64_t index);
    platform::Ref<DMenuitem> SelectedDMenuitem() const;
    bool SelectedSubMenu() const;
    QString selectedtext() const;
    platform::Variant seltag() const;
    platform::Variant tag() const { return seltag(); }
    QString text() const;
    // The pointer step, with the submenu's bookkeeping (picture coordinates).
    void SetSelectedItem(std::int64_t x, std::int64_t y);
    // The hit-test of the pointer step.
    void SetSelectedItem_(std::int64_t x, std::int64_t y);
    // A key step, +1 down or -1 up, skipping separators; whether it moved
    // (or a hold at the end of a scrolling submenu is running).
    bool SetSelectedItemnav(std::int64_t direction);
    // The keyboard enters the open submenu at its first entry.
    void submenukeyenter();
    // x lies in the strip next to the open submenu.
    bool xv(std::int64_t x) const;

    // ---- Scrolling -----------------------------------------------------
    // One scroll step at the pointer y (-1 the last one, -2 none) or by the
    // wheel amount.
    void setScroll(std::int64_t y, std::int64_t wheel);
    // Scrolls the highlighted entry into view.
    void setScrollVisible();

    // ---- Sizes ---------------------------------------------------------
    bool largeb() const { return Large || large_; }
    std::int64_t RowHeight() const;
    double iconscaling() const;

    // ---- Picture (dmenupicture.cpp) -------------------------------------
    // Renders the menu into the target (kept at its size) or a new picture:
    // room below the top for a submenu, the height limit (0 none), fresh 1
    // for a new showing. The joined picture when a submenu is open; none
    // for a menu without entries.
    platform::Ref<Pocture> Build(const platform::Ref<Pocture>& target, std::int64_t room, std::int64_t limit,
                                 std::int64_t fresh);
    // The menu's own picture and its open submenu side by side; none when
    // the submenu renders nothing.
    platform::Ref<Pocture> JoinSubmenu(const platform::Ref<Pocture>& own, std::int64_t room, std::int64_t limit);

    // Shows the menu on the canvas at (x, y); -100, -100 at the pointer.
    void Show(const platform::Ref<pgui>& canvas, std::int64_t x, std::int64_t y);

    // ---- Fields, in declaration order ------------------------------------
    std::int64_t addcount = 0;
    bool addItemIgnorev = false;
    std::int64_t beginLeft = 0;
    platform::Ref<Pocture> BuildPocture;
    platform::Ref<Pocture> CheckIcon;
    platform::Ref<Pocture> CheckIconSelected;
    platform::Variant extra;
    platform::Variant extra2;
    std::int64_t FixedWidth = 0;
    platform::Ref<plit> foldpathitem;
    platform::Ref<Pocture> headingfill;
    std::int64_t height = 0;
    std::int64_t index = 0;
    std::vector<platform::Ref<DMenuitem>> Items;
    std::vector<std::int64_t> ItemTop;
    bool keybscroll = false;
    // A menu of the in-window menu bar: its sizes follow the menu-bar text
    // size, its top corners are square and the host never moves it up.
    bool Large = false;
    bool large_ = false;
    std::int64_t lastr1 = 0;
    std::int64_t lastselecteditem = -1;
    std::int64_t lastt1 = 0;
    std::int64_t lastx = 0;
    std::int64_t lasty = 0;
    std::int64_t left = 0;
    std::int64_t leftt = 0;
    std::int64_t ltopm = 0;
    std::int64_t maxscroll = 0;
    std::int64_t maxwidthdraw = 0;
    bool menuOnLeft = false;
    QString name;
    std::int64_t navticks1 = 0;
    std::vector<platform::Ref<platform::MenuItem>> parentchild;
    platform::Ref<platform::MenuItem> parentmenu;
    platform::Ref<Popupsc> popper;
    // The pop-up button the menu was built for; a way back that does not
    // keep the button alive (the button holds its menu).
    platform::WeakRef<PopupscRA> popperra;
    platform::Ref<sc> returnTov;
    bool scrolling = false;
    std::int64_t scrollpos = 0;
    bool scrollset = false;
    std::int64_t scrolltick = 0;
    std::int64_t SelectedItemval = -1;
    platform::Ref<DMenu> submenu;
    bool submenukeyenterv = false;
    std::int64_t submenularger = 0;
    std::int64_t submenuselectednnv = 0;
    std::int64_t submenutop = 0;
    platform::Ref<Pocture> temp;
    std::int64_t top = 0;
    std::int64_t topm = 0;
    std::int64_t width = 0;
    platform::Ref<sc> returnto_idv;
    std::int64_t keybmenuevent_yes = 0;
    std::int64_t preventslightmousemove_duringkeybaccess_x = 0;
    std::int64_t preventslightmousemove_duringkeybaccess_y = 0;
    platform::Variant menutag;

private:
    // The shortcut column's right edge of a menu-bar menu, from measuring.
    std::int64_t shortcutRight = 0;
    void drawRow(const platform::Ref<GrophicsCustom>& g, std::int64_t i, std::int64_t y, std::int64_t W,
                 std::int64_t H, double E);
};
