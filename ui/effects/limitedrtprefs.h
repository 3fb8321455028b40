// The limited real-time options: a main switch and three reductions that
// lighten the engine's real-time work (the tempo processing in two bands
// instead of four, the tempo processing in mono, the effects in mono). Each
// is an integer setting, 1 when its box is ticked; a reduction reaches the
// engine only while the main switch is on (effm::LimitedRTPrefsSet).
//
// The panel is hosted by a panel dialog (ui/kit/dialogs/paneldialog.h),
// which calls Opening before it shows and Event_OKCancele when it closes.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class CheckBoxsc;
class paneldialog;

class limitedRTPrefs : public scContainer {
public:
    limitedRTPrefs();

    // Builds the four boxes, one below the other, and sizes the panel
    // (400 x 136 with boxes 21 high).
    bool adders() override;
    // 1 (OK) stores the four settings from the boxes and applies them;
    // anything else changes nothing.
    void Event_OKCancele(std::int64_t button);
    // Ticks each box exactly when its setting is 1.
    void Opening();

    // A dialog hosting a new panel, ready to Open.
    static platform::Ref<paneldialog> NewDialog();

    platform::Ref<CheckBoxsc> mainenable;
    platform::Ref<CheckBoxsc> ewb42b;
    platform::Ref<CheckBoxsc> ewb4mono;
    platform::Ref<CheckBoxsc> effmonob;
};
