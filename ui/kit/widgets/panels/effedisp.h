// The base effect panel, as far as the program has it yet: the effect unit it
// edits, its dry/wet knob and level meter, and the operations through which
// the unit keeps it in step. The panels of the effect types derive from it;
// until they exist a panel knows only the name of its class.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/effectmeterhorizontalsc.h"

#include <QString>

#include <cstdint>

class effe;

class effedisp : public sc {
public:
    explicit effedisp(QString panelClass) : className(std::move(panelClass)) {}

    // Builds the panel's controls: the "Dry/Wet" knob shows and sets float
    // parameter 0 of the unit.
    virtual void Construct();
    // Lets the panel release its own resources before it is dropped.
    virtual void prepareDelete() {}
    // Redraws the controls so that they show the unit's current values.
    virtual void RedrawControls() {}
    virtual void DrawAllControls2() {}
    // The panel's periodic update.
    virtual void timer() {}
    // Saves the panel's effect as a preset; asks for a name first and saves
    // it as a named preset. Until the preset saving of the panels is built,
    // each request is counted.
    void Savepreset() { ++presetSaves; }
    void Savepresetname() { ++namedPresetSaves; }
    std::int64_t presetSaves = 0;
    std::int64_t namedPresetSaves = 0;
    // Draws the unit's name anew; until the panels draw names, counted.
    void DrawName() { ++nameDraws; }
    std::int64_t nameDraws = 0;
    // 1: a renamed unit is saved as a preset under its new name.
    std::int64_t savenamed = 0;
    // The text the unit gives for the parameter and value.
    QString FParamString(std::int64_t index, double value) const;

    // The unit the panel edits (the panel does not keep it alive).
    platform::WeakRef<effe> Effect;
    // The effect automation panel that shows the unit; that panel holds the
    // unit through its chain, so it is only looked back at.
    platform::WeakRef<platform::Object> transef;
    platform::Ref<knob28RA> dw;
    // The container that answers the dry/wet knob's questions; the knob
    // holds it only weakly, so the panel keeps it.
    platform::Ref<scContainer> dwOwner;
    platform::Ref<EffectmeterHorizontalsc> meter;
    std::int64_t scid = 0;
    // The width the panel class declares (0: none): over 512 the panel
    // takes a whole row of the canvas's effect area.
    std::int64_t efwid = 0;
    // The panel class that serves the unit's type ("DelayDisplayClass", ...).
    QString className;
};
