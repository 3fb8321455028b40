// Adding an effect to the chain the transition effects panel shows: the
// chain opens in the effect chain window with the new effect appended, as
// the window's own add command would leave it.
#include "ui/transitions/transeffdisp.h"

#include "ui/effects/effectchainwin.h"

using platform::Ref;

void transEffDisp::addeffect(std::int64_t effectIndex)
{
    const Ref<effChain> shown = CurChain(-1, -1, -1);
    if (!shown)
        return;
    chainEditStarted = true;
    const Ref<EffectChainWin> window = EffectChainWin::instance();
    window->Construct(shown, nullptr);
    // A row the window's list does not have adds nothing.
    if (effectIndex >= 0 && effectIndex < window->available.size())
        window->AddToChain(effectIndex, -1);
    window->Show();
}
