// The guide canvas of the black screen: a timed fade from a picture through
// a striped copy of it (most rows black) to black, and optionally on to a
// return picture. Without a picture it draws nothing and never advances.
#pragma once

#include "platform/ref.h"
#include "ui/kit/host/canvasbanvas.h"

#include <array>
#include <cstdint>

class guidehide : public canvascocoa {
public:
    // Draws the sequence's state when the canvas paints.
    void Event_drawalle(const platform::Ref<platform::Graphics>& graphics) override;
    // Frames: the picture, its striped copy, black, and the return picture
    // when one is set; starts at frame 0.
    void Init(const platform::Ref<Pocture>& picture);
    // One tick: 1 once the sequence has passed its last frame, else 0 after
    // advancing and redrawing.
    std::int64_t Timer();
    // Copies every n-th row of the source into the target, n being the larger
    // of 2 and the local hour (or the hour given); other rows stay.
    void Apply(const platform::Ref<Pocture>& target, const platform::Ref<Pocture>& source);
    void Apply(const platform::Ref<Pocture>& target, const platform::Ref<Pocture>& source, int hour);
    // Draws the current frame, and the next one over it at the fade's
    // opacity, into the backing picture; the graphics given are not used.
    void Draws(const platform::Ref<platform::Graphics>& graphics);

    std::int64_t posi = 0;
    double posd = 0;
    double rate = 0;
    std::array<platform::Ref<Pocture>, 4> pp;
    std::int64_t maxpos = 0;
    platform::Ref<Pocture> retp;
};
