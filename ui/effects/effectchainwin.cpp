#include "ui/effects/effectchainwin.h"

#include "ui/registry/panelhost.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/efftypes.h"

using platform::Ref;

Ref<EffectChainWin> EffectChainWin::instance()
{
    static Ref<EffectChainWin> window = platform::New<EffectChainWin>();
    return window;
}

void EffectChainWin::Construct(const Ref<effChain>& first, const Ref<effChain>& second)
{
    chain = first;
    chainB = second;
    chainList = first ? first->Eff : std::vector<Ref<effe>>{};
    chainListB = second ? second->Eff : std::vector<Ref<effe>>{};
    effm::efNamesSet();
    available = effm::efnames;
}

void EffectChainWin::Clear(std::int64_t index)
{
    const auto removeAt = [](std::vector<Ref<effe>>& list, std::int64_t i) {
        if (i >= 0 && i < std::int64_t(list.size()))
            list.erase(list.begin() + i);
    };
    if (index != -1) {
        removeAt(chainList, index);
        removeAt(chainListB, index);
        return;
    }
    while (!chainList.empty()) {
        removeAt(chainList, std::int64_t(chainList.size()) - 1);
        removeAt(chainListB, std::int64_t(chainListB.size()) - 1);
    }
    chainListB.clear();
}

void EffectChainWin::AddToChain(std::int64_t row, std::int64_t at)
{
    const std::int64_t type = effm::nameindextotype(row);
    const auto insert = [&](std::vector<Ref<effe>>& list, const Ref<effChain>& owner) {
        const Ref<effe> effect = effm::NewByIndex(type);
        effect->mcc = owner->mcc;
        const std::int64_t place = at < 0 || at > std::int64_t(list.size()) ? std::int64_t(list.size()) : at;
        list.insert(list.begin() + place, effect);
    };
    if (chain)
        insert(chainList, chain);
    if (chainB)
        insert(chainListB, chainB);
}

void EffectChainWin::Done()
{
    if (chain) {
        chain->UpdateEffects(chainList);
        chain->modified(1);
    }
    if (chainB) {
        chainB->UpdateEffects(chainListB);
        chainB->modified(1);
    }
    ++refreshes;
    visible = false;
    // The main window's rows show the chains as they now are.
    panelhost::Host().UpdUI(false, 0, 0);
}
