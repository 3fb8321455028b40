/*
 * Redraws the controls that show a shared value on more than one panel; it sets no value itself,
 * so the caller stores the new one first. LimiterControls refreshes the mixer's button, then uses
 * redrawMaster for the master adjust panel, then draws the multiband panel's button.
 */
#include "ui/mixer/mixertwins.h"

#include "platform/text.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"

using platform::Ref;

namespace mixertwins {

void redrawMaster(const QString& name)
{
    const Ref<sc> panel = mawra::mainadjustp;
    const auto master = std::dynamic_pointer_cast<scContainer>(panel.shared());
    if (!master)
        platform::throwMissingObject();
    // The loop does not stop at a match, so a name used twice refreshes both controls.
    for (const Ref<sc>& control : master->Controls)
        if (control && platform::TextEquals(control->s_name, name))
            control->Refresh(false);
}

} // namespace mixertwins

void LimiterControls()
{
    if (const auto mixer = std::dynamic_pointer_cast<cfmixersc>(mawra::cfmixerp.shared()))
        if (mixer->limiterbutton)
            mixer->limiterbutton->Refresh(false);
    // Tested here because redrawMaster throws when the panel is not registered.
    if (mawra::mainadjustp)
        mixertwins::redrawMaster(QStringLiteral("masterlimiterbutton"));
    // The master multiband panel's "Limit" shows the same switch.
    const platform::Ref<mbandlimobj>& dynamics = effm::pMainmband;
    if (dynamics && dynamics->view && dynamics->view->s_Visibleget() && dynamics->view->limitb)
        dynamics->view->limitb->Draw(nullptr, false, false);
}
