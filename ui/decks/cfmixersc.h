// The mixer panel lives in ui/mixer/; this include keeps working for code
// written against its former place.
#pragma once

#include "ui/mixer/cfmixersc.h"
