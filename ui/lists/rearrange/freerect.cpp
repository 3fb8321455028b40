#include "ui/lists/rearrange/freerect.h"

#include "platform/timer.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/mainwindowview.h"
#include "ui/kit/windows/windowm.h"

#include <QWidget>

using platform::Ref;

freerect::freerect() : DrawnDialog(600, 400, DialogFrame::Modal)
{
    // The dialog frame without its modality: the window floats beside the
    // main window.
    window()->setWindowModality(Qt::NonModal);
    Bar = platform::New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    timed = std::make_unique<platform::Timer>();
    timed->SetPeriod(1000);
    timed->SetMode(platform::TimerMode::Off);
    timed->SetActionHandler([this](platform::Timer&) { timed_Action(); });
}

freerect::~freerect()
{
    if (timed)
        timed->SetMode(platform::TimerMode::Off);
}

void freerect::Construct()
{
    if (constructed)
        return;
    Main->Construct();
    Main->unlock();
    Main->DrawAll(nullptr, false, 0);
    constructed = true;
}

void freerect::SetScContainer(const Ref<scContainer>& container)
{
    if (!container)
        return;
    Construct();
    if (prevsccontainer)
        Main->RemovescItem(prevsccontainer);
    const int width = int(container->wid);
    const int height = int(container->hei + Bar->hei);
    SetSize(width, height);
    // The main window's skin background, as the program's windows have it;
    // a display background while there is no main window.
    const Ref<pgui> mainCanvas = Globals::mainView().canvas();
    if (mainCanvas && mainCanvas->bd)
        Main->bd = mainCanvas->bd;
    else
        Main->bd = ProGrophics::CreateDisplayBackground(width, height, true);
    Main->backgroundPocture = Main->bd;
    Bar->wid = width;
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, container, 0, Bar->hei, false, false);
    const windowmod::Screen screen = windowmod::MainScreen();
    window()->move(screen.left + (screen.width - width) / 2, screen.top + (screen.height - height) / 2);
    Main->DrawAll(nullptr, false, 0);
    prevsccontainer = container;
    Main->canvas()->setFocus();
    container->s_AcceptFocus = true;
    Main->SetFocusedControl(container);
    ShowModeless();
}

void freerect::Close()
{
    if (IsClosed())
        return;
    const Ref<freerect> keep = platform::Self(this);
    timed->SetMode(platform::TimerMode::Off);
    Main->DestructCleanOnly(0);
    CloseWindow();
    // The panel holds this window: the window lets the panel go, as its
    // container and as the control with the keyboard focus.
    Main->focusedcontrol(nullptr);
    prevsccontainer = nullptr;
}

void freerect::timed_Action()
{
    if (prevsccontainer && !IsClosed())
        prevsccontainer->timerevent(QStringLiteral("timed"));
}
