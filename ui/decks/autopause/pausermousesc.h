// The auto-pause panel, the main window's device "Pauser Mouse": one row of
// controls that switches the auto-pause cycle on and off, chooses the player
// it works on, sets its three times and its repeat count and keeps them as
// settings ("pausermouse enab", "dest", "pa", "ra", "ca", "nrepeats"). The
// panel owns the cycle, copies the settings into it after every change and
// relays the main window's fast pass to it. Its controls keep no values:
// they ask the panel, which reads the settings.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <cstdint>

class pausermouse;

class pausermousesc : public scContainer {
public:
    // ---- Handlers of the container's events --------------------------
    // Makes the cycle, sizes the panel 1024 x 37 and adds its six controls
    // in a row at y 3, 4 pixels apart; then updatepauser.
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t n, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;

    // ---- Own operations ----------------------------------------------
    // Turns "pausermouse enab" over and redraws the controls.
    void Enablet();
    // One step of the cycle.
    void timer();
    // Copies the settings into the cycle once the program has started: the
    // times, the repeat count, the target (a new one resets the cycle) and
    // whether it runs. A "Deck C" to "Deck G" choice whose view does not
    // exist fails with the missing-object failure after the times and the
    // count were copied.
    void updatepauser();

    // The seconds a slider position v stands for: v * v * 239 + 1.
    static double sliderSeconds(double v);

    platform::Ref<pausermouse> ppauser;
};
