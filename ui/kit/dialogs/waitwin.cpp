/*
 * Shows progress while files are processed and lets the user cancel. In mode 0 a repeating timer
 * polls the audio module for the current file and closes the window when the work has ended; in
 * mode 1 there is no polling and no button, and the text tells the user which keys to hold.
 * Closer() is the shared end for the Cancel button and the timer. The waitwinopen flag is true
 * from Construct() until a close clears it.
 */
#include "ui/kit/dialogs/waitwin.h"

#include "model/bridge/audiomodule.h"
#include "model/bridge/filemod.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/platform/usercancelkeys.h"
#include "model/library/filebrowserstate.h"

using platform::Ref;

namespace {

SharedDialog<waitWin>& sharedWaitWin()
{
    static SharedDialog<waitWin> holder;
    return holder;
}

constexpr int margin = 8;

Ref<labelsc> label(const QString& name, std::int64_t height, std::int64_t textSize)
{
    auto made = platform::New<labelsc>();
    made->s_name = name;
    made->hei = height;
    made->TextSize = textSize;
    made->Bold = true;
    made->IconColorb = true;
    return made;
}

} // namespace

Ref<waitWin> waitWin::instance() { return sharedWaitWin().instance(); }

bool waitWin::exists() { return sharedWaitWin().exists(); }

waitWin::waitWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    labeli = label(QStringLiteral("labeli"), 24, 13);
    labelit = label(QStringLiteral("labelit"), 22, 11);
    nappi = platform::New<dialogbutton>(QStringLiteral("Cancel"));
    nappi->s_name = QStringLiteral("nappi");
    nappi->clicked = [this](dialogbutton&) { Closer(1); };
    ajast = platform::New<platform::Timer>();
    ajast->SetPeriod(timerPeriod);
    ajast->SetActionHandler([this](platform::Timer&) { ajast_Action(); });
    // The main-thread openers ask the held keys between their steps.
    usercancelkeys::Install();
}

// The timer's handler holds a bare pointer to this window, so the timer has to be off before the
// window is gone.
waitWin::~waitWin() { ajast->SetMode(platform::TimerMode::Off); }

void waitWin::Construct(QString text, std::int64_t mode)
{
    Main->Construct();
    mmode = mode;
    if (text.isEmpty())
        text = QStringLiteral("Processing...");
    if (mode == 0) {
        ajast->SetMode(platform::TimerMode::Multiple);
        labeli->Text(text);
        Caption(nappi, QStringLiteral("Cancel"));
    } else if (mode == 1) {
        ajast->SetMode(platform::TimerMode::Off);
        labeli->Text(text + QStringLiteral("Hold Cmd and . to Cancel"));
        nappi->s_visible(false, false);
    }
    FileBrowserModule::waitwinopen = true;
    Main->Show();
}

void waitWin::ajast_Action()
{
    if (mmode != 0 || IsClosed())
        return;
    const std::int64_t n = AudioModule::SC_getInt(0, 0, 0);
    // A reading of -1 ends the wait as finished, not cancelled. Other readings count files from 0,
    // so 2 with cc at 5 shows "Processing file 3 of 5".
    if (n == -1) {
        Closer(0);
        return;
    }
    labeli->Text(QStringLiteral("Processing file ") + QString::number(n + 1) + QStringLiteral(" of ") +
                 QString::number(cc));
}

void waitWin::Closer(std::int64_t cancelled)
{
    if (IsClosed())
        return;
    const Ref<waitWin> keep = platform::Self(this);
    ajast->SetMode(platform::TimerMode::Off);
    filemod::modeflag = 0;
    // Only mode 0 has anything to settle with the audio module: a cancel first updates the
    // converter list, and then a cancel and a normal end make the same SC_setInt() call.
    if (mmode == 0) {
        if (cancelled == 1)
            filemod::UpdateConverterList(false, 0);
        AudioModule::SC_setInt(0, 2, 0, 0);
    }
    CloseWindow();
    FileBrowserModule::waitwinopen = false;
}

// Any other close (the platform's) passes the same guard: the flag goes.
void waitWin::closeRequested()
{
    ajast->SetMode(platform::TimerMode::Off);
    FileBrowserModule::waitwinopen = false;
    CloseWindow();
}

bool waitWin::adders()
{
    // Two full-width rows, then the button in the bottom-right corner.
    Main->AddItem(labeli, 1, margin, margin);
    // Placed from labeli's own position, so labeli has to be added first; with labeli at 8 and 24
    // high, this row starts at 35.
    Main->AddItem(labelit, 1, margin, labeli->topp + labeli->hei + 3);
    Main->AddItem(nappi, 0, margin, margin);
    return false;
}
