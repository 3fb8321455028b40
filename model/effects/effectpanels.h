// What an effect unit needs of the panels that show it: its own panel
// (effe::Displayp), made, kept up to date and let go, and the chain and mixer
// panels that show a value being set. The interface puts its panels here at
// the program's start; until then a unit gets no panel and nothing shows its
// values.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class effChain;
class effe;

class EffectPanels {
public:
    virtual ~EffectPanels() = default;

    // A new panel of the class that serves the unit's type becomes the
    // unit's panel (nothing for a type without one), bound to the unit and
    // built.
    virtual void open(effe&) {}
    // The unit's panel releases its resources and forgets the unit and the
    // automation panel; the unit then has none.
    virtual void close(effe&) {}
    // A panel of the unit that is not shown forgets the unit, and the unit
    // the panel.
    virtual void dropHidden(effe&) {}
    // The unit's panel, when it has one, forgets the unit.
    virtual void unbind(effe&) {}
    // The unit's panel, when it has one, redraws its controls, or draws all
    // of them anew.
    virtual void redraw(effe&) {}
    virtual void drawAll(effe&) {}
    // The dry/wet knob of the unit's panel takes the value.
    virtual void setDryWet(effe&, double) {}
    // The level meter of the unit's panel shows the level, then the panel
    // takes its periodic update.
    virtual void showLevel(effe&, double) {}
    // Float parameter index of the unit, in its chain, took a value (as a
    // percentage, the text given): the chain panel that shows the chain shows
    // the parameter's text, else the mixer's value view shows the percentage
    // while the mixer is shown.
    virtual void showValue(const effe&, const platform::Ref<effChain>&, std::int64_t, const QString&) {}
    // The chain that the effect panel of composition editor 0 to 2 shows;
    // nothing while there are no panels.
    virtual platform::Ref<effChain> editorChain(std::int64_t) { return nullptr; }
};

// The panels installed, or an EffectPanels that has none.
EffectPanels& effectPanels();
// Installs the panels (nothing: none again) and gives the ones installed
// before.
EffectPanels* setEffectPanels(EffectPanels* panels);
