// The main window's tap panel: made with the window, below its menu bar
// and first panels, and reached by the key actions of tapping and saving.
#include "ui/main/maw.h"

#include "ui/kit/host/pgui.h"
#include "ui/main/mawra.h"
#include "ui/main/tapcountersc.h"

#include <algorithm>

void maw::BuildTapCounter()
{
    auto panel = platform::New<tapcountersc>();
    panel->s_name = QStringLiteral("BPM Tap Counter");
    panel->Constructor();
    panel->Construct();
    // Below everything the canvas holds so far (the menu bar and the panels
    // made before it).
    std::int64_t top = 0;
    for (const platform::Ref<sc>& control : interf->Controls)
        top = std::max(top, control->topp + control->hei);
    interf->adder(0, panel, 0, top, false, false);
    mawra::tapcounter = panel;
}

bool maw::TapCounterKeyAction(const QString& action)
{
    const platform::Ref<tapcountersc>& panel = mawra::tapcounter;
    if (!panel)
        return false;
    if (action.compare(QLatin1String("BPM tap"), Qt::CaseInsensitive) == 0)
        panel->Dotap(true, bpmtap1);
    else if (action.compare(QLatin1String("BPM save to Left"), Qt::CaseInsensitive) == 0)
        panel->ASave(0);
    else if (action.compare(QLatin1String("BPM save to Right"), Qt::CaseInsensitive) == 0)
        panel->ASave(1);
    else if (action.compare(QLatin1String("BPM save to List"), Qt::CaseInsensitive) == 0)
        panel->ASave(2);
    else
        return false;
    return true;
}
