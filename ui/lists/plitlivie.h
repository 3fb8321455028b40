// A view on one playlist, as far as the program has one yet: the playlist it
// shows.
#pragma once

#include "model/plitli.h"
#include "platform/ref.h"

class plitlivie : public platform::Object {
public:
    platform::Ref<plitli> playlist;
};
