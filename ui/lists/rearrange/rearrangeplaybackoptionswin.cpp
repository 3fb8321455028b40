/*
 * Shows the playback options in a small dialog and writes them back when it closes. The
 * constructor makes the controls, adders places them on the canvas, and Construct fills them from
 * Prefs, so Construct has to run before the window is of use. Closer goes the other way: it stores
 * the controls' values, tells the model held in secondrearrangep, if there is one, and closes the
 * window.
 */
#include "ui/lists/rearrange/rearrangeplaybackoptionswin.h"

#include "base/settings/prefs.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/mainwindowview.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/rearrange/secondrearrange.h"

using platform::New;
using platform::Ref;

namespace {

// These strings are the names the values are stored under; changing one makes Construct find
// nothing there and fall back to 0.
const QString hideLabelKey = QStringLiteral("secrea hidelabel");
const QString autoPlayKey = QStringLiteral("rearrange auto play");
const QString startPosKey = QStringLiteral("rearrange start pos");
constexpr std::int64_t optionsBarHeight = 16;

SharedDialog<rearrangeplaybackoptionswin>& sharedOptions()
{
    // A static inside the function is created at the first call, so it does not depend on the
    // order in which other static objects are set up.
    static SharedDialog<rearrangeplaybackoptionswin> holder;
    return holder;
}

Ref<CheckBoxsc> arrangeOptionBox(const QString& name, const QString& caption, std::int64_t width, std::int64_t height)
{
    auto box = New<CheckBoxsc>();
    box->s_name = name;
    box->Text = caption;
    box->wid = width;
    box->hei = height;
    return box;
}

} // namespace

Ref<rearrangeplaybackoptionswin> rearrangeplaybackoptionswin::instance() { return sharedOptions().instance(); }

bool rearrangeplaybackoptionswin::exists() { return sharedOptions().exists(); }

rearrangeplaybackoptionswin::rearrangeplaybackoptionswin() : DrawnDialog(416, 288, DialogFrame::Modal)
{
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = optionsBarHeight;
    Bar->hasxb = 0;
    hidenamesbox = arrangeOptionBox(QStringLiteral("hidenames"), QStringLiteral("Hide Names"), 92, 20);
    autoplaybox = arrangeOptionBox(QStringLiteral("auto play"), QStringLiteral("Auto Play"), 150, 22);
    startpop = New<Popupsc>();
    startpop->directlistn = true;
    startpop->labeli = QStringLiteral("Start Position");
    startpop->wid = 260;
    startpop->hei = 22;
    // The position of a row is what Closer stores, not its text: 2 means "60 seconds". Reordering
    // or inserting rows would change the meaning of settings already saved.
    for (const char* row : {"0", "30 seconds", "60 seconds", "90 seconds", "120 seconds"})
        startpop->AddRow(QString::fromLatin1(row), false);
    shortcuts = New<labelscMultiLine>();
    shortcuts->s_name = QStringLiteral("shortcuts");
    shortcuts->IconColorb = true;
    shortcuts->TextSize = 11;
    shortcuts->TextValue = QStringList{QStringLiteral("Keyboard:"),
                                       QStringLiteral("Numbers 0-9 to the right and backspace to the left."),
                                       QStringLiteral("Then enter to add it."),
                                       QStringLiteral("Space for play/pause, Q and W for position")}
                               .join(QLatin1Char('\n'));
    donebutton = New<dialogbutton>(QStringLiteral("Done"));
    donebutton->s_name = QStringLiteral("Donebutton");
    donebutton->wid = 95;
    donebutton->hei = 22;
    OnClick(donebutton, [this] { Closer(); });
    const windowmod::Screen screen = windowmod::MainScreen();
    window()->move(screen.left + (screen.width - Width()) / 2, screen.top + (screen.height - Height()) / 2);
}

// Each control starts 3 pixels below the one before, with 20 more above the help text. Counted
// from the window's top, the boxes lie at 26 and 49, the popup at 74 and the help at 119.
bool rearrangeplaybackoptionswin::adders()
{
    // The controls lie as in a container below the bar.
    const std::int64_t x = 10;
    const std::int64_t gap = 3;
    std::int64_t y = 10;
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, hidenamesbox, x, optionsBarHeight + y, false, false);
    y += hidenamesbox->hei + gap;
    Main->adder(0, autoplaybox, x, optionsBarHeight + y, false, false);
    y += autoplaybox->hei + gap;
    Main->adder(0, startpop, x, optionsBarHeight + y, false, false);
    y += startpop->hei + gap + 20;
    shortcuts->wid = Width() - 2 * x;
    shortcuts->hei = 100;
    Main->adder(0, shortcuts, x, optionsBarHeight + y, false, false);
    const std::int64_t contHeight = Height() - optionsBarHeight;
    // The button is placed from the bottom right corner, with x serving as the margin both ways:
    // in a 416 x 288 window it lies at 311, 256.
    Main->adder(0, donebutton, Width() - 95 - x, optionsBarHeight + contHeight - 22 - x, false, false);
    return false;
}

void rearrangeplaybackoptionswin::Construct()
{
    ConstructCanvas();
    // The main window's skin background, as the program's windows have it.
    if (const Ref<pgui> mainCanvas = Globals::mainView().canvas(); mainCanvas && mainCanvas->bd) {
        Main->bd = mainCanvas->bd;
        Main->backgroundPocture = Main->bd;
        Main->DrawAll(nullptr, false, 0);
    }
    Bar->wid = Width();
    startpop->listn(Globals::Prefs->Int(startPosKey, 0));
    // Only a stored 1 ticks the box; a missing setting or another number leaves it clear.
    autoplaybox->Value(Globals::Prefs->Int(autoPlayKey, 0) == 1);
    hidenamesbox->Value(Globals::Prefs->Int(hideLabelKey, 0) == 1);
    Main->DrawAll(nullptr, false, 0);
}

void rearrangeplaybackoptionswin::Closer()
{
    // A second click on "Done" ends here, so the settings are stored and the model told just once.
    if (IsClosed())
        return;
    // Holds a reference to the window until the method ends, in case closing gives up the last
    // other one.
    const Ref<rearrangeplaybackoptionswin> keep = platform::Self(this);
    Globals::Prefs->SetInt(startPosKey, startpop->listn());
    Globals::Prefs->SetInt(autoPlayKey, autoplaybox->valueInt());
    Globals::Prefs->SetInt(hideLabelKey, hidenamesbox->valueInt());
    // The settings are stored before this call, so a panel that reads them while it updates gets
    // the new values. The exchange empties secondrearrangep first, so the closed window no longer
    // holds the model.
    if (const Ref<secondrearrange> model = std::exchange(secondrearrangep, nullptr))
        model->settingschanged();
    CloseWindow();
}
