// The effect units' panels as the model sees them (model/effects/effectpanels.h).
#pragma once

// Installs them for the whole run: each request reads the panels that exist
// at that moment, so it may come before the main window exists.
void InstallEffectPanels();
