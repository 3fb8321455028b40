// A playlist, as far as the program has one yet: an object that playlist
// views refer to.
#pragma once

#include "platform/ref.h"

class plitli : public platform::Object {};
