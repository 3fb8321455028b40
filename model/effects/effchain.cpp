/*
 * Keeps an ordered list of effects and mirrors it into the engine chains held in han. Changes are
 * made to Eff first; Update then has the effects prepare their engine effects, locks one engine
 * chain at a time and refills it in list order. UpdateEffects destroys the effects that left only
 * after that refill. A freed handle becomes null, and the methods that send to the engine skip a
 * null handle or stop there. bypass and Move also act on the partner chain in chainB.
 */
#include "model/effects/effchain.h"

#include "model/effects/effe.h"
#include "platform/checked.h"
#include "platform/scopeexit.h"
#include "platform/softlib.h"
#include "model/effects/effectpanels.h"
#include "vorta.h"

#include <algorithm>

using platform::At;
using platform::New;
using platform::Ref;

// mcc must be set before Creat runs, since lastIndex reads it to decide how many engine chains to
// make.
effChain::effChain(std::int64_t count) : mcc(count) { Creat(-1); }

effChain::~effChain()
{
    // releash binds its engine export by name and can throw; an exception that left the destructor
    // would end the program.
    try {
        releash(-1);
    } catch (const platform::FunctionNotFoundException&) {
        // Without the engine there is nothing left to free.
    }
}

// han has two places, so a larger mcc is cut to index 1.
std::int64_t effChain::lastIndex() const { return std::min<std::int64_t>(mcc, 1); }

void effChain::Creat(std::int64_t index)
{
    for (std::int64_t i = 0; i <= lastIndex(); ++i) {
        // The old handle is overwritten without being freed, so the place must be null before the
        // call; reconstruct sees to that with releash and a null test.
        if (index == -1 || index == i)
            han[std::size_t(i)] = VORTA(effChain_new)();
    }
}

void effChain::releash(std::int64_t index)
{
    for (std::int64_t i = 0; i <= lastIndex(); ++i) {
        // A reference, so that the null below lands in han itself and a second call, such as the
        // destructor's after releas, does not free the chain twice.
        VortaEffChain*& handle = han[std::size_t(i)];
        if ((index == -1 || index == i) && handle != nullptr) {
            VORTA(effChain_del)(handle);
            handle = nullptr;
        }
    }
}

void effChain::bypass(std::int64_t from, std::int64_t value)
{
    // Stored before anything is sent, because reconstruct later sends this value to the engine
    // chains it makes.
    bypassv = value;
    for (std::int64_t i = 0; i <= lastIndex(); ++i) {
        if (han[std::size_t(i)] == nullptr)
            return;
        VORTA(effChain_setInt)(han[std::size_t(i)], 0, int(value));
    }
    if (from == 0) {
        // Passing 1 keeps the partner from forwarding the call again, which would go round without
        // end if its chainB points back here.
        if (const Ref<effChain> partner = chainB.Get())
            partner->bypass(1, value);
    }
}

void effChain::setNoInput(bool flag)
{
    for (std::int64_t i = 0; i <= lastIndex() && han[std::size_t(i)] != nullptr; ++i)
        VORTA(effChain_setInt)(han[std::size_t(i)], 1, flag ? 1 : 0);
}

void effChain::reset(std::int64_t mode)
{
    for (std::int64_t i = 0; i <= lastIndex() && han[std::size_t(i)] != nullptr; ++i)
        VORTA(effChain_reset)(han[std::size_t(i)], int(mode));
}

void effChain::releas(std::int64_t index)
{
    for (const Ref<effe>& effect : Eff) {
        effectPanels().dropHidden(*effect);
        effect->Container = nullptr;
        effect->releasehandle(index);
    }
    releash(index);
}

void effChain::Update(std::int64_t index)
{
    const auto pushes = [&](std::int64_t i) {
        return han[std::size_t(i)] != nullptr && (index == -1 || index == i);
    };
    // With no handle to fill, the method returns before it binds any export, so a chain without
    // engine chains does not need them.
    bool any = false;
    for (std::int64_t i = 0; i <= lastIndex(); ++i)
        any = any || pushes(i);
    if (!any)
        return;
    // All three exports are bound before the engine chain is locked, so that
    // a missing one fails while it is not.
    const auto start = VORTA(UpdateEffectChainStart);
    const auto put = VORTA(UpdateEffectChainIndex);
    const auto stop = VORTA(UpdateEffectChainStop);
    for (std::int64_t i = 0; i <= lastIndex(); ++i) {
        if (!pushes(i))
            continue;
        // Every effect gets its engine effect for this chain before the lock.
        for (const Ref<effe>& effect : Eff)
            effect->Reconstruct(1, index);
        VortaEffChain* const handle = han[std::size_t(i)];
        start(handle);
        // Set up only once start has returned, so stop runs for a chain that was locked, whether
        // this pass ends normally, by the continue below or by an exception from put.
        platform::ScopeExit unlock([&] { stop(handle); });
        if (Eff.empty()) {
            put(handle, -1, nullptr);
            continue;
        }
        for (std::size_t k = 0; k < Eff.size(); ++k)
            put(handle, int(k), Eff[k]->xh[std::size_t(i)]);
    }
}

