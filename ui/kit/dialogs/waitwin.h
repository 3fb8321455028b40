// The wait dialog shown while the program works through a long job. The
// engine form (mode 0) polls the engine's decoding thread once a second,
// shows "Processing file n of cc", closes when nothing is left to decode and
// offers "Cancel". The main-thread form (mode 1) shows the opener's text and
// the cancel hint, with no button and no timer: the opener's own loop writes
// into labelit and closes the dialog. One shared instance.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <cstdint>

class dialogbutton;
class labelsc;
namespace platform {
class Timer;
}

class waitWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 410;
    static constexpr int windowHeight = 143;
    static constexpr int timerPeriod = 1000; // ms

    // The shared dialog, made on first use; nothing is made by `exists`.
    static platform::Ref<waitWin> instance();
    static bool exists();

    waitWin();
    ~waitWin() override;

    // Prepares the dialog for one job (the opener shows it).
    void Construct(QString text, std::int64_t mode);
    // Ends the job (cancelled 1 when the user cancelled) and closes.
    void Closer(std::int64_t cancelled);
    // The engine form's once-a-second poll.
    void ajast_Action();

    bool adders() override;
    void closeRequested() override;

    std::int64_t cc = 0;
    std::int64_t mmode = 0;
    platform::Ref<labelsc> labeli;
    platform::Ref<labelsc> labelit;
    platform::Ref<dialogbutton> nappi;

private:
    platform::Ref<platform::Timer> ajast;
};
