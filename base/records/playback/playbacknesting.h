// The playback records that entry records nest: the transition to the next
// entry, the entry's deck state and its effect presets.
#pragma once

#include "base/records/playback/effectpresetrecords.h"
#include "base/records/playback/playerstaterecords.h"
#include "base/records/playback/transitionrecords.h"
