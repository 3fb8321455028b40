// The sampler keys' second half, for one target sampler and its name
// prefix: the clip keys by slot name, "Stop All", the bank keys and the
// panel's switches.
#pragma once

#include "platform/ref.h"

#include <QString>

class SamplerClass;

namespace samplerkeys {

void clipBankAndPanelKeys(const QString& name, const platform::Ref<SamplerClass>& sampler, const QString& prefix);

} // namespace samplerkeys
