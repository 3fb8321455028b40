// The transition navigator of the main window, as far as the program has it
// yet: a container whose background the re-skin pass sets.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class TransitionNavigatorSC : public scContainer {};
