// The settings pass of the application (prefmo::UpdateValues, which the
// layers below call through base/settings/prefmo.h).
#pragma once

namespace prefmo {

// Puts the pass in place for the whole run, before any setting is applied.
void InstallUpdateValues();

} // namespace prefmo
