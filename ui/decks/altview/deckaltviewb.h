// The base of the panels that take a list entry dropped on their waveform or
// handed back by the recording review window: OpenFileE passes the entry on
// to the subclass's topenFileE, so the alternative deck view and the
// composition editor's view are drop targets the same way.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

class plit;

class deckaltviewb : public scContainer {
public:
    void OpenFileE(const platform::Ref<plit>& entry) { topenFileE(entry); }

    // ---- Event for the subclasses ------------------------------------
    virtual void topenFileE(const platform::Ref<plit>&) {}
};
