// The mixer's information display: the name and value of the control the
// user moves last.
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

namespace mawra {

void ViewValue(const QString& label, const QString& value)
{
    if (Globals::Prefs && Globals::Prefs->Int(QStringLiteral("Mixer display info"), 0) == 1)
        return;
    if (prefmo::decktimeshide[4] == 1)
        return;
    ViewValueLabel = label;
    ViewValueText = value;
    ViewValueTicks = platform::Ticks();
    const platform::Ref<cfmixersc> mixer(std::dynamic_pointer_cast<cfmixersc>(cfmixerp.shared()));
    if (!mixer)
        return;
    if (mixer->valuefield)
        mixer->valuefield->Text(value);
    if (mixer->controlnamefield)
        mixer->controlnamefield->Text(label);
}

} // namespace mawra
