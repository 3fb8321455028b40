// The sampler keys of the key-down dispatch.
#include "ui/main/maw.h"

void maw::KeySampler(const QString&, const KeyRef&) {}
