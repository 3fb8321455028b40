// The panel devices "Mixer", "Drop Dest", "DCD Vocode" and "Multiband
// Dynamics": each places one ready-made panel whole in the device column;
// the multiband limiter adds the effect rows of its shown bands below it.
#include "ui/main/maw.h"

#include "ui/composition/compvocview.h"
#include "composition/newfeatures.h"
#include "model/transitions/playbackoptions.h"
#include "platform/text.h"
#include "ui/effects/mbandlim.h"
#include "ui/main/controls/droptargsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/placement/bandeffectrows.h"

bool maw::UpdUIAddDevPanels(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    const auto is = [&name](const char* device) { return platform::TextEquals(name, QLatin1String(device)); };
    if (is("DCD Vocode")) {
        // The parameters are reloaded on every request, also when the panel
        // then stays where it is.
        newfeatures::cdvocviewp->LoadParams(1);
        UpdUIAddDevM(top, newfeatures::cdvocviewp, nullptr);
    } else if (is("Mixer")) {
        UpdUIAddDevM(top, mawra::cfmixerp, nullptr);
    } else if (is("Drop Dest")) {
        UpdUIAddDevM(top, playbackOptions::droptargview, nullptr);
    } else if (is("Multiband Dynamics")) {
        const platform::Ref<mbandlimobj>& limiter = effm::pMainmband;
        UpdUIAddDevM(top, limiter->view, nullptr);
        UpdUIAddBandEffectRows(*this, *limiter, top);
    }
    return false;
}
