// The panels of the effect types, one class per type (efftypesmenu.cpp
// makes them by type number). Each adds its controls to the base panel's
// frame and answers their requests from its unit's parameters through the
// table of its rows; none keeps a parameter value of its own.
#pragma once

#include "platform/ref.h"
#include "ui/kit/widgets/panels/effedisp.h"

#include <array>
#include <vector>

class EqualizerMagnitudeDisplayRA;
class FilterXYRA;
class ReverbTodddisp;
class HorizontalSliderRA;
class eightweightodddisp;
class limiterminivumetersc;

// The empty slot: its background alone.
class NothingDisplayClass : public effedisp {
public:
    NothingDisplayClass() : effedisp(QStringLiteral("NothingDisplayClass")) {}
    void AddEffectControls() override;
    bool nodrywet() override { return true; }
    bool NoPreset() override { return true; }
    bool NoSwitch() override { return true; }
};

// Type 0: seven knobs, six tempo divisions, tap tempo and the extended range.
class DelayDisplayClass : public effedisp {
public:
    DelayDisplayClass() : effedisp(QStringLiteral("DelayDisplayClass")) {}
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    void timere() override;
    // One tap now: the mean interval of the series is the beat period.
    void tapTime();
    bool notBPMsynced();
    // The text field's text.
    QString labelText();

    platform::Ref<labelscRA> label;
    std::vector<double> TimeArray;
    platform::Ref<knob28RA> timeknob;
    platform::Ref<fourmodebuttonRA> extb;
    double cpp_lastbpm = 0;
};

// Type 5: eight knobs, freeze and the room model.
class ReverbDisplayClass : public effedisp {
public:
    ReverbDisplayClass() : effedisp(QStringLiteral("ReverbDisplayClass")) {}
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;

    std::vector<platform::Ref<knob28RA>> knobs;
};

// Type 3: one row of seven knobs.
class FlangerDisplayClass : public effedisp {
public:
    FlangerDisplayClass() : effedisp(QStringLiteral("FlangerDisplayClass")) {}
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
};

// Type 4: one row of six knobs, the first the stage count.
class PhaserDisplayClass : public effedisp {
public:
    PhaserDisplayClass() : effedisp(QStringLiteral("PhaserDisplayClass")) {}
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
};

// Type 2: the mode button with its type menu and the XY pad.
class FilterDisplayClass : public effedisp {
public:
    FilterDisplayClass() : effedisp(QStringLiteral("FilterDisplayClass")) {}
    void MenuSelectionevEvent(const platform::Ref<DMenu>& menu) override;
    void AddEffectControls() override;
    bool nodrywet() override { return true; }
    bool NoPreset() override { return true; }
    void prepareDeletee() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;

    platform::Ref<FilterXYRA> f;
};

// Type 1: one band at a time, its knobs and its curve from the engine.
class EQDisplayClass : public effedisp {
public:
    EQDisplayClass() : effedisp(QStringLiteral("EQDisplayClass")) {}
    void AddEffectControls() override;
    bool nodrywet() override { return true; }
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    // The chosen band's response at count + 1 points from 20 Hz to 16 kHz,
    // in decibels / 24.
    std::vector<double> GetMagnitudeArray(std::int64_t count);

    platform::Ref<EqualizerMagnitudeDisplayRA> display;
};

// Type 7: volume, gain and pan.
class ControlsDisplayClass : public effedisp {
public:
    ControlsDisplayClass() : effedisp(QStringLiteral("ControlsDisplayClass")) {}
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
};

// Type 9: a delay section over a distortion row.
class dist1view : public effedisp {
public:
    dist1view() : effedisp(QStringLiteral("dist1view")) {}
    void beforeConstruct() override;
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    void tapTime();

    std::vector<platform::Ref<knob28RA>> distk;
    platform::Ref<labelscRA> label;
    std::vector<double> TimeArray;
    platform::Ref<knob28RA> timeknob;
};

// Type 10: fourteen knobs placed by the factory placement records.
class effDist2view : public effedisp {
public:
    effDist2view() : effedisp(QStringLiteral("effDist2view")) {}
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;

    std::vector<platform::Ref<knob28RA>> knobs;
};

// Type 11: eight captioned knobs, the mode menu and the reduction meter.
class effDynamView : public effedisp {
public:
    effDynamView() : effedisp(QStringLiteral("effDynamView")) {}
    bool nodrywet() override { return true; }
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    void MenuSelectionevEvent(const platform::Ref<DMenu>& menu) override;
    void timere() override;

    std::vector<platform::Ref<knob28RA>> knobs;
    platform::Ref<limiterminivumetersc> vu;
    platform::Ref<fourmodebuttonRA> setupb;
};

// Type 17: knobs from the parameter definitions, band count and stereo
// buttons and the band display.
class dumbeddydisp : public effedisp {
public:
    dumbeddydisp() : effedisp(QStringLiteral("dumbeddydisp")) { efwid = 1024; }
    void AddEffectControls() override;
    void beforeConstruct() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    void EditTxt() {}
    // The band levels from the engine into the band display; nothing while
    // the unit has no engine effect.
    void updDisp() override;
    void updx();

    std::vector<platform::Ref<knob28RA>> knobs;
    platform::Ref<eightweightodddisp> odd_disp;
    std::int64_t updx_l = 0;
    platform::Ref<fourmodebuttonRA> bandcountbutton;
    platform::Ref<fourmodebuttonRA> stereobutton;
};

// Type 18: five captioned knobs.
class efflofiview : public effedisp {
public:
    efflofiview() : effedisp(QStringLiteral("efflofiview")) {}
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;

