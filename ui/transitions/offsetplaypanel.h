// The offset-play panel of the main window, as far as the program has it:
// a plain container holding the transition offset view (control name
// "OffsetPlay"), the "active" toggle that switches the view's arming of the
// engine, and the label that shows the time left until the coming entry
// starts. Its place comes from the main window's layout.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class OffsetPlaysc;
class labelsc;
namespace offsetplaypanel {
class ActiveButton;
}

class OffsetPlayPanelsc : public scContainer {
public:
    static constexpr std::int64_t viewHeight = 142;

    // A panel of that width; the view takes it less 8 pixels of margin.
    explicit OffsetPlayPanelsc(std::int64_t width);
    ~OffsetPlayPanelsc() override;

    bool ADderst() override;

    platform::Ref<OffsetPlaysc> view;
    platform::Ref<offsetplaypanel::ActiveButton> activebutton;
    platform::Ref<labelsc> remaining;
};
