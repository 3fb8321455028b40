// The sound system's start connects the samplers of sampmo::Main.
#include "ui/sampler/samplerconnectionsinstall.h"

#include "model/bridge/amo.h"
#include "model/bridge/samplerconnections.h"
#include "ui/sampler/samplerclass.h"

namespace {

class MainSamplers final : public SamplerConnections {
public:
    void connect(std::int64_t bank) override
    {
        // The index is not range-checked, so bank must be 0 to 9; a place without a sampler is
        // passed over.
        const platform::Ref<SamplerClass>& sampler = sampmo::Main[std::size_t(bank)];
        if (!sampler)
            return;
        sampler->Connect();
        amo::SetSamplerHeadphones(bank, sampler->headphonesv);
    }
};

} // namespace

void InstallSamplerConnections()
{
    // Static, so the pointer handed over stays valid after this function returns.
    static MainSamplers samplers;
    setSamplerConnections(&samplers);
}
