// A composition vocoder, as far as the placement needs it: whether its
// panel is to be shown. Its parameters come with the vocoder.
#pragma once

#include "platform/ref.h"

class compvoc : public platform::Object {
public:
    bool visible = false;
};
