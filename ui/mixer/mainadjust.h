// The master adjust panel (1024 x 72): the controls that act on the whole
// output rather than on one deck. The master equaliser (three knobs or four
// after the band count), the master level with its meter, the headphone
// level and cue/master mix, the master limiter, the BPM displays of the two
// main decks, and on the left a two-page area, the master compressor or the
// master tempo section, chosen and switched on or off by the page switch.
// The panel keeps no audio values: its controls ask it, and it reads and
// writes the engine bridge, the mix settings and mainadjustmodule
// (ui/mixer/mainadjustevents.cpp).
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>
#include <vector>

class bpmdisplaysc;
class DigitDisplaynewRA;
class fourmodebuttonRA;
class giffext;
class HorizontalSliderRA;
class knob28RA;
class knob38RA;
class labelsc;
class labelscRA;
class labelsline;
class limiterminivumetersc;
class mainadjusteditswitch;
class vumeterHorizontalsc;

class mainadjust : public scContainer {
public:
    // Creates the fixed controls, then the container's construction, which
    // places them (adders).
    void Construct() override;

    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t type,
                                     std::int64_t index, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // The compressor knobs let go of the panel, so the two do not keep each
    // other alive.
    void destructorc() override;
    // Code 2: the value window's answer for "tempo", "rate" or "pitch".
    void actionc(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3) override;

    // ---- Own operations ----------------------------------------------
    // Shows the equaliser knobs and the background of the band count; only
    // when the count changed since the last arrangement, or force is 1.
    virtual void updateequalizer(std::int64_t force);
    // Shows the page of the current tab's mainadjust_editindex (0 the
    // compressor, 1 the tempo section) and hides the other.
    virtual void LoadEdit();
    // The on/off state of the page shown: the compressor or the master tempo.
    virtual std::int64_t Onoff_get();
    virtual void Onoff_set(std::int64_t value);

    // ---- Fields, in declaration order --------------------------------
    std::array<platform::Ref<bpmdisplaysc>, 2> masterDeckBPM;
    platform::Ref<labelsc> mastercontrolnamefield;
    platform::Ref<labelsc> mastervaluefield;
    platform::Ref<knob38RA> masterbassknob;
    platform::Ref<knob38RA> mastermidknob;
    platform::Ref<knob38RA> mastertrebleknob;
    platform::Ref<fourmodebuttonRA> masterlimiterbutton;
    platform::Ref<knob38RA> mastercueslider;
    platform::Ref<knob38RA> mastermixknob;
    platform::Ref<HorizontalSliderRA> masterslider;
    platform::Ref<vumeterHorizontalsc> masterminivu;
    platform::Ref<limiterminivumetersc> compressorvu;
    std::array<platform::Ref<knob28RA>, 4> mastereq;
    std::int64_t previous_equalizercount = 0;
    platform::Ref<giffext> bkA;
    platform::Ref<giffext> bkB;
    std::vector<platform::Ref<sc>> compcontrols;
    platform::Ref<labelsline> labelslinep;
    platform::Ref<mainadjusteditswitch> editswitchp;
    std::vector<platform::Ref<sc>> tempocontrols;
    platform::Ref<DigitDisplaynewRA> tempo_tempof;
    platform::Ref<DigitDisplaynewRA> tempo_ratef;
    platform::Ref<DigitDisplaynewRA> tempo_pitchf;
    platform::Ref<labelscRA> tempo_presetb;

private:
    void createPages();
    void showPresetMenu();
    // Redraws the mixer panel's control of that name, when there is one.
    static void redrawMixerControl(const QString& name);
};
