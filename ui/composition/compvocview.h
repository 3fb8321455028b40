// The vocoder panel: an on/off button, the mode pop-up ("MBEnvelope",
// "Multiply"), the page pop-up of the current mode and copy and paste
// buttons along the top, and below them the grid of the current page of the
// vocoder shown. A composition's panel shows the vocoder of its current
// part; the sound card's panel (vocvarp set) always shows that vocoder.
// Every change goes into the vocoder at once and the vocoder then sends its
// whole current mode to its engine vocoders.
#pragma once

#include "ui/composition/uiparamview.h"

#include <cstdint>

class compLayer;
class compLayerPart;
class compvoc;
class fourmodebuttonRA;
class PopupscRA;

class compVocview : public UIParamView {
public:
    // ---- Handlers ------------------------------------------------------------
    void Construct() override;
    bool adders() override;
    platform::Variant controlEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                    std::int64_t subindex, const platform::Ref<sc>& control, bool isQuery,
                                    bool isPress) override;
    // Refills the page pop-up with the pages of the shown mode.
    void loadEvent() override;
    // The shown vocoder sends its settings to the engine.
    void paramsUpdated() override;

    // ---- Operations ----------------------------------------------------------
    // -1 an ordinary reload; 1 while the main window lays out (the load
    // then asks for no layout).
    void LoadParams(std::int64_t how);
    // The vocoder shown: vocvarp, else the current part's; nothing without.
    platform::Ref<compvoc> Compvocp() const;
    // Resets the panel after a change of the composition: hidden, without
    // grid, until it is shown and loaded again.
    void LoadPart();
    platform::Ref<compLayerPart> Curp() const;

    // ---- Properties ----------------------------------------------------------
    platform::Ref<PopupscRA> modepop;
    platform::Ref<fourmodebuttonRA> enableb;
    // The composition whose current part's vocoder is shown; none for the
    // sound card's panel.
    compLayer* clp = nullptr;
    platform::Ref<PopupscRA> modesubpop;
    platform::Ref<fourmodebuttonRA> copyb;
    platform::Ref<fourmodebuttonRA> pasteb;
    // A fixed vocoder to show, held weakly: the panel refers to the vocoder
    // without owning it.
    platform::WeakRef<compvoc> vocvarp;
    // The loads asked for, the hidden ones included.
    std::int64_t paramLoads = 0;
};
