// The stream information of a composition layer: what the engine's
// composition stream plays of a layer's entry. The engine side comes with the
// composition subsystem; so far the object takes the updates it is given.
#pragma once

#include "platform/ref.h"

#include <array>

class pconv;
class plit;
struct BC;
class pplastate;

class clStreamInfo : public platform::Object {
public:
    // Pushes the state's playback values and the entry's start time and loop
    // memory to the engine's composition stream.
    virtual void updateFrom(const platform::Ref<pplastate>&, const platform::Ref<plit>&) {}

    // The decoder instance of the layer's file and the two engine players
    // the composition made for it; a deck that shows the layer adopts them.
    platform::Ref<pconv> conv;
    std::array<BC*, 2> bchndl{};
};
