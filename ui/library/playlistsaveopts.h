// The document side of a playlist shown as the main list: whether it is the
// default main list or a saved playlist document.
#pragma once

#include "platform/ref.h"

class playlistSaveOpts : public platform::Object {
public:
    bool mainMode = true; // the default main list, not a saved document
};
