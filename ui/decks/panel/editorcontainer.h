// The cue player strip of the main playlist panel, as far as the program has
// it yet: a container bound to the editor player that keeps the panel's
// play button and follows the deck the selected-deck keys address, so it
// can redraw its deck-key selector when that changes.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class advancedbuttonra;

class editorcontainer : public scContainer {
public:
    // Takes the main playlist panel's play button (empty while the panel is
    // still being built), then the container base's construction.
    void Construct() override;
    // When the deck the selected-deck keys address changed since the last
    // call, stores it and redraws the deck-key selector.
    void timer();

    platform::Ref<advancedbuttonra> playb;
    // The deck-key selector; nothing until the strip draws one.
    platform::Ref<sc> keybsel;
    // The selected-deck value seen at the last timer, and how many times a
    // change was seen.
    std::int64_t lastSwitchDeckKeys = -1;
    std::int64_t keybselRedraws = 0;
};
