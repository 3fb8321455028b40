// The list boxes beside or below the devices.
#include "ui/main/layout/layoutpass.h"
#include "ui/main/maw.h"

void maw::UpdUIListBoxes(mawLayoutPass&) {}
