// The effect units' requests to their panels, answered by the unit's own
// panel (effe::Displayp), the main window's chain panels and the mixer.
#include "ui/main/assembly/effectpanelsinstall.h"

#include "base/globals/globalobjects.h"
#include "ui/composition/view/complayerview.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effectpanels.h"
#include "model/effects/efftypes.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/effects/efftypesmenu.h"
#include "ui/effects/effchainedit.h"
#include "ui/effects/effectchainwin.h"
#include "ui/kit/widgets/panels/effectpanelactions.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/effectmeterhorizontalsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <algorithm>

using platform::Ref;

namespace {

class UnitPanels final : public EffectPanels {
public:
    // A type without a panel leaves Displayp null, which the other answers test for. The unit and
    // scid are set before Construct, so they are in place when the panel is constructed.
    void open(effe& unit) override
    {
        unit.Displayp = effm::NewDisplayByType(unit.Type);
        if (!unit.Displayp)
            return;
        unit.Displayp->Effect = platform::Self(&unit);
        unit.Displayp->scid = unit.scid1;
        unit.Displayp->Construct();
    }

    void close(effe& unit) override
    {
        // Comes first, while the panel still has its unit; the references are cleared only
        // afterwards.
        unit.Displayp->prepareDelete();
        unit.Displayp->Effect = nullptr;
        unit.Displayp->transef = nullptr;
        unit.Displayp = nullptr;
    }

    // A visible panel stays bound to the unit. Only a hidden one is let go, with the link cut on
    // both sides.
    void dropHidden(effe& unit) override
    {
        if (unit.Displayp && !unit.Displayp->s_Visibleget()) {
            unit.Displayp->Effect = nullptr;
            unit.Displayp = nullptr;
        }
    }

    // Cuts only the panel's side: the unit keeps its Displayp, so the panel can still be reached
    // from the unit afterwards.
    void unbind(effe& unit) override
    {
        if (unit.Displayp)
            unit.Displayp->Effect = nullptr;
    }

    void redraw(effe& unit) override
    {
        if (unit.Displayp)
            unit.Displayp->RedrawControls();
    }

    void drawAll(effe& unit) override
    {
        if (unit.Displayp)
            unit.Displayp->DrawAllControls2();
    }

    void setDryWet(effe& unit, double value) override
    {
        // A panel without a dry/wet knob takes the value as the knob would.
        if (unit.Displayp->dw)
            unit.Displayp->dw->value(value);
        else
            unit.fParam(0, std::clamp(value, 0.0, 1.0));
    }

    void showLevel(effe& unit, double level) override
    {
        const Ref<effedisp>& panel = unit.Displayp;
        if (panel->meter)
            panel->meter->Value(level);
        // The timer runs whether or not the panel has a meter, so panels without one are still
        // driven by each level report.
        panel->timer();
    }

    // Shows a changed value in one place only. The first visible chain panel showing this very
    // chain gets the unit's own text; failing that, the shared readout gets the percent text,
    // provided the mixer or the main adjust panel is visible. With neither, nothing is shown.
    void showValue(const effe& unit, const Ref<effChain>& chain, std::int64_t index, const QString& percent) override
    {
        // The main window is part of the loop's condition, so without one the three panels are
        // skipped and the mixer test still runs.
        for (std::int64_t j = 0; j < 3 && Globals::mainWindow; ++j) {
            const Ref<effChainpDisplayClass> panel = Globals::mainWindow->effChainp(j);
            if (panel && chain && panel->s_Visibleget() && panel->Chain() == chain) {
                panel->SetValueField(unit.fParamStringB(index));
                return;
            }
        }
        const bool mixerShown = (mawra::cfmixerp && mawra::cfmixerp->s_Visibleget()) ||
                                (mawra::mainadjustp && mawra::mainadjustp->s_Visibleget());
        if (mixerShown)
            mawra::ViewValue(effm::paramName(unit.GetName(), index), percent);
    }
    Ref<effChain> editorChain(std::int64_t editor) override
    {
        return platform::At(playbackOptions::complview, editor)->eff->CurChain(0, -1, -1);
    }
};

// What the panels' menus open: the chain window and the name window.
class PanelActions final : public EffectPanelActions {
public:
    void addEffects(DMenu& menu, const QString& prefix) override { effm::addEffects(menu, prefix); }
    void editChain(const Ref<effChain>& chain) override { effm::ChainEdit(chain); }
    // The new effect goes in front of the panel's; the transition effects
    // editor the panel belongs to, if any, hears of the edit.
    void insertBefore(const Ref<effe>& unit, std::int64_t row, const Ref<platform::Object>& editor) override
    {
        // A unit that belongs to no chain has no place to insert at, so no window is opened.
        const Ref<effChain> chain = unit->Container.Get();
        if (!chain)
            return;
        const Ref<EffectChainWin> window = EffectChainWin::instance();
        window->Construct(chain, chain->chainB.Get());
        // Set to null when the editor is of another kind, so an editor from an earlier use of the
        // window does not hear of this edit.
        window->transeff = platform::IsA<transEffDisp>(editor) ? platform::Cast<transEffDisp>(editor) : nullptr;
        window->transeff_flag = 1;
        // The unit's current position is the insertion point: if the unit stands at position 2,
        // the new effect is added at 2.
        window->AddToChain(row, chain->Position(unit));
        window->Done();
    }
    void rename(const Ref<effe>& unit) override { effm::NameEdit(unit); }
};

} // namespace

void InstallEffectPanels()
{
    // Both objects are static because their addresses are handed out and used for as long as
    // effects and menus exist.
    static UnitPanels panels;
    setEffectPanels(&panels);
    static PanelActions actions;
    setEffectPanelActions(&actions);
}
