// The preset list window, as far as the program has one yet: one instance,
// whose list holds the effect presets followed by the tempo-mode presets.
// Its window, with the editing of the list, comes with the auxiliary
// windows; until then Show only marks it shown.
#pragma once

#include "platform/ref.h"

#include <vector>

class EffectPresetWin : public platform::Object {
public:
    static platform::Ref<EffectPresetWin> instance();
    // Fills the list anew: every effect preset, then every tempo-mode
    // preset, each in its list's order.
    void Construct();
    void Show() { shown = true; }

    std::vector<platform::Ref<platform::Object>> rows;
    bool shown = false;
};
