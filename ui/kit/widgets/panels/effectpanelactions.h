// What the effect panels of the kit ask of the effect windows above them:
// the add-effect entries of a menu, the chain window on a chain (shown, or
// inserting one effect without showing it) and the name window of an
// effect. The effect windows install their answer at the program's start
// (ui/main/assembly/effectpanelsinstall.cpp); until then nothing is added
// and nothing opens.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class DMenu;
class effChain;
class effe;

class EffectPanelActions {
public:
    virtual ~EffectPanelActions() = default;
    // One "prefix + name" entry per offered effect, tagged with its row of
    // the offered list.
    virtual void addEffects(DMenu&, const QString&) {}
    // Shows the chain window on the chain and its partner.
    virtual void editChain(const platform::Ref<effChain>&) {}
    // Inserts a new effect of the offered row before the unit, in its chain
    // and the partner chain, through the chain window without showing it;
    // the window hands the transition editor on to the new effect.
    virtual void insertBefore(const platform::Ref<effe>&, std::int64_t, const platform::Ref<platform::Object>&) {}
    // Asks for a new name of the unit ("effect name edit").
    virtual void rename(const platform::Ref<effe>&) {}
};

// The answer installed, or one that does nothing.
EffectPanelActions& effectPanelActions();
// Installs the answer (nothing: none again) and gives the one before.
EffectPanelActions* setEffectPanelActions(EffectPanelActions* actions);
