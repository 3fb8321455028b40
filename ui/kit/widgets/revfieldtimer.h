// The text view's timer: each firing calls timer() of the view it serves.
// It holds the view weakly, so a freed view is never reached; the view stops
// and drops its timer when it is destroyed.
#pragma once

#include "platform/ref.h"
#include "platform/timer.h"

class RevisionFieldsc;

class revfieldtimer : public platform::Timer {
public:
    platform::WeakRef<RevisionFieldsc> fie;

protected:
    void Event_Action() override;
};
