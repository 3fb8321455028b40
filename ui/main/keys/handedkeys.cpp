// The key actions the dispatch hands on to a receiver that carries them out
// itself: every name goes to the composition editor views (each takes the
// names that begin with its own key name), the window-button keys press a
// button of the frontmost window's canvas, and the transition effect keys
// add an effect to the transition being edited. The last two are known by
// their key group and numbers, not by their names.
#include "ui/main/maw.h"

#include "ui/composition/view/complayerview.h"
#include "base/values/keyshortcutcontainer.h"
#include "model/transitions/playbackoptions.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

using platform::Ref;

namespace {

constexpr std::int64_t windowButtonGroup = 25;
constexpr std::int64_t addEffectMark = 100;

} // namespace

void maw::KeyEditorViews(const QString& name, const KeyRef& key)
{
    // A view hidden by its own "Hide Deck" still hears its key, so that the
    // same key can bring its deck back. The views come with the window's
    // assembly; a window built without them has none to offer the name.
    for (const Ref<complayerview>& view : playbackOptions::complview) {
        if (view && (view->s_Visibleget() || view->uihidden[0] == 1))
            view->KeyInput(name);
    }
    if (key->grouping != windowButtonGroup)
        return;
    windowm* front = Globals::fwindowm(0);
    if (!front)
        return;
    if (const Ref<pgui> canvas = front->pg())
        canvas->pressBtn(key->ind[0]);
}

void maw::KeyTransitionEffectAdd(const QString&, const KeyRef& key)
{
    if (key->ind[0] == addEffectMark)
        pTransEff->addeffect(key->ind[1]);
}
