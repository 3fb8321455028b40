/*
 * Builds the song colour window's controls, lays them out and carries the edits between them and
 * ColorCodeModule. The constructor makes the controls and binds their hooks; Construct fills the
 * pop-ups, loads code 0 and draws. EditIndex ties the parts together: EditColor sets it and loads
 * the name field and the four setters, and the change hooks write back to the entry it names. Both
 * pop-up menus come back through MenuSelection, told apart by a tag put on the menu when it is
 * shown.
 */
#include "ui/dialogs/colors/colorcodewin.h"

#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/globalsettings.h"
#include "base/values/colorcodes.h"
#include "input/keytests.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/dialogs/colors/colorparts.h"
#include "ui/dialogs/colors/skincolorsetter.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

#include <algorithm>

using platform::Color;
using platform::New;
using platform::Ref;

namespace {

SharedDialog<ColorCodeWin>& sharedColorCodeWin()
{
    static SharedDialog<ColorCodeWin> holder;
    return holder;
}

// Also the number of rows in the count pop-up. ColorCodeNames and each role's colours must hold at
// least this many entries, since EditColor indexes them with up to 9.
constexpr std::int64_t colorCodeWinMaximumCodes = 10;
const QString colorCodeWinNumColorsTag = QStringLiteral("numcolors");
const QString colorCodeWinEditColorTag = QStringLiteral("editcolor");
const QString colorCodeWinSampleText = QStringLiteral("Sample Text 1234");

// The sample: a plain control drawn afresh at every draw by its window.
class colorCodeSample : public sc {
public:
    bool ContentChanged() override { return true; }
    void DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t) override
    {
        if (const Ref<ColorCodeWin> owner = window.Get())
            owner->SampleCanvas_DrawContent(g);
    }
    // Weak because the window holds the sample through SampleCanvas; an owning reference back
    // would keep both alive for good.
    platform::WeakRef<ColorCodeWin> window;
};

Ref<labelsc> colorCodeWinCaption(const QString& text)
{
    auto made = New<labelsc>();
    made->TextValue = text;
    made->wid = 80;
    made->hei = 22;
    made->TextSize = 11;
    made->UseSystemFont = true;
    made->IconColorb = true;
    return made;
}

Ref<colorparts::Popup> colorCodeWinPopup(const QString& name, std::int64_t width)
{
    auto made = New<colorparts::Popup>();
    made->s_name = name;
    made->wid = width;
    made->hei = 22;
    return made;
}

// Captions and the setters' places: caption, role of the setter below it
// (-1 for none), left, top.
struct colorCodeWinCaptioned {
    const char* text;
    int role;
    std::int64_t left;
    std::int64_t top;
};
// Entries 2 to 5 are the ones with setters, and adders() counts on that. The order follows the
// screen, not the roles: entry 3 ("Selected") has role 2, entry 4 ("Text") role 1.
constexpr std::array<colorCodeWinCaptioned, 7> colorCodeWinPlaces{{
    {"Num Colors", -1, 10, 27},
    {"Edit Color", -1, 10, 57},
    {"Background", 0, 10, 140},
    {"Selected", 2, 247, 140},
    {"Text", 1, 10, 255},
    {"Sel Text", 3, 247, 255},
    {"Sample", -1, 10, 370},
}};

} // namespace

Ref<ColorCodeWin> ColorCodeWin::instance() { return sharedColorCodeWin().instance(); }

bool ColorCodeWin::exists() { return sharedColorCodeWin().exists(); }

