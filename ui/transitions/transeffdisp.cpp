/*
 * Builds the panel's point display and information strip and finds the envelope being edited. The
 * lookup goes from the chain and the selected index to a unit, then to the envelope set of the
 * edited side, then to the selected parameter. Each step gives none when its part is missing.
 * After an edit, Updated passes the points on and redraws the display and the transition view.
 */
#include "ui/transitions/transeffdisp.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "ui/transitions/transviewsc.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/pointeditor/xydispinfoandnumbers.h"

void transEffDisp::Construct()
{
    if (!pxydisp) {
        pxydisp = platform::New<xydisp>();
        pxydisp->Constructor();
        pxydisp->s_name = QStringLiteral("xy");
        pxydisp->wid = wid;
        pxydisp->hei = 74;
        pxydisp->clmode = clp != nullptr ? 1 : 0;
        pxydisp->clp = clp;
        pxydisp->main = platform::Self(this);
        pxydisp->hasPosition = clp != nullptr;
        // It asks the panel for its selection through interface events.
        pxydisp->parentInv = platform::Self(static_cast<scContainer*>(this));
        pxydisp->Open();
    }
    if (!xydispinfoandnumbersp) {
        xydispinfoandnumbersp = platform::New<xydispinfoandnumbers_sc>();
        xydispinfoandnumbersp->Constructor();
        xydispinfoandnumbersp->main = platform::Self(this);
        xydispinfoandnumbersp->clp = clp;
        // The strip refers to the point display, so the display has to be made first.
        xydispinfoandnumbersp->xydispp = pxydisp;
        xydispinfoandnumbersp->Construct();
    }
    makePopups();
    scContainer::Construct();
}

namespace {

platform::Ref<effe> unitAt(const platform::Ref<effChain>& chain, std::int64_t index)
{
    // With three units the indexes 0 to 2 are valid, so CurEffP1 gives none when the last unit is
    // selected.
    if (!chain || index < 0 || index >= chain->Count())
        return nullptr;
    return chain->Eff[std::size_t(index)];
}

} // namespace

platform::Ref<effe> transEffDisp::CurEff() const { return unitAt(chain, cureffindex); }

platform::Ref<effe> transEffDisp::CurEffP1() const { return unitAt(chain, cureffindex + 1); }

void transEffDisp::isEditor(bool show)
{
    editorform = show;
    if (pxydisp)
        pxydisp->s_visible(false, show);
}

platform::Ref<pointarrc> transEffDisp::Curp_() const
{
    const platform::Ref<effe> unit = CurEff();
    return unit ? unit->Pointsp(af()) : nullptr;
}

std::int64_t transEffDisp::selectedParam() const
{
    const platform::Ref<effe> unit = CurEff();
    return unit ? unit->selparam() : 0;
}

platform::Ref<PointArr> transEffDisp::Curp(std::int64_t create)
{
    const platform::Ref<effe> unit = CurEff();
    if (!unit)
        return nullptr;
    // Any side other than 1 uses the first set.
    const std::size_t side = af() == 1 ? 1 : 0;
    if (!unit->pPoints[side]) {
        if (create != 1)
            return nullptr;
        unit->pPoints[side] = platform::New<pointarrc>();
    }
    const std::int64_t param = selectedParam();
    // A set created just above stays with the unit even when the parameter is out of range and
    // none is returned.
    if (param < 0 || param >= pointarrc::places)
        return nullptr;
    return unit->pPoints[side]->params[std::size_t(param)];
}

void transEffDisp::Updated()
{
    // Comes before the redraws, so that they follow the updated points.
    if (const platform::Ref<effe> unit = CurEff())
        unit->updatePoints();
    if (pxydisp)
        pxydisp->Draw(nullptr, false, false);
    if (const platform::Ref<transViewsc> view = main.Get())
        view->Draw(nullptr, false, false);
}

void transEffDisp::Fxareamodeswitch()
{
    const platform::Ref<transViewsc> view = main.Get();
    if (!view)
        return;
    // Any value other than 1 switches to 1.
    view->FXMode[3] = view->FXMode[3] == 1 ? 0 : 1;
    Draw(nullptr, false, false);
}
