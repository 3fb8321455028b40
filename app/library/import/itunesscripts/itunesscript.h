// One compiled script for iTunes with its top-level properties, run through
// the platform's script runner, which on this platform runs nothing.
#pragma once

#include "base/system/fixedobjects.h"

class iTunesScript : public AppleScriptMBSv {};
