// The playback records that entry records nest: the transition to the next
// entry, the entry's deck state and its effect presets.
#pragma once

#include "app/records/playback/effectpresetrecords.h"
#include "app/records/playback/playerstaterecords.h"
#include "app/records/playback/transitionrecords.h"
