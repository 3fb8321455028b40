// The main window's Dual Adjust pad (pads 0 and 1, the devices "Dual Adjust
// 1" and "Dual Adjust 2"): the pad with the window's design values, reading
// its targets' values from the window, on its own skin background.
#pragma once

#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/main/layout/smallpanels.h"
#include "ui/main/maw.h"

class mawDualAdjustBackground : public mawPanelContainer<DualAdjustsc> {
public:
    // The pad's background behind its grids and captions.
    void Openc() override { BD(imageModul::giffe(QStringLiteral("cdualcontrolbk"))); }
    bool TargetValue(std::int64_t target, std::int64_t side, double& value) override
    {
        const platform::Ref<maw> window = Window();
        return window && window->DualAdjustBackground_TargetValue(target, side, value);
    }
};
