/*
 * Sets up the interface colour editor's window: its controls, their places, its keys and its menu
 * choices. The constructor makes the controls, binds their events to the window's methods and
 * copies the live colours into valued. construct then builds and draws the canvas, and only after
 * that fills the two pop-ups. Closing with the button hands the working copy to the live list
 * through ApplyInfo before the window goes.
 */
#include "ui/dialogs/colors/colorwin.h"

#include "base/globals/skincolors.h"
#include "input/keytests.h"
#include "platform/text.h"
#include "ui/dialogs/colors/colorparts.h"
#include "ui/dialogs/colors/colorwinsc.h"
#include "ui/dialogs/colors/skincolorsetter.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<colorwin>& sharedColorWin()
{
    static SharedDialog<colorwin> holder;
    return holder;
}

// The position is the index in the colour list, so reordering the names would mislabel the
// colours. A name too many does not compile; one too few leaves a null pointer at the end, which
// EntryName turns into an empty name.
const char* const colorwinEntryNames[colorwin::entryCount] = {
    "display",        "display text",        "icon",         "some control bagkr", "list",
    "list odd rows",  "list text",           "list misc",    "list text selected", "list selected",
    "menu",           "menu selected",       "menu text",    "menu text selected", "not used",
    "icon B",         "column text + some",  "window background", "level meters mostly", "wave grid 1/1",
    "wave grid 1/4",  "device bk (if no img)", "colorize",
};

constexpr std::int64_t colorwinButtonHeight = 22;
constexpr std::int64_t colorwinEdgeGap = 10;

Ref<dialogparts::Button> colorwinButton(const QString& name, const QString& caption, std::int64_t width)
{
    auto made = New<dialogparts::Button>(caption, width, colorwinButtonHeight);
    made->s_name = name;
    return made;
}

Ref<colorparts::Popup> colorwinPopup(const QString& name, const QString& label)
{
    auto made = New<colorparts::Popup>();
    made->s_name = name;
    made->labeli = label;
    made->wid = 314;
    made->hei = 22;
    return made;
}

} // namespace

Ref<colorwin> colorwin::instance() { return sharedColorWin().instance(); }

bool colorwin::exists() { return sharedColorWin().exists(); }

QString colorwin::EntryName(int index)
{
    // Outside 0 to 22 the name is empty, as the table has nothing there to read.
    return index >= 0 && index < entryCount ? QString::fromLatin1(colorwinEntryNames[index]) : QString();
}

colorwin::colorwin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Content Color"));
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    popper = colorwinPopup(QStringLiteral("popper"), QStringLiteral("Image Folder"));
    popper->onChanged = [this](std::int64_t index) { popper_Changed(index); };
    popper->onShowMenu = [this](Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
        popper_ShowMenu(popup, x, y, menu);
    };
    colorpopper = colorwinPopup(QStringLiteral("colorpopper"), QStringLiteral("Color"));
    colorpopper->onChanged = [this](std::int64_t index) { colorpopper_Changed(index); };
    colorpopper->onShowMenu = [this](Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
        colorpopper_ShowMenu(popup, x, y, menu);
    };
    ColorSetter = New<SkinColorSetter>();
    ColorSetter->wid = 450;
    ColorSetter->hei = 250;
    ColorSetter->Copy = [this](SkinColorSetter&) { ColorSetter_Copy(); };
    ColorSetter->Paste = [this](SkinColorSetter&) { ColorSetter_Paste(); };
    ColorSetter->ValueChanged = [this](SkinColorSetter&, platform::Color colour) { ColorSetter_ValueChanged(colour); };

    donebutton = colorwinButton(QStringLiteral("donebutton"), QStringLiteral("Close"), 110);
    donebutton->onUp = [this] {
        // Holds the window, and with it the button whose handler this is, until the handler
        // returns, since closing may give up the last other reference.
        const Ref<colorwin> keep = platform::Self(this);
        donebutton_UpActionValid();
    };
    applybutton = colorwinButton(QStringLiteral("applybutton"), QStringLiteral("Apply"), 110);
    applybutton->onUp = [this] { Apply(); };
    restorebutton = colorwinButton(QStringLiteral("restorebutton"), QStringLiteral("Defaults"), 110);
    restorebutton->onUp = [this] { restore(0); };
    menubutton = New<colorparts::MenuButton>(QStringLiteral("Functions"), 140, colorwinButtonHeight);
    menubutton->s_name = QStringLiteral("menubutton");
    menubutton->onPress = [this](std::int64_t, std::int64_t) { menubutton_MouseDown(); };
    menubutton->onMenu = [this](const Ref<DMenu>& menu) { menubutton_MenuSelectionev(menu); };
    importb = colorwinButton(QString(), QStringLiteral("Import..."), 98);
    importb->onUp = [this] { importcolors(); };
    exportb = colorwinButton(QString(), QStringLiteral("Export..."), 98);
    exportb->onUp = [this] { exportcolors(); };
    colorizebutton = colorwinButton(QStringLiteral("colorizebutton"), QStringLiteral("Colorize Images"), 140);
    colorizebutton->onUp = [this] { Colorize(); };
    // Comes after the controls are made, because Opened draws ColorSetter.
    Opened();
    AddMenuHandlers(*window());
}

