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
    // The unit selected in the chain shown, and the one after it; none when
    // the selection lies outside the chain or no chain is shown.
    platform::Ref<effe> CurEff() const;
    platform::Ref<effe> CurEffP1() const;
    std::int64_t cureffindex = 0;
    // Switches between the editor form (the point editor shown) and the
    // plain form.
    void isEditor(bool show);
    bool editorform = false;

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
    // Sets the panel up for the chains it shows; as far as the panel goes
    // yet, a reload.
    void Start() { Reload(); }
    // Asked after a mix-mode change; the panel's chains need nothing then.
    void SetChains() {}
};
