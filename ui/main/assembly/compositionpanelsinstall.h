// The panels of a composition's vocoder and analyzer as the composition sees
// them (composition/compositionpanels.h).
#pragma once

// Installs them for the whole run, before any composition is made.
void InstallCompositionPanels();
