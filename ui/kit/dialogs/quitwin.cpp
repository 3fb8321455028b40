/*
 * Asks for confirmation before the program quits and leaves the answer in the application object's
 * quitconfirmed flag. The constructor makes the controls and centres the window; Construct then
 * supplies pictures, background and texts and draws once. Yes sets the flag and requests the quit
 * again, while Cancel clears it and closes. A SharedDialog holds the instance and lets go of it
 * when it closes.
 */
#include "ui/kit/dialogs/quitwin.h"

#include "app/appobject.h"
#include "input/keytests.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/smalldisplays/fitpocturetothis.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/windows/mainwindowview.h"

#include <QWidget>

using platform::Ref;

namespace {

SharedDialog<QuitWin>& sharedQuitWin()
{
    // A local static is built at the first call, not at program start.
    static SharedDialog<QuitWin> holder;
    return holder;
}

// From the right and bottom edges, and between the buttons.
constexpr int edge = 10;

Ref<labelsc> quitLabel(const QString& name)
{
    auto made = platform::New<labelsc>();
    made->s_name = name;
    made->wid = 300;
    made->hei = 20;
    made->TextSize = 12;
    made->IconColorb = true;
    made->bold2nd = true;
    return made;
}

} // namespace

Ref<QuitWin> QuitWin::instance() { return sharedQuitWin().instance(); }

bool QuitWin::exists() { return sharedQuitWin().exists(); }

QuitWin::QuitWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Bar = platform::New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    ZembrioLogo = platform::New<FitPoctureToThis>();
    ZembrioLogo->s_name = QStringLiteral("ZembrioLogo");
    ZembrioLogo->wid = 75;
    ZembrioLogo->hei = 75;
    capt = quitLabel(QStringLiteral("capt"));
    capt->Bold = true;
    alert = quitLabel(QStringLiteral("alert"));
    cancelbutton = platform::New<dialogbutton>(QStringLiteral("Cancel"), 0);
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    cancelbutton->clicked = [this](dialogbutton&) { Cancel(); };
    yesbutton = platform::New<dialogbutton>(QStringLiteral("Yes"), 1);
    yesbutton->s_name = QStringLiteral("yesbutton");
    yesbutton->clicked = [this](dialogbutton&) { Yes(); };
    // Centred on the screen, whatever interface position is stored.
    const windowmod::Screen screen = windowmod::CurrentScreen();
    // The screen's own left and top are added because a screen need not start at 0. With left 0
    // and a width of 1440 the window starts at (1440 - 442) / 2 = 499.
    window()->move(screen.left + (screen.width - Width()) / 2, screen.top + (screen.height - Height()) / 2);
}

void QuitWin::Construct()
{
    // The icon through its own mask.
    const Ref<Pocture> icon = imageModul::giff(QStringLiteral("zembrio_icon"));
    const Ref<Pocture> iconMask = imageModul::giff(QStringLiteral("zembrio_iconmask"));
    // The mask is drawn only when both pictures were found; an icon without a mask picture is
    // shown with its mask as it is.
    if (icon && iconMask)
        icon->mask()->Grophics()->DrawPicture(iconMask, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    ZembrioLogo->Pocture(icon);

    // The main window's skin background; a display background while there is
    // no main window.
    const Ref<pgui> mainCanvas = Globals::mainView().canvas();
    if (mainCanvas && mainCanvas->bd)
        Main->bd = mainCanvas->bd;
    else
        Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
    Main->Construct();
    Bar->wid = Main->width();
    alert->Text(QStringLiteral("Are you sure you want to quit Zembrio?"));
    capt->Text(QStringLiteral("Confirm Quit"));
    Main->canvas()->setFocus();
    // Drawing is unlocked after the background, bar width and texts are set, so the one DrawAll
    // shows the finished window.
    Main->unlock();
    Main->DrawAll(nullptr, false, 0);
}

bool QuitWin::adders()
{
    const std::int64_t buttonsTop = Height() - dialogbuttons::height - edge;
    // Counted from the right edge: with buttons 80 wide, Yes starts at 442 - 80 - 10 = 352 and
    // Cancel at 442 - 160 - 20 = 262, which leaves 10 between them.
    Main->adder(0, yesbutton, Width() - dialogbuttons::width - edge, buttonsTop, false, false);
    Main->adder(0, cancelbutton, Width() - 2 * dialogbuttons::width - 2 * edge, buttonsTop, false, false);
    Main->adder(0, ZembrioLogo, 15, 31, false, false);
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, capt, 100, 31, false, false);
    Main->adder(0, alert, 100, 57, false, false);
    return false;
}

void QuitWin::keydown(const QString& key)
{
    if (Globals::IsEsc(key))
        Cancel();
}

void QuitWin::Yes()
{
    // Keeps the window alive to the end of the method, even if hiding it or the quit request
    // releases the shared reference.
    const Ref<QuitWin> keep = platform::Self(this);
    // Set before RequestQuit, so that whatever the request reaches already finds the quit
    // confirmed.
    app().quitconfirmed = true;
    Main->Destruct(0);
    // Hiding, unlike closing, leaves the holder's reference in place.
    Hide();
    app().RequestQuit();
}

void QuitWin::Cancel()
{
    // Also takes back a confirmation left by an earlier Yes, so a later quit request does not
    // inherit it.
    app().quitconfirmed = false;
    CloseWindow();
}
