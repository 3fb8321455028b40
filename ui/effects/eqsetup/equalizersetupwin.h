// The equaliser set-up ("Adjust EQs..."): how the decks' equaliser works
// (split-frequency "Bands" or "Parametric" with two filters a band), how
// many knobs a deck has (three or four), and for the chosen band its split
// frequency, or its two filters' frequency, Q and mix, each as a slider and
// a field kept in step, with each filter's magnitude curve. Every edit is
// stored at once (into the band table or the split-frequency settings);
// the decks and the engine get it on Apply, Done, Return or Enter. One
// window at a time, made anew at each opening.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class DWindowBar;
class labelsc;
class windowm;
namespace devicetabs {
class NameField;
class PanelPopup;
} // namespace devicetabs
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace eqsetupparts {
class CurveDisplay;
class Slider;
} // namespace eqsetupparts
namespace platform {
class Timer;
}

class EqualizerSetupWin : public platform::Object {
public:
    static constexpr int windowWidth = 951;
    static constexpr int windowHeight = 400;

    EqualizerSetupWin();
    ~EqualizerSetupWin() override;

    static platform::Ref<EqualizerSetupWin> instance();
    // "Adjust EQs...": the window built and shown.
    static platform::Ref<EqualizerSetupWin> Open();

    void Construct();
    void loadmode(std::int64_t mode);
    void LoadEqualizer(std::int64_t entry);
    void SaveEqualizer(std::int64_t slot);
    void UpdateDisplays();
    // 100 heights (0 to 77) of the filter's magnitude curve.
    std::vector<std::int64_t> GetMagnitudeArray(std::int64_t slot, std::int64_t filter) const;
    void Apply(bool ask);
    // Applies without asking and closes; a second call does nothing.
    void Doner();
    void eqpopup_change(std::int64_t index);
    void modepopup_change(std::int64_t index);
    void countpopup_change(std::int64_t index);
    // Band table and split frequencies back to their defaults; the shown
    // entry reloaded.
    void Restorebutton_UpActionValid();

    // The slider and field of a value kept in step (filter 0 or 1).
    void slider_ValueChanged(std::int64_t quantity, std::int64_t filter);
    void field_TextChanged1(std::int64_t quantity, std::int64_t filter);

    windowm* window() const;
    bool IsOpen() const { return !closed; }

    // ---- State ----------------------------------------------------------
    std::int64_t lastequalizer = -1;
    std::int64_t equalizermode_loaded = -1;
    bool noupdateflag = false;
    bool nochange = false;

    // ---- Controls ---------------------------------------------------------
    // Per filter: index 0 filter A, 1 filter B. Per quantity: 0 frequency,
    // 1 Q, 2 mix.
    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<devicetabs::PanelPopup> EQPopup;
    platform::Ref<devicetabs::PanelPopup> modepopup;
    platform::Ref<devicetabs::PanelPopup> countpopup;
    std::array<platform::Ref<eqsetupparts::CurveDisplay>, 2> visual;
    std::array<std::array<platform::Ref<eqsetupparts::Slider>, 3>, 2> sliders;
    std::array<std::array<platform::Ref<devicetabs::NameField>, 3>, 2> fields;
    // The captions, in the order of the layout table.
    std::vector<platform::Ref<labelsc>> captions;
    // Whether the caption shows in the "Bands" mode too.
    std::vector<bool> captionInBands;
    platform::Ref<dialogparts::Button> donebutton;
    platform::Ref<dialogparts::Button> applybutton;
    platform::Ref<dialogparts::Button> Restorebutton;
    std::unique_ptr<platform::Timer> Timer1;

    const platform::Ref<eqsetupparts::Slider>& freqslider(std::int64_t i) const { return sliders[std::size_t(i)][0]; }
    const platform::Ref<eqsetupparts::Slider>& qslider(std::int64_t i) const { return sliders[std::size_t(i)][1]; }
    const platform::Ref<eqsetupparts::Slider>& mixslider(std::int64_t i) const { return sliders[std::size_t(i)][2]; }
    const platform::Ref<devicetabs::NameField>& freqfield(std::int64_t i) const { return fields[std::size_t(i)][0]; }
    const platform::Ref<devicetabs::NameField>& qfield(std::int64_t i) const { return fields[std::size_t(i)][1]; }
    const platform::Ref<devicetabs::NameField>& mixfield(std::int64_t i) const { return fields[std::size_t(i)][2]; }
    // The caption of the name ("QCaption", "visualcaption0", ...); nothing
    // for another.
    platform::Ref<labelsc> caption(const QString& name) const;

private:
    void Main_adders();
    void teardown();
    // The platform closed the window (the program quitting, say).
    void closedByPlatform();
    // The band slot that entry shows in the parametric mode.
    static std::int64_t parametricSlot(std::int64_t entry);

    std::unique_ptr<dialogparts::Frame> win;
    bool closed = false;
};
