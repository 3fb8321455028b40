/*
 * Shows the progress of a bounce or of a composition's render in one small window, and passes its
 * button on as a stop or cancel. InstallBounceWindow hooks the window into the callbacks of
 * bouncewin::view(), so the code that bounces opens and closes it without knowing this class.
 * Which of the two jobs is shown depends on clp alone: Cl_construct sets it, and both Update and
 * the button test it first. The button only asks for the end; the window goes away when the close
 * callback reaches Closeme.
 */
#include "ui/recording/bouncewindow.h"

#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/bouncewin.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/songlistsc.h"
#include "ui/recording/batchexport/individualexportview.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "ui/registry/mawra.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;

namespace {

Ref<BounceWindow>& openBounceWindow()
{
    static Ref<BounceWindow> window;
    return window;
}

Ref<labelsc> bounceLine()
{
    auto label = New<labelsc>();
    label->wid = 400;
    label->hei = 22;
    label->TextSize = 12;
    label->IconColorb = true;
    return label;
}

} // namespace

void InstallBounceWindow()
{
    bouncewin::view().construct = [] {
        // Without a QApplication there can be no widgets, so the bounce then runs with no window
        // at all.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        Ref<BounceWindow>& window = openBounceWindow();
        if (!window)
            window = New<BounceWindow>();
        window->Construct();
    };
    bouncewin::view().show = [] {
        if (const Ref<BounceWindow>& window = openBounceWindow())
            window->ShowModeless();
    };
    bouncewin::view().clconstruct = [](compLayer* composition) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        Ref<BounceWindow>& window = openBounceWindow();
        if (!window)
            window = New<BounceWindow>();
        window->Cl_construct(composition);
        window->ShowModeless();
    };
    bouncewin::view().close = [] {
        // A copy, not a reference: Closeme empties the slot, and the window must outlive that
        // call.
        if (const Ref<BounceWindow> window = openBounceWindow())
            window->Closeme();
    };
}

Ref<BounceWindow> BounceWindow::current() { return openBounceWindow(); }

BounceWindow::BounceWindow() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Export"));
    bouncetext = bounceLine();
    durationtext = bounceLine();
    progress = New<dtProgressBarsc>();
    progress->wid = 380;
    progress->hei = 20;
    cancelbutton = New<dialogbutton>(QStringLiteral("Stop"));
    cancelbutton->wid = 106;
    cancelbutton->hei = 22;
    OnClick(cancelbutton, [this] { cancelbutton_UpActionValid(); });
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(1500);
    Timer1->SetActionHandler([this](platform::Timer&) { Update(); });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

BounceWindow::~BounceWindow() { Timer1->SetMode(platform::TimerMode::Off); }

bool BounceWindow::adders()
{
    Main->adder(0, bouncetext, 10, 20, false, false);
    Main->adder(0, durationtext, 10, 45, false, false);
    Main->adder(0, progress, 10, 75, false, false);
    // Centred: with a window 400 wide and a button 106 wide, x is 147.
    Main->adder(0, cancelbutton, std::int64_t(double(Width() - cancelbutton->wid) / 2), 133, false, false);
    return false;
}

void BounceWindow::Construct()
{
    ConstructCanvas();
    const Ref<songListsc>& list = mawra::sublist;
    // The bar counts in playlist entries, not in seconds; Update fills it on the same scale.
    progress->maximum = list ? double(list->ListCountAudio()) : 0;
    Main->DrawAll(nullptr, false, 0);
}

void BounceWindow::Cl_construct(compLayer* composition)
{
    clp = composition;
    window()->setWindowTitle(QStringLiteral("Render"));
    Caption(cancelbutton, QStringLiteral("Cancel"));
    // This can be called again for a later pass while the window is open. The canvas is built only
    // the first time, and later calls just refresh the figures.
    if (!Main->Constructed)
        ConstructCanvas();
    Update();
}

