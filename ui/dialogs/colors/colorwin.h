// The interface colour editor ("User Interface Colors..."): it edits a
// working copy (valued) of entries 0 to 22 of the skin colour list, one
// colour at a time in its colour setter or all at once (the "Functions"
// menu, the drag strips of its panel), and hands the copy to the live list
// on "Apply", "Colorize Images" and "Close". "Defaults" and "Import..."
// write the live list themselves and reload the copy; "Export..." saves the
// live list. The image-set pop-up switches the skin's picture set.
//
// Files: colorwin.cpp (frame, keys, menus), colorwinselection.cpp (the
// pop-ups and the setter), colorwinactions.cpp (menu actions, shifts,
// invert), colorwinapply.cpp (apply, defaults, colourising),
// colorwinfiles.cpp (the colour files). One shared instance.
#pragma once

#include "platform/color.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <array>
#include <cstdint>

class DMenu;
class windowm;
class foitem;
class DWindowBar;
class Popupsc;
class SkinColorSetter;
class colorwinsc;
namespace colorparts {
class MenuButton;
class Popup;
}
namespace dialogparts {
class Button;
}

class colorwin : public DrawnDialog {
public:
    static constexpr int windowWidth = 953;
    static constexpr int windowHeight = 452;
    // The number of entries the editor shows and commits: 0 to 22.
    static constexpr int entryCount = 23;
    // The image set whose pictures "Colorize Images" takes while the user
    // set "Colorized" itself is current: this one of the picture source's
    // image sets, counted from 0 (the first).
    static constexpr int sourceSetForColorized = 0;
    // The user image set in the settings folder.
    static const QString colorizedSet;

    static platform::Ref<colorwin> instance();
    static bool exists();
    // The entry's name in the colour pop-up, without its number.
    static QString EntryName(int index);
    // Whether the entry of the picture source is an image set: a folder
    // other than "masks" and "abframes_".
    static bool IsImageSet(const platform::Ref<foitem>& entry);

    colorwin();

    // ---- Frame (colorwin.cpp) -----------------------------------------
    // The working copy from the live list; redraws the setter.
    void Opened();
    // Builds the canvas: panel, controls, pop-ups; the colour pop-up on
    // entry 0. Once: an editor built already stays as it is.
    void construct();
    void Show();
    // Binds the Edit menu's "Select All", "Paste" and "Copy" to the window
    // base's handlers, which hand them to the focused control; the base's
    // menu bar event already routes them so, on every skinned window in
    // front.
    void AddMenuHandlers(windowm& target);
    bool adders() override;
    // Up and Down step the colour pop-up, "c" copies the setter's colour,
    // "v" pastes it.
    void keydown(const QString& key) override;
    // A choice of the image-set or the colour pop-up's menu.
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& second) override;
    // Commits the working copy and closes.
    void donebutton_UpActionValid();

    // ---- Selection (colorwinselection.cpp) ------------------------------
    // Fills the image-set pop-up from the picture source, "Colorized" last
    // when it exists, and selects the current set without asking.
    void loadpop();
    void popper_Changed(std::int64_t index);
    void popper_ShowMenu(Popupsc& popup, std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu);
    void colorpopper_ShowMenu(Popupsc& popup, std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu);
    void colorpopper_Changed(std::int64_t index);
    void ColorSetter_ValueChanged(platform::Color colour);
    void ColorSetter_Copy();
    void ColorSetter_Paste();
    // The cached colours refreshed, then the canvas re-opened and redrawn.
    void Redrawcolorwin();

    // ---- Actions (colorwinactions.cpp) ---------------------------------
    void menubutton_MouseDown();
    void menubutton_MenuSelectionev(const platform::Ref<DMenu>& menu);
    // Runs the "Functions" menu's action of that text on the working copy,
    // then shows the selected entry in the setter again.
    void Menuaction(const QString& text);
    static platform::Color invertcolor(platform::Color colour);
    // The main menu's "Invert": the next image set with its own colours,
    // applied, and the editor closed again (never shown).
    void invert();
    // Shifts of every entry 0 to 22: the hue with whole turns (set to x
    // while Shift is down), saturation and brightness held to 0..1.
    void Hueadjust(double x);
    void Saturationadjust(double x);
    void valueadjust(double x);

    // ---- Applying (colorwinapply.cpp) ----------------------------------
    // The working copy live, the main window and the editor redrawn in it;
    // the user set's "Colors.txt" then holds it.
    void Apply();
    // Entries 0 to 22 of the working copy into the live list.
    void ApplyInfo();
    // The current set's colours into the live list (entry 22 stays) and
    // the working copy; nothing applied.
    void restore(std::int64_t mode);
    // Recolours the current set's pictures with entry 22 into the user
    // set "Colorized", makes it current and applies.
    void Colorize();

    // ---- Colour files (colorwinfiles.cpp) ------------------------------
    // "Colors.txt" of the user set from the live list, while it is current.
    void Savecolortext(std::int64_t unused);
    void exportcolors();
    void importcolors();

    // ---- Properties ------------------------------------------------------
    std::array<platform::Color, 30> valued{};
    platform::Color copycolor{};
    bool nomessflag1 = false;
    std::int64_t restoreflag1 = 0;
    platform::Ref<colorwinsc> colorwinscp;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<colorparts::Popup> popper;
    platform::Ref<colorparts::Popup> colorpopper;
    platform::Ref<SkinColorSetter> ColorSetter;
    platform::Ref<dialogparts::Button> donebutton;
    platform::Ref<dialogparts::Button> applybutton;
    platform::Ref<dialogparts::Button> restorebutton;
    platform::Ref<colorparts::MenuButton> menubutton;
    platform::Ref<dialogparts::Button> importb;
    platform::Ref<dialogparts::Button> exportb;
    platform::Ref<dialogparts::Button> colorizebutton;

private:
    // The setter shows the working copy's colour of the selected entry.
    void showSelected();
    // The canvas re-opened and redrawn (Redrawcolorwin without the cached
    // colours).
    void redrawCanvas();
};
