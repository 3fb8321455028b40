// The options a composition hands to the deck view that plays its
// background file: that view passes the record on to its waveform, which
// draws the composition's silence A and B marks over the background file
// only while the record's flag is set. Views built without the record show
// no such marks.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class clpopts : public platform::Object {
public:
    // Mode 1 turns the silence marks on; any other mode leaves them off.
    virtual void Constructor(std::int64_t mode) { showsilentabonmainfilewave = mode == 1; }

    bool showsilentabonmainfilewave = false;
};
