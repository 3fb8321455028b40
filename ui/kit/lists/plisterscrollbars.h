// The list's two scroll bars, owned by the list's host. List and bar hand
// positions to each other under the bar's LockChanges, so that neither calls
// the other back: while it is set the bar's ValueChanged does nothing and
// the list does not write the bar's value.
#pragma once

#include "platform/ref.h"
#include "ui/kit/scrollbars/horizontalscrollbarsc.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"

class plistertsyd;

class plisterScrollBarsc : public ZembrioScrollbarsc {
public:
    // The user moved the bar: the host's list scrolls to the row.
    void ValueChanged(std::int64_t value) override;

    bool LockChanges = false;
    // The host; held weakly, since the host holds the bar.
    platform::WeakRef<plistertsyd> Owner;
};

class plisterScrollBarHorizontal : public horizontalscrollbarsc {
public:
    void ValueChanged(std::int64_t value) override;

    bool LockChanges = false;
    platform::WeakRef<plistertsyd> Owner;
};
