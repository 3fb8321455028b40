// The sampler keys' second half, for one target sampler and its name
// prefix: the clip keys by slot name, "Stop All", the bank keys and the
// panel's switches.
#pragma once

#include "platform/ref.h"

#include <QString>

class SamplerClass;

namespace samplerkeys {

// Whether the sampler has a panel of the main window: only the samplers in
// use do (with no sampler in use, the visible sampler's stand-in has none).
bool hasPanel(const SamplerClass& sampler);

void clipBankAndPanelKeys(const QString& name, const platform::Ref<SamplerClass>& sampler, const QString& prefix);

} // namespace samplerkeys
