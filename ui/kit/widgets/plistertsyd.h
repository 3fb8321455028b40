// The list holder, as far as the focus and the edit verbs need it: the
// control that hosts a list, which may be a song list.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class plistertsyd : public sc {
public:
    // The hosted list.
    platform::Ref<platform::Object> Item;
};
