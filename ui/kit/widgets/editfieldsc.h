// The kinds of control that the focus and the edit verbs tell apart, as far
// as they go yet: the edit field, which keeps its focus while the window
// takes it away, and the list holder, whose hosted list may be a song list.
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

class plistertsyd : public sc {
public:
    // The hosted list.
    platform::Ref<platform::Object> Item;
};
