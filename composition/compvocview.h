// The parameter panel of a composition vocoder, as far as the program has it
// yet: an empty container whose parameter controls come with the vocoder.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class compLayer;

class compVocview : public scContainer {
public:
    // The composition whose vocoder the panel shows; none for the panel of
    // the main system's vocoder.
    compLayer* clp = nullptr;
};
