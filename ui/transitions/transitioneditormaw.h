// The transition editor panel of the main window, as far as the program has
// it yet: a container whose background the re-skin pass sets.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class fzoomsubvert;

class transitioneditormaw : public scContainer {
public:
    // The panel's vertical zoom strip, which the transition view redraws
    // when its zoom changes.
    platform::Ref<fzoomsubvert> zoomer;
};
