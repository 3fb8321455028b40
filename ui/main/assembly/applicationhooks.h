// The interface's answers to what the application layer asks of it through
// the hooks it declares (the artwork scan's list and worker, the start-up's
// and quitting's steps). Installed once at the program's start; each answer
// looks the main window and its panels up when called.
#pragma once

void installApplicationHooks();
// The start-up's and quitting's steps alone (lifecyclesteps.cpp), the
// answer to a failure alone (failuresteps.cpp).
void installLifecycleSteps();
void installFailureSteps();
