// The transition editor panel of the main window, as far as the program has
// it yet: a container whose background the re-skin pass sets.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <array>

class fzoomsubvert;
class ppla;

class transitioneditormaw : public scContainer {
public:
    // The panel's vertical zoom strip, which the transition view redraws
    // when its zoom changes.
    platform::Ref<fzoomsubvert> zoomer;
    // The editor's two transition preview players; nothing until the
    // editor makes them.
    std::array<platform::Ref<ppla>, 2> TransitionPreview;
};
