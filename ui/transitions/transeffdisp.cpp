#include "ui/transitions/transeffdisp.h"

#include "model/effects/effchain.h"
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
    scContainer::Construct();
}

platform::Ref<effe> transEffDisp::CurEff() const
{
    if (!chain || CurEffIndex < 0 || CurEffIndex >= std::int64_t(chain->Eff.size()))
        return nullptr;
    return chain->Eff[std::size_t(CurEffIndex)];
}
