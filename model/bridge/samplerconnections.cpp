#include "model/bridge/samplerconnections.h"

namespace {

SamplerConnections noSamplers;
constinit SamplerConnections* installedSamplers = nullptr;

} // namespace

SamplerConnections& samplerConnections() { return installedSamplers ? *installedSamplers : noSamplers; }

SamplerConnections* setSamplerConnections(SamplerConnections* connections)
{
    SamplerConnections* const before = installedSamplers;
    installedSamplers = connections;
    return before;
}
