// A composition's vocoder, analyzer and limiter panels and its editor view,
// the main system's vocoder panel, and the documents the editor views show.
#include "ui/main/assembly/compositionpanelsinstall.h"

#include "composition/compositionpanels.h"
#include "model/transitions/playbackoptions.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/complayerview.h"
#include "ui/composition/compvocview.h"
#include "ui/effects/mbandlimsc.h"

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
    platform::Ref<complayerview> newEditorView(compLayer& document) override
    {
        auto view = platform::New<complayerview>();
        view->clp = &document;
        return view;
    }
    platform::Ref<mbandlimsc> newLimiterPanel() override { return platform::New<mbandlimsc>(); }
    platform::Ref<effepres> limiterPreset(const platform::Ref<mbandlimsc>& panel) override
    {
        return panel->topreset(QString());
    }
    void limiterFromPreset(const platform::Ref<mbandlimsc>& panel, const platform::Ref<effepres>& preset) override
    {
        panel->FromPreset(preset);
    }
    compLayer* shownDocument(std::int64_t editor) override
    {
        if (editor < 0 || editor >= std::int64_t(playbackOptions::complview.size()))
            return nullptr;
        const platform::Ref<complayerview>& view = playbackOptions::complview[std::size_t(editor)];
        return view ? view->clp : nullptr;
    }
    std::array<platform::Ref<compLayerList>, 3> viewLists(const platform::Ref<complayerview>& view) override
    {
        return {view->foldlist, view->partlist, view->filelist};
    }
};

} // namespace

void InstallCompositionPanels()
{
    static Panels panels;
    setCompositionPanels(&panels);
}
