// The device column and the list box groups of the layout pass.
#include "ui/main/layout/layoutpass.h"
#include "ui/main/maw.h"

void maw::UpdUIShortWindow(mawLayoutPass&) {}
void maw::UpdUIDeviceColumn(mawLayoutPass&) {}
void maw::UpdUIBoxGroups(mawLayoutPass&) {}
void maw::UpdUISpaceBeside(mawLayoutPass&) {}
