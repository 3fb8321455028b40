// The playback records that entry records nest: the transition to the next
// entry, the entry's deck state and its effect presets. Each record may
// stand for an absent object; its reader gives none then, and for a record
// of a version it does not read, with the stream at the record's end.
#pragma once

#include "app/effectpresetrecords.h"
#include "app/playerstaterecords.h"
#include "app/transitionrecords.h"
