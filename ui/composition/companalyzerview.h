// The panel of a composition's analyzer, as far as the program has it yet:
// an empty container whose read-outs come with the analyzer's display.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class compLayer;

class companalyzerview : public scContainer {
public:
    // The composition whose analyzer the panel shows.
    compLayer* clp = nullptr;
};