void effChain::UpdateEffects(std::vector<Ref<effe>> effects)
{
    // All old effects lose their Container first, and those that stay get it back in the loop
    // below.
    const std::vector<Ref<effe>> old = std::move(Eff);
    for (const Ref<effe>& effect : old)
        effect->Container = nullptr;
    Eff.clear();
    const Ref<effChain> self = platform::Self(this);
    for (const Ref<effe>& effect : effects) {
        effect->Container = self;
        effect->mcc = mcc;
        Eff.push_back(effect);
        effect->Construct(myindex);
    }
    // The engine chains drop the effects that left before those free their
    // engine effects.
    Update(-1);
    // Effects that are also in the new list are spared. Going from A, B, C to B destroys C and
    // then A.
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        if (std::find(effects.begin(), effects.end(), *it) == effects.end())
            (*it)->Destruct();
    }
}

void effChain::Clear()
{
    Eff.clear();
    Name.clear();
    Update(-1);
}

std::int64_t effChain::Position(const Ref<effe>& effect) const
{
    const auto found = std::find(Eff.begin(), Eff.end(), effect);
    return found == Eff.end() ? -1 : std::int64_t(found - Eff.begin());
}

void effChain::Move(const Ref<effe>& effect, std::int64_t offset)
{
    const std::int64_t p = Position(effect);
    if (p == -1)
        return;
    const Ref<effChain> partner = chainB.Get();
    // Both lists are checked before either changes, so that a move that
    // cannot be made loses no effect.
    if (offset != -2)
        At(Eff, p + offset);
    // The partner's effect is found by position, not by object, so both lists must be in the same
    // order for the move to hit its counterpart.
    if (partner) {
        At(partner->Eff, p);
        if (offset != -2)
            At(partner->Eff, p + offset);
    }
    Eff.erase(Eff.begin() + p);
    Ref<effe> mirrored;
    if (partner) {
        mirrored = partner->Eff[std::size_t(p)];
        partner->Eff.erase(partner->Eff.begin() + p);
    }
    if (offset != -2) {
        // The target position is that in the finished list: moving A by 2 in A, B, C leaves B, C
        // after the erase, and inserting at 2 gives B, C, A.
        Eff.insert(Eff.begin() + (p + offset), effect);
        if (partner)
            partner->Eff.insert(partner->Eff.begin() + (p + offset), mirrored);
    }
    Update(-1);
    if (partner)
        partner->Update(-1);
}

void effChain::reconstruct(std::int64_t mode, std::int64_t index)
{
    // With mcc 0 the pass for index 1 still reaches the effects, but Creat and Update find no
    // engine chain of that index to work on.
    for (std::int64_t i = 0; i < 2; ++i) {
        if (index != -1 && index != i)
            continue;
        for (const Ref<effe>& effect : Eff)
            effect->Reconstruct(mode, i);
        if (mode == 0 && han[std::size_t(i)] != nullptr)
            releash(i);
        if (han[std::size_t(i)] == nullptr)
            Creat(i);
        bypass(i, bypassv);
        Update(i);
    }
}

Ref<effChain> effChain::Duplicate() const
{
    Ref<effChain> copy = New<effChain>(mcc);
    copy->Name = Name;
    copy->bypassv = bypassv;
    for (const Ref<effe>& effect : Eff)
        copy->Eff.push_back(effect->Duplicate());
    copy->Update(-1);
    return copy;
}

std::int64_t effChain::modified() const
{
    for (const Ref<effe>& effect : Eff) {
        if (effect->modified == 1)
            return 1;
    }
    return modifiedv;
}

void effChain::modified(std::int64_t value)
{
    // The effects' marks are written too; otherwise a single marked effect would keep modified()
    // at 1 after a call with 0.
    for (const Ref<effe>& effect : Eff)
        effect->modified = value;
    modifiedv = value;
}

// The snapshot holds references, so effects taken out of Eff stay alive until the next snapshot.
// The test compares entry by entry, so a changed order counts as a difference too.
void effChain::viewupdate_previouseff_load() { viewupdate_previouseff = Eff; }

bool effChain::viewupdate_previouseff_test() const { return viewupdate_previouseff != Eff; }
