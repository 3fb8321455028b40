// The edit field, as far as the focus and the edit verbs need it: it keeps
// its focus while the window takes it away, and takes Select All, Copy and
// Paste.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class editfieldsc : public sc {
public:
    editfieldsc() { s_AcceptFocus = true; }
    // The edit verbs; the edit field's text handling gives them their work.
    virtual void SelectAll() {}
    virtual void Copy() {}
    virtual void Paste() {}
};
