// The base effect panel: the frame every effect unit's panel shares (preset
// button and name, on/off switch, level meter, dry/wet knob), its right-click
// effect menu and its preset menu. The panel of an effect type derives from
// it, chooses its size and frame controls through the question events, adds
// its own controls and answers their requests from the unit's parameters;
// a panel keeps no parameter values of its own.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <cstdint>

class DMenu;
class EffectmeterHorizontalsc;
class Pocture;
class effe;
class fourmodebuttonRA;
class giffext;
class knob28RA;
class labelscRA;

class effedisp : public scContainer {
public:
    explicit effedisp(QString panelClass) : className(std::move(panelClass)) {}

    // Builds the panel: its frame, the class's controls, the interface
    // device marks and the interface zoom. Called once, with Effect set.
    void Construct() override;
    void ConstructEvent() override;
    bool adders() override;
    // A choice of the effect menu ("eff pop"); any other menu goes to the
    // panel class.
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // A right click on the free area opens the effect menu.
    bool mouseDown(std::int64_t x, std::int64_t y) override;
    // The frame's requests ("Dry/Wet", "switch", "save", "preset",
    // "presetname"); the others go to the panel class. Without a unit every
    // request gets 0.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t sub, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;
    // The placement records of the panel class's name.
    QString DevPlacementName() const override { return className; }

    // The background picture, unchanged.
    virtual platform::Ref<giffext> AddEffectDisplay(const platform::Ref<giffext>& picture, bool) { return picture; }
    // Redraws the name label.
    virtual void DrawName();
    // The text the unit gives for the parameter and value.
    QString FParamString(std::int64_t index, double value) const;
    // The panel class releases what it holds before the unit drops it.
    virtual void prepareDelete() { prepareDeletee(); }
    // Redraws every control so that it shows the unit's current values.
    virtual void RedrawControls();
    // Stores the unit's settings as a preset under its name ("noname"
    // without one).
    virtual void Savepreset();
    // Asks for a new name of the unit; from then on every rename also saves.
    virtual void Savepresetname();
    // Opens the preset menu ("EffectPresetMenu") at the left edge inside the
    // panel.
    virtual void Showmenu(std::int64_t x);
    // The periodic update of the panel's live values.
    // The panel's timere; for a "Reverb HC" unit whose display shows, the
    // panel's updDisp as well.
    virtual void timer();
    // The live display of the panel classes that have one.
    virtual void updDisp() {}

    // ---- Events for the panel classes ---------------------------------
    virtual void AddEffectControls() {}
    virtual void beforeConstruct() {}
    virtual void MenuSelectionevEvent(const platform::Ref<DMenu>&) {}
    virtual bool nodrywet() { return false; }
    virtual bool NoPreset() { return false; }
    virtual bool NoSwitch() { return false; }
    virtual void prepareDeletee() {}
    virtual platform::Variant interfacEventsEvent(const QString&, const platform::Variant&, std::int64_t,
                                                  const platform::Ref<sc>&, bool, bool)
    {
        return {};
    }
    virtual void timere() {}
    virtual bool nometer() { return false; }

    platform::Ref<knob28RA> dw;
    platform::Ref<Pocture> efd;
    // The unit the panel edits (the panel does not keep it alive).
    platform::WeakRef<effe> Effect;
    std::int64_t efhei = 0;
    // The width the panel class asks for (0: 512); over 512 the panel takes
    // a whole row of the canvas's effect area.
    std::int64_t efwid = 0;
    platform::Ref<EffectmeterHorizontalsc> meter;
    platform::Ref<labelscRA> namedisplay;
    // 1: a renamed unit is saved as a preset under its new name.
    std::int64_t savenamed = 0;
    platform::Ref<fourmodebuttonRA> swit;
    // The effect automation panel that shows the unit; that panel holds the
    // unit through its chain, so it is only looked back at.
    platform::WeakRef<platform::Object> transef;
    std::int64_t drywetknobleft = 0;
    std::int64_t scid = 0;
    // The panel class that serves the unit's type ("DelayDisplayClass", ...).
    QString className;
};
