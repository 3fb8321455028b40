// A request to iTunes: Execute carries it out. True means finished, also
// when there was nothing to send; false means it failed and may be tried
// again.
#pragma once

#include "platform/ref.h"

class iTunesScriptInterface : public platform::Object {
public:
    virtual bool Execute() = 0;
};
