// What acts on all wave pictures of one waveform view at once: marks them to
// render anew, or puts them into whole-wave mode. Each walks the view's four
// picture slots in order and skips the empty ones; without its view it is
// the missing-object failure.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class wavec;

class wavecmultiple : public platform::Object {
public:
    // Sets clearb of every existing picture in slots 0 to 3.
    void Clearb(bool value);
    // Puts every existing picture into whole-wave mode with count values.
    void setwhole(std::int64_t count);

    // The view whose pictures these are; held weakly, as the view holds
    // this object.
    platform::WeakRef<wavec> wave;
};
