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
    scContainer::Construct();
}

platform::Ref<effe> transEffDisp::CurEff() const
{
    if (!chain || selectedUnit < 0 || selectedUnit >= chain->Count())
        return nullptr;
    return chain->Eff[std::size_t(selectedUnit)];
}

void transEffDisp::isEditor(bool show)
{
    editorShown = show;
    if (pxydisp)
        pxydisp->s_visible(false, show);
}
