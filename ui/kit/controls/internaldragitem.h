// The payload of a drag inside the program, as far as the program has it
// yet: the object that the drag carries from one control to another.
#pragma once

#include "platform/ref.h"

class InternalDragItem : public platform::Object {};
