// The countdown window: a number of seconds counting down to zero on the
// skin's background; at zero it tells the control that asked (its
// DelayDone with the opener's text and number) and closes. Escape closes it
// early and tells nobody. The control is held weakly: one torn down before
// the end is told nothing, and the window still closes. A new window for
// each countdown; several may run at once.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <cstdint>

class labelscMultiLine;
class sc;
namespace platform {
class Timer;
}

class delaywin : public DrawnDialog {
public:
    static constexpr int windowWidth = 352;
    static constexpr int windowHeight = 150;
    static constexpr int timerPeriod = 500; // ms

    // A new countdown window, kept alive until it closes.
    static platform::Ref<delaywin> Open();
    delaywin();
    ~delaywin() override;

    // Starts the countdown of `seconds`; returnto gets id and idn at zero.
    // The opener shows the window.
    void Construct(double seconds, const QString& id, const platform::Ref<sc>& returnto, std::int64_t idn);
    // One update of the count: at zero, tell and close.
    void Upddelay();
    void Closer();

    bool adders() override;
    void keydown(const QString& key) override;

    double delay = 0;
    double initms = 0;
    platform::WeakRef<sc> returnto;
    QString id;
    std::int64_t idn = 0;
    platform::Ref<labelscMultiLine> tt;

private:
    platform::Ref<platform::Timer> Timer1;
};
