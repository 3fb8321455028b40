// The background panel under the offset-play view. Until its own controls
// come, it is an empty container of its size.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class offsetplaybackgroundsc : public scContainer {};
