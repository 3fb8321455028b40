// The transition effects panel, as far as the program has it yet: the chain
// it currently shows; its background comes from the re-skin pass.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>
#include <vector>

class PointArr;
class pointarrc;
class PopupscRA;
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

    // ---- Side, effect and parameter choice (transeffedit.cpp) -------------
    // The side pop-up ("Current" 0, "Next" 1), the effect pop-up (the units
    // of the chain shown) and the parameter pop-up (the parameters of the
    // unit chosen). Each asks the panel for its index and hands a new one to
    // it, as a choice with the mouse does; made by Construct.
    platform::Ref<PopupscRA> prepopup;
    platform::Ref<PopupscRA> popup;
    platform::Ref<PopupscRA> subpopup;
    // The side chosen, and the chains of the two sides of the transition
    // edited (set by whoever shows the panel on a transition): choosing a
    // side shows that side's chain, when it has one.
    std::int64_t side = 0;
    // The fade side edited: the side chosen, 0 for a composition's effects.
    std::int64_t af() const { return clp != nullptr ? 0 : side; }
    // While not 0, a side chosen from outside only reloads the panel; the
    // panel makes no call back into the main window.
    std::int64_t nlock1 = 0;
    std::array<platform::Ref<effChain>, 2> sidechains;
    // The pop-ups' rows for the chain and the unit shown.
    void FillPopups();
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool down,
                                     bool up) override;

    // ---- Editing (transeffedit.cpp) ----------------------------------------
    // Shows or hides the point editor (for the transition: the current
    // tab's flag 1), then lays the main window out again.
    void pointEditort();
    // "Clear All Params" empties the envelopes of all automated parameters
    // of the chosen unit; any other shape goes to the chosen parameter's
    // envelope (the empty text and "Clear Param" empty it).
    void Reset(const QString& shape);
    // Removes the chosen unit from the chain shown.
    void Removeeffect();
    // Asks "Remove all effects?" when the chain shown holds units and, on
    // yes, removes them all.
    void Removealleffects();
    // The clipboard of envelopes, shared with the panel's menu: mode 0 the
    // envelopes of every parameter of the chosen unit, 1 the chosen
    // parameter's. Paste puts copies back; nothing copied, nothing pasted.
    void Copy(std::int64_t mode);
    void Paste(std::int64_t mode);
    // Opens the chain shown in the effect chain window with a new effect of
    // that row of the window's available list added, and marks the panel's
    // chain edit as started; nothing while the panel shows no chain
    // (transeffadd.cpp).
    void addeffect(std::int64_t effectIndex);
    // After the effect chain window applied an edit of the panel's chain:
    // the pop-ups are filled again and the panel redrawn; code 11 also lays
    // the main window out.
    void EditChainDone(std::int64_t flag, std::int64_t code);
    bool chainEditStarted = false;
    std::vector<platform::Ref<PointArr>> copiedAll;

    // ---- The edited envelope (transeffdisp.cpp) ----------------------------
    // The selected parameter's envelope in the current effect's set for the
    // side edited; none without an effect, or without that set unless create
    // is 1, which gives the effect an empty set first.
    platform::Ref<PointArr> Curp(std::int64_t create);
    // The current effect's envelope set for the side edited, or none.
    platform::Ref<pointarrc> Curp_() const;
    // The selected parameter's row, 0 without an effect.
    std::int64_t selectedParam() const;
    // After every finished edit of the current envelope: hands the effect's
    // envelopes to playback and redraws the editor and the view.
    virtual void Updated();
    // Switches the view's effect-area mode on or off.
    void Fxareamodeswitch();
    platform::Ref<PointArr> copiedOne;
    // The parameters that carry envelopes.
    static constexpr std::int64_t kAutomatedParams = 20;

private:
    void makePopups();
};
