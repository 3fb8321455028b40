/*
 * Lets the user read and alter the envelope currently chosen in an effects panel. adders builds
 * the three controls, whose events then arrive at interfacEvents, where the control's identity and
 * the code select the action. Effect and envelope are looked up anew through the weak panel link
 * for each request, so nothing has to be refreshed here when the selection changes. An edit alters
 * the envelope first and redraws the point editor afterwards; the effect's updatePoints waits for
 * the end of a drag.
 */
#include "ui/transitions/pointeditor/xydispinfoandnumbers.h"

#include "model/effects/effe.h"
#include "model/effects/effeparamdefinition.h"
#include "model/transitions/pointarr.h"
#include "ui/effects/panels/draglrsc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/pointeditor/xydisp.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The strip's drag control shifts the envelope at every step; its release
// reports the drag's total (code 33) as well, so that the shifted points
// reach the engine once the drag ends.
class xydispStripDragger : public dragLRsc {
public:
    void MouseUp(std::int64_t x, std::int64_t y) override
    {
        const bool moved = lastx != startx;
        dragLRsc::MouseUp(x, y);
        // A press released where it began sends nothing. Otherwise the total is the share of the
        // width times precision: 60 pixels of 120 at 0.25 give 0.125, and a control without width
        // gives 0.
        if (!mouseupmode && moved)
            interfaceEvents(s_name, Variant(wid > 0 ? double(lastx - startx) / double(wid) * precision : 0.0), 33);
    }
};

} // namespace

void xydispinfoandnumbers_sc::Construct()
{
    wid = 1024;
    hei = 50;
    scContainer::Construct();
}

bool xydispinfoandnumbers_sc::adders()
{
    std::int64_t x = 4;
    pointvalueinfodisp = New<labelscRA>();
    pointvalueinfodisp->wid = 150;
    pointvalueinfodisp->hei = 20;
    pointvalueinfodisp->addBK = true;
    pointvalueinfodisp->IconColorb = true;
    pointvalueinfodisp->s_name = QStringLiteral("pointvalueinfo");
    AdderLT(pointvalueinfodisp, x, 2, 4);

    processpointspop = New<PopupscRA>();
    processpointspop->Constructor();
    processpointspop->s_name = QStringLiteral("processpoints pop");
    processpointspop->wid = 180;
    processpointspop->hei = 20;
    processpointspop->directlistn_newer(true);
    processpointspop->labeli = QStringLiteral("Process");
    // The pop-up's value is stored unchanged as processpointsmode, so the order of the rows
    // matters; mode 0 is the one that leaves the points unprocessed.
    for (const char* row : {"No", "Instant", "Right Side to Left Side"})
        processpointspop->AddRow(QString::fromLatin1(row), false);
    AdderLT(processpointspop, x, 2, 4);

    valuedraglrp = New<xydispStripDragger>();
    valuedraglrp->wid = 120;
    valuedraglrp->precision = 0.25;
    valuedraglrp->s_name = QStringLiteral("valuedrag lr");
    AdderLT(valuedraglrp, x, 2, 4);
    return false;
}

Variant xydispinfoandnumbers_sc::interfacEvents(const QString&, const Variant& value, std::int64_t code,
                                                std::int64_t, const Ref<sc>& control, bool, bool)
{
    // A null control would compare equal to a member that adders has not built yet.
    if (!control)
        return Variant();
    if (control == Ref<sc>(pointvalueinfodisp) && code == 1)
        return Variant(get_pointvalueinfo());
    if (control == Ref<sc>(processpointspop)) {
        const Ref<PointArr> envelope = Curpointarr();
        if (code == 0)
            return Variant(envelope ? envelope->processpointsmode : std::int64_t(0));
        if (code == 3) {
            if (!envelope)
                return Variant(std::int64_t(0));
            envelope->processpointsmode = value.IntegerValue();
            // The editor's content check does not compare the processing mode itself, so this flag
            // is what makes the new mode count as a change.
            envelope->modified = true;
            if (const Ref<xydisp> editor = xydispp.Get())
                editor->Draw(nullptr, false, false);
        }
        return Variant();
    }
    if (control == Ref<sc>(valuedraglrp)) {
        if (code == 3)
            valuedrag(value.DoubleValue());
        // The total sent with this code is not applied, because the steps with code 3 have already
        // moved the points and would otherwise count twice.
        if (code == 33)
            if (const Ref<effe> e = Cureff())
                e->updatePoints();
    }
    return Variant();
}

Ref<effe> xydispinfoandnumbers_sc::Cureff()
{
    const Ref<transEffDisp> panel = main.Get();
    return panel ? panel->CurEff() : nullptr;
}

Ref<PointArr> xydispinfoandnumbers_sc::Curpointarr()
{
    const Ref<transEffDisp> panel = main.Get();
    return panel ? panel->Curp(0) : nullptr;
}

// Before any point was edited, level 0 is formatted; without an effect or its parameter
// definitions the text is empty.
QString xydispinfoandnumbers_sc::get_pointvalueinfo()
{
    const Ref<xydisp> editor = xydispp.Get();
    const double level = editor && editor->lastpoint_edited ? editor->lastpoint_edited->y() : 0;
    const Ref<effe> e = Cureff();
    if (!e || !e->effeparamdefinitionp)
        return QString();
    return e->effeparamdefinitionp->param_to_str(e->listn, level);
}

// Runs at each drag step and changes only the envelope and the picture.
void xydispinfoandnumbers_sc::valuedrag(double amount)
{
    const Ref<PointArr> envelope = Curpointarr();
    if (!envelope)
        return;
    envelope->shift_leftright(amount);
    if (const Ref<xydisp> editor = xydispp.Get())
        editor->Draw(nullptr, false, false);
}

void xydispinfoandnumbers_sc::draw_upon_changepoints()
{
    // The pop-up is null until adders has run.
    if (processpointspop)
        processpointspop->Draw(nullptr, false, false);
}
