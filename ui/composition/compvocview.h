// The parameter panel of a composition vocoder, as far as the program has it
// yet: an empty container whose parameter controls come with the vocoder.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class compLayer;

class compVocview : public scContainer {
public:
    // The composition whose vocoder the panel shows; none for the panel of
    // the main system's vocoder.
    compLayer* clp = nullptr;
    // Loads the current vocoder's parameters into the panel; mode 1 holds
    // off the panel's own layout requests meanwhile. The parameter controls
    // come with the vocoder, so far a load is counted.
    void LoadParams(std::int64_t mode)
    {
        if (mode == 1)
            prevent_maw_updateUI = true;
        ++paramLoads;
        if (mode == 1)
            prevent_maw_updateUI = false;
    }
    bool prevent_maw_updateUI = false;
    std::int64_t paramLoads = 0;
};
