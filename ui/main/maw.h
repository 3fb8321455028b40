// The main window, as far as the program has one yet: its host canvas.
#pragma once

#include "platform/ref.h"

class pgui;

class maw : public platform::Object {
public:
    platform::Ref<pgui> interf;
};

namespace Globals {

// The main window, while there is one.
inline platform::Ref<maw> mainWindow;

} // namespace Globals
