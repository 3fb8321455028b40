// The wave view of an on-screen main deck (slot 0 left, 1 right, its
// index_for_events): what is dropped on it loads onto the slot's deck, and
// moving the play position on it shows the new position in the slot's time
// displays and wave deck display. 512 x 68, accepts drops.
#pragma once

#include "ui/decks/wave/wavec.h"

class horizontalwavemaw : public wavec {
public:
    void Constructor() override;
    // Handled before the view's own drop handling.
    void Event_DropObject(const platform::Ref<InternalDragItem>& item) override;
    // The slot whose deck the view shows.
    std::int64_t index() const { return index_for_events; }

    // A drop: nothing for a drag from the same slot's wave deck display or
    // title label; otherwise the dragged entries load onto the slot's deck.
    void DropOnWave(const platform::Ref<InternalDragItem>& item);
    // A moved play position (seconds) into the slot's elapsed and remaining
    // displays and its wave deck display.
    void PositionChanged(double seconds, bool);
};
