// A container that is no node of any host canvas's tree but stands as the
// event parent of controls it placed straight on a canvas (the main
// window's large panels). It names that canvas, so that such a control
// finds its host through its event parent.
#pragma once

#include "platform/ref.h"

class pgui;

class scChildrenHost {
public:
    virtual ~scChildrenHost() = default;
    // The canvas on which the container's controls live; nothing before it
    // is known.
    virtual platform::Ref<pgui> childrenHost() const = 0;
};
