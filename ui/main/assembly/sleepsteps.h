// What the rest-and-wake test asks of the interface
// (app/lifecycle/interfacesteps.h, app/system/sleeptest.cpp).
#pragma once

// Installs those steps for the whole run; each looks up the main window,
// the samplers and the deck views when it runs.
void installSleepSteps();
