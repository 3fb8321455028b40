/*
 * Holds the program's one connections object: callers read it by reference, and installing another
 * swaps it in place.
 */
#include "model/bridge/samplerconnections.h"

#include "base/common/installedanswer.h"

namespace {

constinit InstalledAnswer<SamplerConnections> samplerConnectionsAnswer;

} // namespace

SamplerConnections& samplerConnections() { return samplerConnectionsAnswer.get(); }

SamplerConnections* setSamplerConnections(SamplerConnections* connections)
{
    return samplerConnectionsAnswer.set(connections);
}
