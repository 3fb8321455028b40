// The live value control of the main window's panels: LiveControlsc's press
// and Valuev behaviour over the owner-kept base, so the value stays with
// the container.
#pragma once

#include "ui/kit/values/base/livecontrolof.h"
#include "ui/kit/values/base/valuetempsetra.h"

class LiveControlra : public LiveControlOf<valuetempsetra> {};
