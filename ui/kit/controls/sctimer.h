// A control's own timer: on every tick it calls timerevent(label) on its
// control, which raises the control's timerevente.
#pragma once

#include "platform/ref.h"
#include "platform/timer.h"

#include <QString>

class sc;

class sctimer : public platform::Timer {
public:
    // Stops, takes the period in milliseconds and starts repeating, so a
    // second call restarts the count.
    void begin(int period);

    platform::Ref<sc> scd;
    QString label;

protected:
    void Event_Action() override;
};
