/*
 * Runs a periodic pass while a window with one panel is open. The timer starts in the constructor,
 * but its handler skips ticks until placePanel has stored a panel, and again once the window is
 * closed. placePanel therefore sets the panel and the sizes before it builds the canvas.
 */
#include "ui/recording/panelwindow.h"

#include "platform/timer.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

PanelWindow::PanelWindow(DialogFrame frame, int width, int height, std::int64_t period, std::function<void()> pass)
    : DrawnDialog(width, height, frame)
{
    window()->setWindowTitle(QStringLiteral("Untitled"));
    bar = New<DWindowBar>();
    bar->s_name = QStringLiteral("bar");
    bar->hei = barHeight;
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(period);
    Timer1->SetActionHandler([this, pass = std::move(pass)](platform::Timer&) {
        if (IsClosed() || !panel)
            return;
        // The pass may close the window; this reference keeps it alive until the pass returns.
        const Ref<DrawnDialog> keep = platform::Self(this);
        pass();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

PanelWindow::~PanelWindow()
{
    // The handler captures a bare this, so no tick may follow.
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
}

void PanelWindow::placePanel(const Ref<scContainer>& built)
{
    panel = built;
    const int width = int(built->wid);
    SetSize(width, int(built->hei) + barHeight);
    bar->wid = width;
    ConstructCanvas();
}

bool PanelWindow::adders()
{
    Main->adder(0, bar, 0, 0, false, false);
    if (panel)
        Main->adder(0, panel, 0, barHeight, false, false);
    return false;
}

void PanelWindow::closePanelWindow()
{
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
    CloseWindow();
}
