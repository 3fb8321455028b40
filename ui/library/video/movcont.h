// The control strip under the video in the video window: the time display,
// the buttons "Cue", "> ||", "FS", "Set", "<<", ">>", "Fullsc" and the rate
// slider. It acts on the window's movie player and, when the window shows a
// deck's video, on that deck. Its "Fullsc" button only asks for full
// screen (fullmode); the video window carries it out.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <cstdint>
#include <vector>

class fourmodebuttonRA;
class HorizontalSliderRA;
class labelscRA;
class movp;
class ppla;

class movcont : public scContainer {
public:
    // The slider position (0 to 1, 0.5 the movie's own speed) for a rate
    // factor (0.1 to 4), and back.
    static double sliderForRate(double rate);
    static double rateForSlider(double value);
    // The rate typed into the value window in percent, clamped to 0.1..4;
    // text that is no number counts as 0.
    static double typedRate(const QString& text);

    // ---- Handlers of the container's events ----------------------------
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t n, const platform::Ref<sc>& control, bool a, bool b) override;
    void actionc(std::int64_t code, const platform::Variant& first, const platform::Variant& second,
                 const platform::Variant& third) override;

    // ---- Operations ------------------------------------------------------
    // Redraws the time display.
    void timer();

    // ---- Fields ----------------------------------------------------------
    std::vector<platform::Ref<fourmodebuttonRA>> btn;
    // Full screen asked for: 0 none, 1 "Fullsc" clicked, 2 right-clicked.
    std::int64_t fullmode = 0;
    platform::Ref<labelscRA> lb;
    platform::Ref<movp> mp;
    // Nonzero: the rate slider is made but not placed.
    std::int64_t noRateSlider = 0;
    platform::Ref<ppla> pla;
    std::vector<platform::Ref<HorizontalSliderRA>> slid;
};
