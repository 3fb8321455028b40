// The transition effects panel, as far as the program has it yet: the chain
// it currently shows; its background comes from the re-skin pass.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class effChain;
class effe;
class transViewsc;
class xydisp;
class xydispinfoandnumbers_sc;
class compLayer;

class transEffDisp : public scContainer {
public:
    // The chain of the index, deck and part the panel shows (-1 for deck or
    // part: the panel's current one).
    platform::Ref<effChain> CurChain(std::int64_t index, std::int64_t deck, std::int64_t part) const
    {
        (void)index, (void)deck, (void)part;
        return chain;
    }

    platform::Ref<effChain> chain;
    // The effect unit selected in the panel: entry CurEffIndex of the chain
    // shown; nothing without a chain or past its units.
    platform::Ref<effe> CurEff() const;
    std::int64_t CurEffIndex = 0;

    // Builds the panel's point-envelope display (pxydisp) and its point
    // information strip (xydispinfoandnumbersp) once, then the children and
    // placement of every container. The strip is not one of the panel's
    // controls: the main window registers it on its canvas itself.
    void Construct() override;
    // The transition view whose transition the panel edits; it refers to the
    // panel as its effects panel, so held weakly here.
    platform::WeakRef<transViewsc> main;
    platform::Ref<xydisp> pxydisp;
    platform::Ref<xydispinfoandnumbers_sc> xydispinfoandnumbersp;
    // The composition whose effects the panel shows; none for the
    // transition effects panel.
    compLayer* clp = nullptr;

    // ---- Reloading for the decks now shown ---------------------------------
    // Reloads the panel for the current selection without acting on the
    // transition; as far as the panel goes yet, that is a redraw.
    virtual void Reload() { Draw(nullptr, false, false); }
};
