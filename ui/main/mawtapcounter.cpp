// The main window's tap panel: made with the window, below its menu bar
// and first panels, and reached by the key actions of tapping and saving.
#include "ui/main/maw.h"

#include "ui/kit/host/pgui.h"
#include "ui/registry/mawra.h"
#include "ui/main/tapcountersc.h"

void maw::BuildTapCounter()
{
    auto panel = platform::New<tapcountersc>();
    panel->s_name = QStringLiteral("BPM Tap Counter");
    panel->Constructor();
    panel->Construct();
    interf->adder(0, panel, 0, FreeTop(), false, false);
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