ColorCodeWin::ColorCodeWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Song Colors"));
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    for (std::size_t i = 0; i < colorCodeWinPlaces.size(); ++i)
        captions[i] = colorCodeWinCaption(QString::fromLatin1(colorCodeWinPlaces[i].text));
    NumColorsPopup = colorCodeWinPopup(QStringLiteral("NumColorsPopup"), 80);
    NumColorsPopup->onShowMenu = [this](Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
        showMenu(popup, x, y, menu, colorCodeWinNumColorsTag);
    };
    EditColorPopup = colorCodeWinPopup(QStringLiteral("EditColorPopup"), 227);
    EditColorPopup->onShowMenu = [this](Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
        showMenu(popup, x, y, menu, colorCodeWinEditColorTag);
    };
    ColorNameField = New<colorparts::Field>();
    ColorNameField->s_name = QStringLiteral("ColorNameField");
    ColorNameField->wid = 227;
    ColorNameField->hei = 19;
    ColorNameField->TextSize = 12;
    ColorNameField->TextColor = Color{255, 255, 255};
    ColorNameField->s_AcceptFocus = true;
    ColorNameField->onChanged = [this] { ColorNameField_TextChanged1(); };
    for (int role = 0; role < 4; ++role) {
        auto setter = New<SkinColorSetter>();
        setter->s_name = QStringLiteral("ColorSetter");
        setter->index = role;
        setter->wid = 227;
        setter->hei = 84;
        // One copycolor serves all four setters, so a colour copied from "Background" can be
        // pasted into "Sel Text". Until something is copied it is the default Color{}.
        setter->Copy = [this](SkinColorSetter& from) { copycolor = from.GetColor(); };
        setter->Paste = [this](SkinColorSetter& to) { to.SetColor(copycolor); };
        setter->ValueChanged = [this](SkinColorSetter& from, Color colour) { ColorSetter_ValueChanged(from.index, colour); };
        // The array position, the setter's index and the first index of ColorCodes are the same
        // role number; EditColor and ColorSetter_ValueChanged depend on it.
        ColorSetter[std::size_t(role)] = setter;
    }
    auto sample = New<colorCodeSample>();
    sample->s_name = QStringLiteral("SampleCanvas");
    sample->wid = 227;
    sample->hei = 50;
    SampleCanvas = sample;
    donebutton = New<dialogparts::Button>(QStringLiteral("Done"), 142, 22);
    donebutton->s_name = QStringLiteral("donebutton");
    donebutton->onUp = [this] { Closewin(); };
    AddMenuHandlers(*window());
}

// The base's menu bar event already runs its Edit handlers.
void ColorCodeWin::AddMenuHandlers(windowm&) {}

// No menu gives an empty tag, which equals neither of the two in use, so MenuSelection calls
// menu->SelectedItem() only on a real menu.
QString ColorCodeWin::MenuTag(const Ref<DMenu>& menu) { return menu ? menu->extra.StringValue() : QString(); }

void ColorCodeWin::Construct()
{
    // Asked again while open: the window stays as it is.
    if (Main->Constructed)
        return;
    // The cast holds because the constructor stores a colorCodeSample in SampleCanvas. It comes
    // before DrawAll so that the first drawing already finds its window.
    static_cast<colorCodeSample&>(*SampleCanvas).window = Ref<ColorCodeWin>(platform::Self(this));
    Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
    Main->Construct();
    // Row n - 1 carries the number n, hence the - 1 wherever a count becomes a row: 4 codes in use
    // select row 3.
    for (std::int64_t n = 1; n <= colorCodeWinMaximumCodes; ++n)
        NumColorsPopup->AddRow(QString::number(n), true);
    // A count outside 1 to 10 (an edited settings file) is brought into
    // range first: the pop-up and the code list rely on it.
    ColorCodeModule::NumColorCodes = std::clamp<std::int64_t>(ColorCodeModule::NumColorCodes, 1, colorCodeWinMaximumCodes);
    NumColorsPopup->listn(ColorCodeModule::NumColorCodes - 1);
    CreateEditMenu(0);
    EditColor(0);
    Bar->wid = Width();
    Main->canvas()->setFocus();
    Main->unlock();
    Main->DrawAll(nullptr, false, 0);
}

void ColorCodeWin::Show() { ShowModeless(); }

bool ColorCodeWin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    const auto place = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        Main->adder(0, control, left, top, false, false);
    };
    place(captions[0], 10, 27);
    place(NumColorsPopup, 100, 27);
    place(captions[1], 10, 57);
    place(EditColorPopup, 10, 80);
    place(ColorNameField, 10, 110);
    for (std::size_t i = 2; i < 6; ++i) {
        place(captions[i], colorCodeWinPlaces[i].left, colorCodeWinPlaces[i].top);
        // The setter goes 23 below its caption: under "Background" at 140 it starts at 163 and, 84
        // high, ends at 247, 8 above the "Text" caption at 255.
        place(ColorSetter[std::size_t(colorCodeWinPlaces[i].role)], colorCodeWinPlaces[i].left, colorCodeWinPlaces[i].top + 23);
    }
    place(captions[6], 10, 370);
    place(SampleCanvas, 10, 393);
    place(donebutton, Width() - donebutton->wid - 10, Height() - donebutton->hei - 10);
    return false;
}

void ColorCodeWin::keydown(const QString& key)
{
    if (Globals::IsEnterOrReturn(key))
        Closewin();
}

void ColorCodeWin::showMenu(Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu,
                            const QString& tag)
{
    // The tag has to be on the menu before it is shown, as MenuSelection tells the pop-ups apart
    // by it. x and y count from the pop-up's own corner, so its position is added.
    menu->extra = platform::Variant(tag);
    Main->ShowMenu(menu, popup.RealLeft() + x, popup.RealTop() + y);
}

