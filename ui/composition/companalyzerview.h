// The analyzer panel of a composition: "Process", "Test Process", the mode
// pop-up ("Silence Markers"), the page pop-up, copy, paste and "Simplify"
// along the top, and below them the grid of the analyzer's current page
// while the analyzer's visible flag is set. Edits go into the analyzer at
// once and reach its engine analyzer when a run starts; "Process" and "Test
// Process" run the analysis inside the press.
#pragma once

#include "ui/composition/uiparamview.h"

#include <cstdint>

class compLayer;
class companalyzer;
class fourmodebuttonRA;
class PopupscRA;

class companalyzerview : public UIParamView {
public:
    // ---- Handlers ------------------------------------------------------------
    void Construct() override;
    bool adders() override;
    platform::Variant controlEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                    std::int64_t subindex, const platform::Ref<sc>& control, bool isQuery,
                                    bool isPress) override;
    void loadEvent() override;
    void paramsUpdated() override;

    // ---- Operations ----------------------------------------------------------
    // Shows the grid of the analyzer's current mode while its visible flag
    // is set, else the fixed controls; simplified mode is applied first.
    void LoadParams();
    void LoadPart() {}

    // ---- Properties ----------------------------------------------------------
    platform::Ref<PopupscRA> modepop;
    platform::Ref<fourmodebuttonRA> processb;
    // The composition the panel belongs to.
    compLayer* clp = nullptr;
    platform::Ref<PopupscRA> modesubpop;
    platform::Ref<fourmodebuttonRA> copyb;
    platform::Ref<fourmodebuttonRA> pasteb;
    // The analyzer shown; the document's extras set it after construction.
    platform::Ref<companalyzer> companalyzerp;
    platform::Ref<fourmodebuttonRA> testb;
    platform::Ref<fourmodebuttonRA> simplifyb;
};
