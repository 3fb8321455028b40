// The transition navigator's arrows and export, and the transition view's
// zoom buttons. The arrows step the transition view and the main playlist's
// mark through the transitions of the main playlist while the program mixes
// automatically or semi-automatically; in manual mixing only the help
// message shows.
#include "ui/main/maw.h"

#include "base/dialogs/messageboxes.h"
#include "model/bridge/amo.h"
#include "model/transitions/mixsettings.h"
#include "platform/exceptions.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// step -1 for the left arrow, +1 for the right one.
void stepTransitions(maw& window, const Ref<TransitionNavigatorSC>& navigator, std::int64_t step)
{
    Globals::MessB(2);
    if (!Globals::mmoAS())
        return;
    if (platform::need(navigator, "transition navigator").RightClick()) {
        // A right click chooses the effects editor's side again when it
        // edits the next fade (left arrow) or the current one (right arrow),
        // so that the editor reloads for the new transition; the lock keeps
        // it from calling back into the window meanwhile.
        transEffDisp& editor = platform::need(window.pTransEff, "transition effects editor");
        const std::int64_t from = step < 0 ? 1 : 0;
        if (editor.af() == from) {
            editor.nlock1 = 1;
            platform::need(editor.prepopup, "effects editor side pop-up").listn(from);
            editor.nlock1 = 0;
        }
    }
    platform::need(mawra::fadeview, "transition view").Navi(step, -1);
    songListsc& list = platform::need(mawra::sublist, "main playlist list");
    list.listnAudioT(list.audioNavi);
}

transViewsc& view() { return platform::need(mawra::fadeview, "transition view"); }

void zoomFaces(basicbuttonsc& button, const QString& icon)
{
    button.PicR(ProGrophics::dpejectbutton);
    button.icon = imageModul::giff(icon);
    button.picmask = imageModul::giffe(QStringLiteral("dejectbuttonmask"));
}

} // namespace

void maw::TransitionNavigator_eLeft(const Ref<TransitionNavigatorSC>& navigator)
{
    stepTransitions(*this, navigator, -1);
}

void maw::TransitionNavigator_eRight(const Ref<TransitionNavigatorSC>& navigator)
{
    stepTransitions(*this, navigator, 1);
}

void maw::TransitionNavigator_eExport(const Ref<TransitionNavigatorSC>&) { amo::StartBounce(0); }

void maw::Transitionoutbutton_openevent(const Ref<basicbuttonsc>& button)
{
    zoomFaces(platform::need(button, "zoom-out button"), QStringLiteral("dzoomouticon"));
}

void maw::Transitioninbutton_openevent(const Ref<basicbuttonsc>& button)
{
    zoomFaces(platform::need(button, "zoom-in button"), QStringLiteral("dzoominicon"));
}

void maw::Transitionoutbutton_action(const Ref<basicbuttonsc>& button)
{
    const bool right = platform::need(button, "zoom-out button").RightClick();
    view().SetZoom(-1.0, right);
}

void maw::Transitioninbutton_action(const Ref<basicbuttonsc>& button)
{
    const bool right = platform::need(button, "zoom-in button").RightClick();
    view().SetZoom(1.0, right);
}
