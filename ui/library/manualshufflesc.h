// The manual shuffle panel of the main window, as far as the program has it
// yet: an empty container the registry creates and constructs.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class manualshufflesc : public scContainer {};
