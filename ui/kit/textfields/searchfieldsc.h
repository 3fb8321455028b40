// The library panel's search field: a self-drawn text field 327 pixels wide
// with text size 14 that takes the focus. The panel handles its KeyDown and
// TextChanged events.
#pragma once

#include "ui/kit/textfields/zembrioeditfieldsc.h"

class searchfieldsc : public ZembrioEditfieldsc {
public:
    searchfieldsc()
    {
        wid = 327;
        TextSize = 14;
        s_AcceptFocus = true;
    }
};
