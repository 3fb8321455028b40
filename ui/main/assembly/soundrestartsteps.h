// What restarting the sound systems asks of the interface
// (app/lifecycle/interfacesteps.h, app/lifecycle/soundsystemrestart.cpp).
#pragma once

// Installs those steps for the whole run; each looks up the main window, the
// sampler editor and the deck views when it runs.
void installSoundRestartSteps();
