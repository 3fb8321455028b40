// The playback records that entry records nest: the transition to the next
// entry, the entry's deck state and its effect presets.
#pragma once

#include "app/effectpresetrecords.h"
#include "app/playerstaterecords.h"
#include "app/transitionrecords.h"
