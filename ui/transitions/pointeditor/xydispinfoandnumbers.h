// The point value strip of an effects panel, 1024 x 50: the value of the
// point last edited in the panel's point editor, in the parameter's units
// ("pointvalueinfo"), the processing pop-up of the current envelope ("No",
// "Instant", "Right Side to Left Side") and a left/right drag control that
// shifts all its points ("valuedrag lr"). The panel builds and links it but
// does not place it among its controls; it keeps no state of its own and
// answers from the panel's current effect and envelope.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

class PointArr;
class PopupscRA;
class compLayer;
class dragLRsc;
class effe;
class labelscRA;
class transEffDisp;
class xydisp;

class xydispinfoandnumbers_sc : public scContainer {
public:
    // 1024 x 50, then the container's construction.
    void Construct() override;
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool query,
                                     bool press) override;

    // The panel's current effect and envelope (none without them).
    platform::Ref<effe> Cureff();
    platform::Ref<PointArr> Curpointarr();
    QString get_pointvalueinfo();
    // Shifts the current envelope by amount and redraws the point editor.
    void valuedrag(double amount);
    // Redraws the processing pop-up for the envelope now current.
    void draw_upon_changepoints();

    // The panel's point editor, which the panel owns.
    platform::WeakRef<xydisp> xydispp;
    platform::Ref<labelscRA> pointvalueinfodisp;
    // The panel holding the strip; held weakly, the panel owns the strip.
    platform::WeakRef<transEffDisp> main;
    // The composition of the panel's editor; none for the transition panel.
    compLayer* clp = nullptr;
    platform::Ref<PopupscRA> processpointspop;
    platform::Ref<dragLRsc> valuedraglrp;
};
