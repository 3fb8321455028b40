// The transition navigator's left and right buttons: they step the
// transition editor along the main playlist while the program mixes
// automatically or semi-automatically; in manual mixing only the help
// message shows.
#include "ui/main/maw.h"

#include "app/dialogs/messageboxes.h"
#include "model/transitions/mixsettings.h"
#include "platform/exceptions.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"
#include "ui/transitions/transviewsc.h"

namespace {

void stepEditor(std::int64_t step)
{
    Globals::MessB(2);
    if (!Globals::mmoAS())
        return;
    if (!mawra::fadeview)
        throw platform::MissingObjectException("transition editor view");
    mawra::fadeview->Navi(step, -1);
    if (mawra::sublist)
        mawra::sublist->Draw(-1);
}

} // namespace

void maw::TransitionNavigator_eLeft(const platform::Ref<TransitionNavigatorSC>&) { stepEditor(-1); }

void maw::TransitionNavigator_eRight(const platform::Ref<TransitionNavigatorSC>&) { stepEditor(1); }
