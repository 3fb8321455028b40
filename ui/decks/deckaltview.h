// An alternative deck view, as far as the program has one yet: the deck it
// shows.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class ppla;

class deckaltviewsc : public sc {
public:
    platform::Ref<ppla> pla;
};
