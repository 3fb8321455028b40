// The panel of a three-band multiband dynamics stage: the stage switch, the
// options menu, the owner's limiter switch, the crossovers, per band its
// solo button, gain-reduction meter and six knobs, and the post gain. It
// keeps no setting of its own: every control asks the stage (pmband) for
// what it shows. The same panel serves the master output's stage (no
// composition) and a composition's; it turns the stage's whole state into
// a multiband preset (kind 9924) and back.
//
// A panel made without a stage keeps a preset it is given as it is and
// hands it back.
#pragma once

#include "model/effects/effepres.h"
#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <vector>

class DMenu;
class compLayer;
class fourmodebuttonRA;
class knob28RA;
class limiterminivumetersc;
class mbandlimobj;

class mbandlimsc : public scContainer {
public:
    mbandlimsc();

    // ---- Handlers of the container's events ---------------------------
    bool adders() override;
    void Openc() override {}
    // Code 1 from the name window: the typed name, saved as a preset.
    void actionc(std::int64_t code, const platform::Variant& kind, const platform::Variant& name,
                 const platform::Variant&) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;

    // ---- Own operations ------------------------------------------------
    // Applies the whole preset: parameters, limiter switch, integer
    // settings, band effects, then redraws. A malformed preset (no panel
    // entry, an integer row of fewer than ten columns, a band entry
    // missing from a list of 19 or more) is refused as a whole: nothing is
    // applied and the result is false.
    bool FromPreset(const platform::Ref<effepres>& preset);
    // The band meters from the stage; a composition's limiter meter from it.
    void timer();
    // A new multiband preset of the stage's state; nothing changes.
    platform::Ref<effepres> topreset(const QString& name) const;
    // Whether FromPreset would take the preset.
    static bool presetFits(const platform::Ref<effepres>& preset);

    // ---- Properties ----------------------------------------------------
    // The stage the panel edits (it holds the panel); nothing for a panel
    // made without one.
    mbandlimobj* pmband = nullptr;
    // The owning composition; nothing on the master output's panel.
    compLayer* clp = nullptr;
    platform::Ref<fourmodebuttonRA> limitb;
    std::array<platform::Ref<limiterminivumetersc>, 3> meter;
    platform::Ref<limiterminivumetersc> limitermeter;
    std::vector<platform::Ref<knob28RA>> knobs;
    // The preset a panel without a stage was given.
    platform::Ref<effepres> settings;

private:
    void showOptionsMenu(const platform::Ref<sc>& control);
    // The owner's limiter: the composition's switch or the master limiter.
    bool limiterOn() const;
};
