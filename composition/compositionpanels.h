// What a composition needs of the panels that show its vocoder and its
// analyzer: a new, empty panel of each as a document's extras are made, and
// the main system's vocoder panel, built, as the start-up makes it. The
// interface puts its answer here at the program's start; until then there
// are no panels and each request gives nothing.
#pragma once

#include "platform/ref.h"

class companalyzerview;
class compVocview;

class CompositionPanels {
public:
    virtual ~CompositionPanels() = default;

    virtual platform::Ref<compVocview> newVocoderPanel() { return nullptr; }
    virtual platform::Ref<companalyzerview> newAnalyzerPanel() { return nullptr; }
    // Puts a new vocoder panel in place, then builds it there.
    virtual void buildVocoderPanel(platform::Ref<compVocview>&) {}
};

namespace compositionpanels {

inline CompositionPanels none;
// Constant-initialized, so an installation made while other files are
// initialized stays.
constinit inline CompositionPanels* installed = nullptr;

} // namespace compositionpanels

// The panels installed, or a CompositionPanels that has none.
inline CompositionPanels& compositionPanels()
{
    return compositionpanels::installed ? *compositionpanels::installed : compositionpanels::none;
}

// Installs the panels (nothing: none again) and gives the ones installed
// before.
inline CompositionPanels* setCompositionPanels(CompositionPanels* panels)
{
    CompositionPanels* const before = compositionpanels::installed;
    compositionpanels::installed = panels;
    return before;
}
