// The four-mode skinned button, as far as the program has it yet: a control
// whose name (s_name) addresses it from keyboard shortcuts unless its
// noKeybShortcut is 1.
#pragma once

#include "ui/kit/controls/sc.h"

class fourmodebuttonRA : public sc {};
