// What the sound system's start needs of the samplers: each sampler bank
// that exists connects its engine sampler to the running system and sends it
// its headphone switch. The interface, which makes the samplers, puts its
// answer here at the program's start; until then there are no samplers and
// a connection does nothing.
#pragma once

#include <cstdint>

class SamplerConnections {
public:
    virtual ~SamplerConnections() = default;

    // Sampler bank 0 to 9, when it exists, connects and takes its
    // headphone switch (amo::SetSamplerHeadphones).
    virtual void connect(std::int64_t /*bank*/) {}
};

// The connections installed, or a SamplerConnections that has no samplers.
SamplerConnections& samplerConnections();
// Installs the connections (nothing: none again) and gives the ones
// installed before.
SamplerConnections* setSamplerConnections(SamplerConnections* connections);
