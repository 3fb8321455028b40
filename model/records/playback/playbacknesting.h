// The playback records that entry records nest: the transition to the next
// entry, the entry's deck state and its effect presets.
#pragma once

#include "model/records/playback/effectpresetrecords.h"
#include "model/records/playback/playerstaterecords.h"
#include "model/records/playback/transitionrecords.h"
