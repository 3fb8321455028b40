// The mixer's answer to the deck controls (ui/kit/values/mixerdisplay.h).
#pragma once

// Installs it for the whole run.
void InstallMixerDisplay();
