// Which sampler's panel shows.
#include "base/settings/prefmo.h"
#include "ui/sampler/samplerclass.h"

// Takes the first panel in disp order that exists and is shown; numSamplers caps the search even
// when disp is longer.
platform::Ref<SamplerClass> sampmo::visible()
{
    for (std::int64_t k = 0; k < prefmo::numSamplers && k < std::int64_t(disp.size()); ++k) {
        const platform::Ref<SamplerDisplayClass>& panel = disp[std::size_t(k)];
        if (panel && panel->s_Visibleget())
            return panel->Sampler.Get();
    }
    return nullptr;
}