void ColorCodeWin::MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>&)
{
    const QString tag = MenuTag(menu);
    if (platform::TextEquals(tag, colorCodeWinNumColorsTag)) {
        // Row 4 means 5 codes. The lower bound of 1 also catches a selection of -1, which would
        // otherwise give 0 codes.
        ColorCodeModule::NumColorCodes = std::max<std::int64_t>(1, menu->SelectedItem() + 1);
        NumColorsPopup->listnval = ColorCodeModule::NumColorCodes - 1;
        NumColorsPopup->Draw(nullptr, false, false);
        CreateEditMenu(0);
        // A code beyond the new count can't stay the edited one: with code 7 edited and 5 codes
        // left, 4 < 7 moves the editing to code 4.
        if (ColorCodeModule::NumColorCodes - 1 < EditIndex)
            EditColor(ColorCodeModule::NumColorCodes - 1);
    } else if (platform::TextEquals(tag, colorCodeWinEditColorTag)) {
        EditColor(menu->SelectedItem());
    }
}

void ColorCodeWin::CreateEditMenu(std::int64_t row)
{
    EditColorPopup->DeleteAllRows(true);
    for (std::int64_t code = 0; code < ColorCodeModule::NumColorCodes; ++code)
        EditColorPopup->AddRow(ColorCodeModule::ColorCodeNames[std::size_t(code)], true);
    EditColorPopup->listn(row);
}

void ColorCodeWin::EditColor(std::int64_t code)
{
    // Set before the controls are loaded: their change hooks write to the entry EditIndex names,
    // so a hook that runs during loading meets the new code, not the previous one. Values out of
    // range are clamped: -1 gives 0, 12 gives 9.
    EditIndex = std::clamp<std::int64_t>(code, 0, colorCodeWinMaximumCodes - 1);
    EditColorPopup->listnval = EditIndex;
    EditColorPopup->Draw(nullptr, false, false);
    for (std::size_t role = 0; role < ColorSetter.size(); ++role)
        ColorSetter[role]->SetColor(ColorCodeModule::ColorCodes[role][std::size_t(EditIndex)]);
    ColorNameField->Text(ColorCodeModule::ColorCodeNames[std::size_t(EditIndex)]);
    redrawSample();
}

void ColorCodeWin::ColorNameField_TextChanged1()
{
    ColorCodeModule::ColorCodeNames[std::size_t(EditIndex)] = ColorNameField->Text();
    EditColorPopup->Text(ColorNameField->Text());
    EditColorPopup->Draw(nullptr, false, false);
}

void ColorCodeWin::ColorSetter_ValueChanged(int role, Color colour)
{
    // The role becomes an array index, so anything but 0 to 3 is dropped before the write.
    if (role < 0 || role > 3)
        return;
    ColorCodeModule::ColorCodes[std::size_t(role)][std::size_t(EditIndex)] = colour;
    redrawSample();
}

void ColorCodeWin::redrawSample() { SampleCanvas->Draw(nullptr, false, false); }

void ColorCodeWin::SampleCanvas_DrawContent(const Ref<GrophicsCustom>& g)
{
    const auto code = std::size_t(EditIndex);
    const std::int64_t h = Globals::ListRowHeight;
    g->TextSize(Globals::ListTextSize);
    g->TextFont(Globals::ListTextFont);
    // Centres the text in the row: with a row of 20, an ascent of 11 and a text height of 14 the
    // baseline is 11 + 6 / 2 = 14. Size and font are set first because both measures depend on
    // them.
    const std::int64_t baseline =
        std::int64_t(platform::Trunc(double(g->TextAscent()) + double(h - g->TextHeight()) / 2));
    // Row 0 takes roles 0 and 1 (background, text), row 1 roles 2 and 3 (the selected pair), one
    // row height lower.
    for (std::size_t row = 0; row < 2; ++row) {
        const auto top = std::int64_t(row) * h;
        g->ForeColor(ColorCodeModule::ColorCodes[2 * row][code]);
        g->FillRect(0, top, SampleCanvas->wid, h);
        g->ForeColor(ColorCodeModule::ColorCodes[2 * row + 1][code]);
        g->DrawStrTC(colorCodeWinSampleText, 0, 3, baseline + top);
    }
}

void ColorCodeWin::Closewin()
{
    // Holds the window until the function returns, as closing may give up the last other reference
    // to it. The IsClosed test makes a second call, say Return after "Done", do nothing, so the
    // action is not posted twice.
    const Ref<ColorCodeWin> keep = platform::Self(this);
    if (IsClosed())
        return;
    // The main window redraws its song lists in the new colours; closing
    // tears the canvas down.
    Windows().PostAction(ActionContainer(QStringLiteral("Colorcodewin")));
    CloseWindow();
}