void BounceWindow::Update()
{
    if (IsClosed())
        return;
    if (clp) {
        // A composition's render: which layer pass of how many, and how far
        // through its length.
        const double length = clp->renderDurationSecs(-1, -1);
        const double done = clp->renderProgressSecs();
        bouncetext->Text(QStringLiteral("Rendering %1 of %2")
                             .arg(clp->renderListNInfo + 1)
                             .arg(std::max<std::int64_t>(1, clp->renderLayerCountInfo)));
        // A length of zero or less would leave the bar without a range, so the maximum falls back
        // to 1. The value is capped at the maximum, as the progress may run past the computed
        // length.
        progress->maximum = length > 0 ? length : 1;
        progress->value = std::min(done, progress->maximum);
        progress->Draw(nullptr, false, false);
        durationtext->Text(Globals::FormTimeH2(done, 1) + QStringLiteral(" / ") + Globals::FormTimeH2(length, 1));
        return;
    }
    // A rate of 0.1 or less shows as dots instead of a speed.
    const double rate = amo::BounceRate();
    // The speed with at most one decimal: "Exporting ( 2.5x )", "( 3x )".
    bouncetext->Text(rate <= 0.1 ? QStringLiteral(".....")
                                 : QStringLiteral("Exporting ( %1x )").arg(QString::number(std::round(rate * 10) / 10)));
    const Ref<songListsc>& list = mawra::sublist;
    const std::int64_t done = list ? list->rTopRow : 0;
    double part = 0;
    const std::int64_t deck = Globals::NowPlaying;
    // The deck number is checked against the deck array before use, since NowPlaying may name no
    // deck. Without a loaded deck, part stays 0 and the bar shows whole entries only.
    if (deck >= 0 && deck < mawra::pla.size() && mawra::pla[deck]) {
        const Ref<ppla>& player = mawra::pla[deck];
        const double length = player->HasContent() ? player->Duration() : 0;
        part = length > 0 ? player->Position(0) / length : 0;
    }
    // Finished entries plus the played share of the current one: with 3 entries done and the deck
    // at 30 s of 120 s, the value is 3.25.
    progress->value = double(done) + part;
    progress->Draw(nullptr, false, false);
    // A batch export counts its own items.
    const Ref<individualexportview> batch =
        Globals::individualexportwinopen == 1 ? individualexportwin::openView() : nullptr;
    // The main playlist's counter starts at 1, so 3 finished entries out of 10 read "4 of 10".
    const QString counter = batch && batch->label
                                ? batch->label->TextValue
                                : QStringLiteral("%1 of %2").arg(done + 1).arg(list ? list->ListCountAudio() : 0);
    durationtext->Text(counter + QStringLiteral("   ") + Globals::FormTimeH2(amo::GetRecPosition(), 1));
}

void BounceWindow::cancelbutton_UpActionValid()
{
    // Stopping can lead to Closeme, which empties the slot, so the window holds itself until the
    // handler returns.
    const Ref<BounceWindow> keep = platform::Self(this);
    if (compLayer* const composition = clp) {
        composition->renderCancel();
        // A composition's render has no playlist, batch or recording to stop, so the bounce calls
        // below are skipped.
        return;
    }
    if (Globals::individualexportwinopen == 1)
        if (const Ref<individualexportwin> batch = individualexportwin::current()) {
            // The decks stop before the batch puts the main playlist back:
            // that lets events through, and a hand-over of the render due
            // then would move the restored playlist on past its first entry.
            mainwindow::requests().StopPlaylist(false, 1);
            batch->Cancelled();
        }
    amo::StopBounce(1, 0);
    amo::RecStop(false, false, 0, 0);
}

void BounceWindow::Closeme()
{
    const Ref<BounceWindow> keep = platform::Self(this);
    Timer1->SetMode(platform::TimerMode::Off);
    closing = true;
    // The slot is cleared only if it still holds this window, so a newer one is never dropped by
    // mistake.
    if (openBounceWindow().get() == this)
        openBounceWindow() = nullptr;
    // closeRequested does nothing in this class, so the window has to be closed directly here.
    CloseWindow();
}
