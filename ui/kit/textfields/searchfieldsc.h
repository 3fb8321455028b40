// The library panel's search field: a self-drawn text field 327 pixels wide
// with text size 14 that takes the focus. A change of its text marks a
// search as pending, which the main window's slow pass runs after a pause;
// Return searches at once.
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

    // Return (code 13) searches at once; every key goes on to the field.
    bool KeyDownev(const QString& key) override;
    // Unless the main window holds the search, records the tick of the
    // change for the slow pass.
    void TextChanged() override;
};
