// A composition's vocoder and analyzer panels, and the main system's vocoder
// panel.
#include "ui/main/assembly/compositionpanelsinstall.h"

#include "composition/compositionpanels.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/compvocview.h"

namespace {

class Panels final : public CompositionPanels {
public:
    platform::Ref<compVocview> newVocoderPanel() override { return platform::New<compVocview>(); }
    platform::Ref<companalyzerview> newAnalyzerPanel() override { return platform::New<companalyzerview>(); }
    void buildVocoderPanel(platform::Ref<compVocview>& panel) override
    {
        panel = platform::New<compVocview>();
        panel->Constructor();
        panel->Construct();
    }
};

} // namespace

void InstallCompositionPanels()
{
    static Panels panels;
    setCompositionPanels(&panels);
}
