// What the deck controls of the kit ask of the mixer: its information display
// shows the value a control just set, and the cross-fader applies its value
// again once a filter mode changed what it does. The mixer installs its
// answer at the program's start (ui/mixer/mixerdisplayinstall.h); until then
// nothing is shown and nothing applied.
#pragma once

#include <QString>

class MixerDisplay {
public:
    virtual ~MixerDisplay() = default;
    // The control's name and the value it set, in the information display.
    virtual void showValue(const QString&, const QString&) {}
    // The cross-fader slider sets its own value again.
    virtual void crossfaderReapply() {}
};

// The answer installed, or one that does nothing.
MixerDisplay& mixerDisplay();
// Installs the answer (nothing: none again) and gives the one before.
MixerDisplay* setMixerDisplay(MixerDisplay* display);