// The base's menu bar event already runs its Edit handlers.
void colorwin::AddMenuHandlers(windowm&) {}

void colorwin::Opened()
{
    // valued has 30 places, but only 0 to 22 are filled here; the others are left as they are.
    for (int i = 0; i < entryCount; ++i)
        valued[std::size_t(i)] = MoreGlobals::ListColors[std::size_t(i)];
    ColorSetter->Draw(nullptr, false, false);
}

void colorwin::construct()
{
    // Asked again while open (the menu, or "Invert" with the editor on
    // screen): the built editor stays as it is and comes to the front.
    if (Main->Constructed)
        return;
    // The panel goes to Main before Main->Construct and is finished only after its own Construct;
    // the canvas is unlocked and drawn once all of that is done. Keep this order.
    colorwinscp = New<colorwinsc>();
    colorwinscp->window = Ref<colorwin>(platform::Self(this));
    Main->setMainSCContainer(colorwinscp);
    Bar->lef = 0;
    Bar->topp = 0;
    Bar->wid = Width();
    Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
    Main->Construct();
    colorwinscp->Construct();
    Main->setMainSCContainer_finish();
    Main->canvas()->setFocus();
    Main->unlock();
    Main->DrawAll(nullptr, false, 0);
    loadpop();
    for (int i = 0; i < entryCount; ++i)
        colorpopper->AddRow(EntryName(i), true);
    // Selected while the rows still have their plain names. The loop then adds the numbers,
    // counted from 1, so entry 0 reads "display (1)" and entry 22 "colorize (23)"; the Draw after
    // it follows the changed text.
    colorpopper->listn(0);
    for (std::int64_t i = 0; i < colorpopper->Count(); ++i)
        colorpopper->Item[i] = colorpopper->Item[i] + QStringLiteral(" (") + QString::number(i + 1) + QLatin1Char(')');
    colorpopper->Draw(nullptr, false, false);
    nomessflag1 = false;
}

void colorwin::Show() { ShowModeless(); }

bool colorwin::adders()
{
    Bar->s_name = QStringLiteral("bar");
    ColorSetter->s_name = QStringLiteral("ColorSetter");
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, popper, 10, 32, false, false);
    Main->adder(0, colorpopper, 10, 58, false, false);
    Main->adder(0, ColorSetter, 10, 84, false, false);
    const std::int64_t bottom = Height() - donebutton->hei - colorwinEdgeGap;
    Main->adder(0, donebutton, Width() - donebutton->wid - colorwinEdgeGap, bottom, false, false);
    // Measured from donebutton->lef, so donebutton has to be added first. In the 953 wide window
    // "Close" starts at 833 and "Apply" at 711.
    Main->adder(0, applybutton, donebutton->lef - applybutton->wid - 12, bottom, false, false);
    Main->adder(0, restorebutton, colorwinEdgeGap, bottom, false, false);
    // The rest of the bottom row follows from the left, 14 pixels apart.
    std::int64_t left = restorebutton->leftwidth();
    // left stands at the right edge of the button before: 10 + 110 = 120 after "Defaults", so
    // "Functions" starts at 134. With widths of 140, 98, 98 and 140 the row ends at 652, short of
    // "Apply" at 711.
    for (const Ref<dialogparts::Button>& each :
         {Ref<dialogparts::Button>(menubutton), importb, exportb, colorizebutton}) {
        left += 14;
        Main->adder(0, each, left, bottom, false, false);
        left = each->leftwidth();
    }
    return false;
}

void colorwin::keydown(const QString& key)
{
    // Down goes one row on, Up one row back. Until a colour has been copied, "v" puts in the
    // default Color{}.
    if (Globals::IsDownArrow(key))
        colorpopper->listnnavi(1);
    else if (Globals::IsUpArrow(key))
        colorpopper->listnnavi(-1);
    else if (platform::TextEquals(key, QStringLiteral("c")))
        copycolor = ColorSetter->GetColor();
    else if (platform::TextEquals(key, QStringLiteral("v")))
        ColorSetter->SetColor(copycolor);
}

void colorwin::MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>&)
{
    if (!menu)
        return;
    // The menus are told apart by name, the same names the constructor gives the two pop-ups; a
    // menu of another name is ignored. The chosen row goes to the pop-up that the menu belongs to.
    if (platform::TextEquals(menu->name, QStringLiteral("colorpopper")))
        colorpopper->listn(menu->SelectedItem());
    else if (platform::TextEquals(menu->name, QStringLiteral("popper")))
        popper->listn(menu->SelectedItem());
}

void colorwin::donebutton_UpActionValid()
{
    // The commit comes first, so that the live list has the edits before the window is closed.
    ApplyInfo();
    CloseWindow();
}
