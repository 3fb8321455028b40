// The deck panel's deck display, one per main deck: it answers the
// display's events from its deck (the duration, the waveform view's
// position while the user drags on the timeline, the seek at the release)
// and cycles the time precision of both decks' displays.
#pragma once

#include "ui/decks/display/wavedecknwtclasssc.h"

class wavedeckdisplaysc : public WaveDecknwtClasssc {
public:
    double Duration() override;
    void DisplayPosition(double seconds) override;
    // Moves the deck's play position, playing on when it plays.
    void SetPosition(double seconds) override;
    // The elapsed-time precision goes 0 -> 1 -> 2 -> 0; both displays redraw.
    void ToggleTime() override;
    // An item dragged out of this very display (origin "wavdisp" and the
    // on-screen index) does nothing; any other goes to the main window as a
    // load onto the deck, with that tag.
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
};
