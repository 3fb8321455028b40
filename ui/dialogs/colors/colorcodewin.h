// The song colour codes window ("Song Colors..."): how many codes the lists
// offer (1 to 10), the name and the four colours of each (row background
// and text, selected row background and text), with a sample of an
// unselected and a selected row. Every change goes to ColorCodeModule at
// once; "Done", Return or Enter close the window and have the main window
// redraw its song lists. One shared instance.
#pragma once

#include "platform/color.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <array>
#include <cstdint>

class DMenu;
class windowm;
class GrophicsCustom;
class Popupsc;
class DWindowBar;
class SkinColorSetter;
class labelsc;
class sc;
namespace colorparts {
class Field;
class Popup;
}
namespace dialogparts {
class Button;
}

class ColorCodeWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 484;
    static constexpr int windowHeight = 490;

    static platform::Ref<ColorCodeWin> instance();
    static bool exists();

    ColorCodeWin();

    // Builds the canvas: the count pop-up on the count in use, code 0
    // edited.
    void Construct();
    void Show();
    // Binds the Edit menu's "Select All", "Paste" and "Copy" to the window
    // base's handlers, which hand them to the focused control; the base's
    // menu bar event already routes them so, on every skinned window in
    // front.
    void AddMenuHandlers(windowm& target);
    // Makes the code the edited one and loads its name and colours.
    void EditColor(std::int64_t code);
    // The code pop-up rebuilt from the codes in use, on that row.
    void CreateEditMenu(std::int64_t row);
    // Empties the canvas, has the main window redraw its lists, closes.
    void Closewin();

    bool adders() override;
    void keydown(const QString& key) override;
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& second) override;

    // The tag a menu of the window carries (kept in the menu's extra).
    static QString MenuTag(const platform::Ref<DMenu>& menu);

    std::int64_t EditIndex = 0;
    platform::Color copycolor{};

    platform::Ref<DWindowBar> Bar;
    std::array<platform::Ref<labelsc>, 7> captions;
    platform::Ref<colorparts::Popup> NumColorsPopup;
    platform::Ref<colorparts::Popup> EditColorPopup;
    platform::Ref<colorparts::Field> ColorNameField;
    // Index = colour role.
    std::array<platform::Ref<SkinColorSetter>, 4> ColorSetter;
    platform::Ref<sc> SampleCanvas;
    platform::Ref<dialogparts::Button> donebutton;

    // The two sample rows as a song list paints them.
    void SampleCanvas_DrawContent(const platform::Ref<GrophicsCustom>& g);

private:
    void ColorNameField_TextChanged1();
    void ColorSetter_ValueChanged(int role, platform::Color colour);
    void showMenu(Popupsc& popup, std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu,
                  const QString& tag);
    void redrawSample();
};