    std::vector<platform::Ref<knob28RA>> knobs;
};

// Type 19: band solos, crossovers, three band groups with their meters,
// post gain and the pre-gain slider.
class mbandlimeffsc : public effedisp {
public:
    mbandlimeffsc();
    bool NoSwitch() override { return false; }
    bool nodrywet() override { return true; }
    bool nometer() override { return true; }
    // The background is set again whenever the panel opens.
    void Openc() override;
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    // The three meters follow the engine's band reductions.
    void timer() override;
    void timere() override { timer(); }

    std::vector<platform::Ref<fourmodebuttonRA>> buttonsa;
    std::vector<platform::Ref<knob28RA>> knobs;
    std::array<platform::Ref<limiterminivumetersc>, 3> meterx;
    std::vector<platform::Ref<HorizontalSliderRA>> hs;
};

// Types 8 ("EQ Big") and 13 ("Eq Big Param"): the three bands' combined
// curve and a column of frequency, gain and Q knobs per band. The twins
// differ in their band shapes, their inverted knobs and their background.
class BigEQPanel : public effedisp {
public:
    // What tells the twins apart.
    struct Twin {
        // The filter kind of each band in the curve (0 low shelf, 1 bell,
        // 2 high shelf).
        std::array<std::int64_t, 3> kinds;
        // Per band, whether its Freq and its Q knob run inverted.
        std::array<bool, 3> invertedFreq;
        std::array<bool, 3> invertedQ;
        double backgroundFactor;
    };
    void beforeConstruct() override;
    bool nodrywet() override { return true; }
    bool NoPreset() override { return true; }
    bool NoSwitch() override { return true; }
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    // The combined response at count + 1 points from 20 Hz to 16 kHz, in
    // units of 24 dB, divided by its largest partial sum when that is above 1.
    std::vector<double> GetMagnitudeArray(std::int64_t count);

    platform::Ref<EqualizerMagnitudeDisplayRA> display;
    std::array<platform::Ref<knob28RA>, 3> gaink;
    // Per band: its Freq, Q and Gain knob.
    std::array<std::array<platform::Ref<knob28RA>, 3>, 3> bandKnobs;

protected:
    BigEQPanel(QString panelClass, const Twin& twin) : effedisp(std::move(panelClass)), twin_(twin) {}

private:
    Twin twin_;
};

class EQDisplayClassBig : public BigEQPanel {
public:
    EQDisplayClassBig();
};

class EQDisplayClassBigPa : public BigEQPanel {
public:
    EQDisplayClassBigPa();
};

// Type 14 ("Reverb HC"): 24 knobs on floats 1 to 24, the modulation set-up
// label, the limit switch and the comb display below the row.
class ReverbTDisplayClass : public effedisp {
public:
    ReverbTDisplayClass() : effedisp(QStringLiteral("ReverbTDisplayClass")) { efwid = 1024; }
    void beforeConstruct() override;
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    void EditTxt() {}
    // Eight drawing settings from the effect, then the comb levels.
    void updDisp() override;

    std::vector<platform::Ref<knob28RA>> knobs;
    platform::Ref<ReverbTodddisp> odd_disp;
};

// Type 16 ("Reverb Fade"): twelve knobs, the room button, the quality,
// detune and wide labels; a right click on "Size" freezes the reverb.
class ReverbFadeDisplayClass : public effedisp {
public:
    ReverbFadeDisplayClass() : effedisp(QStringLiteral("ReverbFadeDisplayClass")) {}
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    void MenuSelectionevEvent(const platform::Ref<DMenu>& menu) override;

    std::vector<platform::Ref<knob28RA>> knobs;
};

// Type 15 ("ZA Rovore"): the top row of labels and buttons (pitch mode,
// modulation, LFO, solo, stereo and quality), the knobs the parameter
// definition names, and the band level display.
class eightweightdisplayclass : public effedisp {
public:
    eightweightdisplayclass() : effedisp(QStringLiteral("eightweightdisplayclass"))
    {
        efwid = 1024;
        efhei = 182;
    }
    void beforeConstruct() override;
    void AddEffectControls() override;
    platform::Variant interfacEventsEvent(const QString& name, const platform::Variant& value, std::int64_t kind,
                                          const platform::Ref<sc>& control, bool isGet, bool isSet) override;
    void MenuSelectionevEvent(const platform::Ref<DMenu>& menu) override;
    void EditTxt() {}
    // The band levels from the engine into the level display; nothing
    // calls it, and an effect without an engine instance leaves the display
    // as it is.
    void updDisp() override;
    static QString lfotypeindextostr(std::int64_t value);
    static QString lfotargettostr(std::int64_t value);
    static std::int64_t lfotargetcount() { return 7; }
    void ShowLFOmenu(const platform::Ref<sc>& control);
    void Showmodulatemenu(const platform::Ref<sc>& control);
    static std::int64_t Modulatetargetcount() { return 2; }
    static QString Modulatetargetindextostr(std::int64_t value);

    std::array<platform::Ref<fourmodebuttonRA>, 2> btn;
    std::vector<platform::Ref<knob28RA>> knobs;
    platform::Ref<eightweightodddisp> odd_disp;
    platform::Ref<labelscRA> LFOclicklabel;
    platform::Ref<labelscRA> modulateclicklabel;
    platform::Ref<labelscRA> soloclicklabel;

private:
    void showStereoMenu(const platform::Ref<sc>& control);
    void showSoloMenu(const platform::Ref<sc>& control);
    QString soloText() const;
};
