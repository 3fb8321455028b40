#include "ui/transitions/transeffdisp.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "ui/transitions/xydisp.h"
#include "ui/transitions/xydispinfoandnumbers.h"

void transEffDisp::Construct()
{
    if (!pxydisp) {
        pxydisp = platform::New<xydisp>();
        pxydisp->s_name = QStringLiteral("pxydisp");
        pxydisp->Constructor();
    }
    if (!xydispinfoandnumbersp) {
        xydispinfoandnumbersp = platform::New<xydispinfoandnumbers_sc>();
        xydispinfoandnumbersp->Constructor();
        xydispinfoandnumbersp->main = platform::Self(this);
        xydispinfoandnumbersp->clp = clp;
        xydispinfoandnumbersp->xydispp = pxydisp;
        xydispinfoandnumbersp->Construct();
    }
    makePopups();
    scContainer::Construct();
}

namespace {

platform::Ref<effe> unitAt(const platform::Ref<effChain>& chain, std::int64_t index)
{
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
