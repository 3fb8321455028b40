// Lets settings files read the older effect preset layout
// (base/settings/effectpresetreader.h); the program calls it at its start.
#pragma once

void InstallEffectPresetReader();
