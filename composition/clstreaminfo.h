// The stream information of a composition layer: what the engine's
// composition stream plays of a layer's entry. The engine side comes with the
// composition subsystem; so far the object takes the updates it is given.
#pragma once

#include "platform/ref.h"

class plit;
class pplastate;

class clStreamInfo : public platform::Object {
public:
    // Pushes the state's playback values and the entry's start time and loop
    // memory to the engine's composition stream.
    virtual void updateFrom(const platform::Ref<pplastate>&, const platform::Ref<plit>&) {}
};
