// A sampler panel that keeps the loads it is asked for instead of loading
// them through the sample editor.
#pragma once

#include "ui/sampler/samplerclass.h"

#include <utility>
#include <vector>

namespace samplerkit {

struct LoadsKept : SamplerDisplayClass {
    void LoadFile(std::int64_t position, const platform::Ref<plit>& entry, const platform::Ref<ppla>&) override
    {
        loads.emplace_back(position, entry);
    }
    std::vector<std::pair<std::int64_t, platform::Ref<plit>>> loads;
};

// The loads of the sampler's panel, which must be a LoadsKept.
inline std::vector<std::pair<std::int64_t, platform::Ref<plit>>>& loadsOf(const platform::Ref<SamplerClass>& s)
{
    return static_cast<LoadsKept&>(*s->display).loads;
}

} // namespace samplerkit
