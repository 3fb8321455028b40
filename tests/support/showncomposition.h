// A composition shown as if editor A's view were visible with it: while
// one is in force, compLayerGetVisible answers that document (nothing for
// none), and every other request goes to the panels installed before.
#pragma once

#include "composition/complayer.h"
#include "composition/compositionpanels.h"

// Puts a chosen document in front of the composition panels for as long as the object lives.
// Construction installs it through setCompositionPanels and keeps the pointer that call returns.
// The two visibility queries are answered from the document, and the remaining overrides pass
// their arguments unchanged through base(). Destruction installs the kept pointer again, so nested
// instances must end in reverse order of creation.
class ShownComposition : public CompositionPanels {
public:
    // Members initialise in declaration order, so document is already set when
    // setCompositionPanels receives this object.
    explicit ShownComposition(platform::Ref<compLayer> shown)
        : document(std::move(shown)), before(setCompositionPanels(this))
    {
    }
    ~ShownComposition() override { setCompositionPanels(before); }
    // A copy's destructor would reinstall the earlier panels while the original is still in use.
    ShownComposition(const ShownComposition&) = delete;
    ShownComposition& operator=(const ShownComposition&) = delete;

    // The pointer is borrowed: document keeps the reference. Only index 0 can give one, so n = 1
    // yields null.
    compLayer* shownDocument(std::int64_t n) override { return n == 0 ? document.get() : nullptr; }
    bool editorShown(std::int64_t n, std::int64_t& top) override
    {
        // Written before the test, so top is 0 even when the answer is false.
        top = 0;
        return n == 0 && document;
    }

    platform::Ref<compVocview> newVocoderPanel() override { return base().newVocoderPanel(); }
    platform::Ref<companalyzerview> newAnalyzerPanel() override { return base().newAnalyzerPanel(); }
    void buildVocoderPanel(platform::Ref<compVocview>& panel, const platform::Ref<compvoc>& shown) override
    {
        base().buildVocoderPanel(panel, shown);
    }
    void buildDocumentPanels(clext& extras) override { base().buildDocumentPanels(extras); }
    void reloadShownPanel(const platform::Ref<companalyzerview>& panel) override { base().reloadShownPanel(panel); }
    void vocoderPanelPartChanged(const platform::Ref<compVocview>& panel) override
    {
        base().vocoderPanelPartChanged(panel);
    }
    platform::Ref<complayerview> newEditorView(compLayer& d) override { return base().newEditorView(d); }
    void newLimiter(compLayer& d, mbandlimobj& stage, void* handle) override { base().newLimiter(d, stage, handle); }
    void limiterTimer(const platform::Ref<mbandlimsc>& panel) override { base().limiterTimer(panel); }
    platform::Ref<effepres> limiterPreset(const platform::Ref<mbandlimsc>& panel) override
    {
        return base().limiterPreset(panel);
    }
    void limiterFromPreset(const platform::Ref<mbandlimsc>& panel, const platform::Ref<effepres>& preset) override
    {
        base().limiterFromPreset(panel, preset);
    }
    bool relocate(const QStringList& paths, compLayer& d) override { return base().relocate(paths, d); }
    void askName(compLayer& d) override { base().askName(d); }

    // Read afresh on each query, so assigning another composition, or null, takes effect at the
    // next one.
    platform::Ref<compLayer> document;

private:
    // With a null before, requests get the base class's own behaviour from fallback.
    CompositionPanels& base() { return before ? *before : fallback; }
    // Not owned, so those panels must outlive this object.
    CompositionPanels* before;
    CompositionPanels fallback;
};
