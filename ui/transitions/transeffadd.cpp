// Adding an effect to the chain the transition effects panel shows: the
// chain opens in the effect chain window with the new effect appended, as
// the window's own add command would leave it.
#include "ui/transitions/transeffdisp.h"

#include "ui/effects/effectchainwin.h"
#include "ui/kit/windows/mainwindowview.h"

using platform::Ref;

void transEffDisp::addeffect(std::int64_t effectIndex)
{
    const Ref<effChain> shown = CurChain(-1, -1, -1);
    if (!shown)
        return;
    chainEditStarted = true;
    const Ref<EffectChainWin> window = EffectChainWin::instance();
    window->Construct(shown, nullptr);
    window->transeff = platform::Self(this);
    // A row the window's list does not have adds nothing.
    if (effectIndex >= 0 && effectIndex < window->AvailableRow.size())
        window->AddToChain(effectIndex, -1);
    window->Show();
}

void transEffDisp::EditChainDone(std::int64_t, std::int64_t code)
{
    FillPopups();
    Reload();
    if (code == 11)
        Globals::mainView().UpdUI(false);
}
