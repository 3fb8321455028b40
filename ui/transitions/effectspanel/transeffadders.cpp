// The transition effects panel's controls, made and placed once while the
// panel is built: the three pop-ups from x 20 with gaps of 14, the point
// editor under them across the panel, the buttons "Reset", "C", "P", "..."
// with gaps of 5, then the length label and "Edit" (transition mode), the
// on/off button at x 951, and by mode "Once" and the point value controls
// (layer mode) or the preview button ">" (transition mode). The point
// information strip is built and linked but not placed.
#include "ui/transitions/effectspanel/transeffdisp.h"

#include "ui/effects/panels/draglrsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/pointeditor/xydispinfoandnumbers.h"

using platform::New;
using platform::Ref;

namespace {

Ref<PopupscRA> transEffPopup(const QString& name, std::int64_t width)
{
    auto made = New<PopupscRA>();
    made->Constructor();
    made->wid = width;
    made->hei = 18;
    made->s_name = name;
    return made;
}

Ref<fourmodebuttonRA> transEffButton(const QString& caption, const QString& name, std::int64_t width)
{
    auto made = New<fourmodebuttonRA>();
    made->label = caption;
    made->wid = width;
    made->hei = 23;
    made->s_name = name;
    return made;
}

} // namespace

void transEffDisp::Construct()
{
    if (added1 == 1)
        return;
    scContainer::Construct();
}

bool transEffDisp::adders()
{
    std::int64_t x = 20;
    prepopup = transEffPopup(QStringLiteral("prepopup"), 94);
    const QStringList targets = clMode == 1 ? QStringList{QStringLiteral("Main"), QStringLiteral("Part"),
                                                          QStringLiteral("Track"), QStringLiteral("File")}
                                            : QStringList{QStringLiteral("Current"), QStringLiteral("Next")};
    for (const QString& row : targets)
        prepopup->AddRow(row, true);
    prepopup->count2click = clMode == 1 ? 0 : 2;
    adder(0, prepopup, x, 4, false);
    x += prepopup->wid + 14;
    popup = transEffPopup(QStringLiteral("popup"), 150);
    adder(0, popup, x, 4, false);
    x += popup->wid + 14;
    subpopup = transEffPopup(QStringLiteral("subpopup"), 150);
    adder(0, subpopup, x, 4, false);
    x += subpopup->wid + 14;

    pxydisp = New<xydisp>();
    pxydisp->Constructor();
    pxydisp->wid = wid;
    pxydisp->hei = 74;
    pxydisp->s_name = QStringLiteral("xy");
    pxydisp->clmode = clMode;
    pxydisp->clp = clp;
    pxydisp->main = platform::Self(this);
    pxydisp->hasPosition = clp != nullptr;
    // It asks the panel for its rows also where a host places it elsewhere.
    pxydisp->parentInv = platform::Self(static_cast<scContainer*>(this));
    adder(0, pxydisp, 0, 28, false);

    xydispinfoandnumbersp = New<xydispinfoandnumbers_sc>();
    xydispinfoandnumbersp->Constructor();
    xydispinfoandnumbersp->main = platform::Self(this);
    xydispinfoandnumbersp->clp = clp;
    xydispinfoandnumbersp->xydispp = pxydisp;
    xydispinfoandnumbersp->Construct();

    const struct {
        const char* caption;
        const char* name;
        std::int64_t width;
    } buttons[] = {{"Reset", "reset", 56}, {"C", "C", 41}, {"P", "P", 41}, {"...", "menu", 56}};
    for (std::size_t i = 0; i < 4; ++i) {
        button[i] = transEffButton(QString::fromLatin1(buttons[i].caption), QString::fromLatin1(buttons[i].name),
                                   buttons[i].width);
        adder(0, button[i], x, 2, false);
        x += buttons[i].width + 5;
    }

    onbn = transEffButton(QStringLiteral("On"), QStringLiteral("onoff"), 66);
    onbn->labelChanges = true;
    adder(0, onbn, 951, 2, false);

    if (clp == nullptr) {
        lenlabel = New<labelscRA>();
        lenlabel->s_name = QStringLiteral("lenlabel");
        lenlabel->wid = 84;
        lenlabel->hei = 23;
        lenlabel->DefaultColor = true;
        lenlabel->addBK = true;
        lenlabel->TextAlign = 1;
        lenlabel->UseSystemFont = true;
        lenlabel->TextSize = 10;
        adder(0, lenlabel, x, 2, false);
        x += 84 + 5;
        setbn = transEffButton(QStringLiteral("Edit"), QStringLiteral("set"), 94);
        adder(0, setbn, x, 2, false);
    } else {
        oncep = New<fourmodebuttonRA>(QStringLiteral("Once"), QString(), false, 0);
        adder(0, oncep, 20, 90, false);
    }
    if (clMode == 0) {
        playb = New<fourmodebuttonRA>(QStringLiteral(">"), QString(), false, 0);
        adder(0, playb, wid - 60, hei - 40, false);
    } else {
        pointvalueinfodisp = New<labelscRA>();
        pointvalueinfodisp->TextSize = 11;
        pointvalueinfodisp->wid = 150;
        pointvalueinfodisp->hei = 20;
        pointvalueinfodisp->addBK = true;
        pointvalueinfodisp->DefaultColor = true;
        pointvalueinfodisp->s_name = QStringLiteral("pointvalueinfo");
        adder(0, pointvalueinfodisp, 745, 6, false);
        valuedraglrp = New<dragLRsc>();
        valuedraglrp->wid = 120;
        valuedraglrp->precision = 0.25;
        valuedraglrp->s_name = QStringLiteral("valuedrag lr");
        adder(0, valuedraglrp, 760, 6, false);
    }
    return false;
}
