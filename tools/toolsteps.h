// The tools' part of the start-up chain and of quitting
// (app/lifecycle/interfacesteps.h): the overlay rotation and the developer
// log. Installed at the program's start.
#pragma once

void installToolSteps();
