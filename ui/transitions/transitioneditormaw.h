// The main window's transition editor panel: the transition editor with the
// main window's transition view (mawra::fadeview) placed inside it, and the
// answers to its "play" and "zoom" controls. 1024 x 166, takes the wheel.
#pragma once

#include "ui/transitions/transitioneditorcontainer.h"

class transitioneditormaw : public transitioneditorcontainer {
public:
    void Constructor() override;
    // The transition view goes in at 3, 3, after the panel's own controls.
    bool Event_eadders() override;
    // "play": kind 2 toggles the preview, kind 0 answers whether it plays.
    // "zoom": kinds 2 and 21 set zoom 0 and 1 of the transition view (also
    // scrolling it to its start after a right click), kind 0 answers the
    // view's zoom. Anything else answers nothing.
    platform::Variant Event_interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                           std::int64_t subIndex, const platform::Ref<sc>& control) override;
};
