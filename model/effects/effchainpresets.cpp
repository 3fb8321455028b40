// A whole effect chain to and from a chain preset, and the automation of its
// effects taken as a whole.
#include "model/effects/effchain.h"

#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "model/effects/efftypes.h"
#include "model/effects/pointarrc.h"
#include "platform/scopeexit.h"
#include "platform/text.h"
#include "model/effects/effpresetin.h"
#include "model/transitions/pointarr.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// A chain preset holds at most the first 40 effects of its chain.
constexpr std::int64_t presetEffects = 40;

} // namespace

// Each effect writes its own entry through ToPresetn, which gets the flag unchanged and adds the
// point sets only for 0.
Ref<effepres> effChain::ToPreset(std::int64_t flag) const
{
    Ref<effepres> preset = New<effepres>(effepres::kindChain);
    preset->nname = Name;
    preset->bypass = bypassv;
    // A chain of 45 effects gives entries for effects 0 to 39; the last five are left out.
    for (std::int64_t i = 0; i < std::min(Count(), presetEffects); ++i)
        preset->AddPreset(Eff[std::size_t(i)]->ToPresetn(flag));
    return preset;
}

// Loads the preset by mode: 0, 3 and 4 replace the effects, 1 puts the loaded ones before those
// present, 2 puts them after. Only 0 and 4 take over the name, 3 leaves the partner chain alone,
// and 4 puts back on/off states afterwards. With no preset the loaded part is empty, so mode 0
// hands on an empty list and presetid becomes -1.
void effChain::FromPreset(const Ref<effepres>& preset, std::int64_t mode)
{
    presetid = preset ? preset->presetid : -1;
    std::vector<Ref<effe>> list;
    setNoInput(false);
    struct Kept {
        bool on;
        QString typeName;
    };
    std::vector<Kept> kept;
    if (mode == 4) {
        for (const Ref<effe>& effect : Eff)
            kept.push_back({effect->EnabledVal, effm::effName(effect->Type)});
    }
    if (mode == 2)
        list = Eff;
    if (preset)
        bypass(0, preset->bypass);
    const std::int64_t n = preset ? preset->Count() : 0;
    // Units are loaded in place only when count and types agree position by position. Types 5, 14
    // against a preset of 5, 14 keep their units; against 14, 5 new ones are made.
    bool reuse = mode == 0 && Count() == n;
    for (std::int64_t i = 0; reuse && i < n; ++i)
        reuse = Eff[std::size_t(i)]->Type == preset->GetPreset(i)->type;
    for (std::int64_t j = 0; j < n; ++j) {
        const Ref<effpresetin> entry = preset->GetPreset(j);
        Ref<effe> effect;
        if (reuse) {
            effect = Eff[std::size_t(j)];
        } else {
            effect = effm::NewByIndex(entry->type);
            // Construct sets the factory state, so it has to run before the entry is applied or it
            // would overwrite the loaded values.
            effect->Construct(myindex);
        }
        effect->FromPreset(entry);
        list.push_back(effect);
    }
    if (mode == 0 || mode == 4)
        Name = preset ? preset->nname : QString();
    if (mode == 1)
        list.insert(list.end(), Eff.begin(), Eff.end());
    if (!reuse)
        UpdateEffects(list);
    Update(-1);
    const Ref<effChain> partner = chainB.Get();
    if (FromPresetl == 0 && partner && mode != 3) {
        // The partner sees the mark and does not pass the load back.
        partner->FromPresetl = 1;
        // The mark is cleared even when the partner's load throws; left at 1 it would stop the
        // partner from passing on its own later loads.
        platform::ScopeExit unmark([&] { partner->FromPresetl = 0; });
        partner->FromPreset(preset, mode);
    }
    // The list is empty except in mode 4. A state returns only where the same type name stands at
    // the same position; other units keep what the preset gave them.
    for (std::size_t j = 0; j < kept.size() && j < Eff.size(); ++j) {
        if (platform::TextEquals(effm::effName(Eff[j]->Type), kept[j].typeName))
            Eff[j]->Enabled(kept[j].on);
    }
}

// The latest end of an envelope in the given point set, over the effects that are on: envelopes
// from 2 for 3 and from 4 for 0.5 give 5. A bypassed chain gives 0.
double effChain::maxlen(std::int64_t set) const
{
    if (bypassv == 1)
        return 0;
    double end = 0;
    for (const Ref<effe>& effect : Eff) {
        if (!effect->Enabled())
            continue;
        const Ref<pointarrc> points = effect->Pointsp(set);
        if (!points)
            continue;
        for (const Ref<PointArr>& envelope : points->params)
            end = std::max(end, envelope->start + envelope->lenp);
    }
    return end;
}

void effChain::selectfirstparams_withpointsedited()
{
    for (const Ref<effe>& effect : Eff) {
        for (const Ref<pointarrc>& points : effect->pPoints) {
            if (!points)
                continue;
            // The break leaves only this loop, so a hit in point set 1 replaces one from set 0.
            for (std::size_t k = 0; k < points->params.size(); ++k) {
                if (points->params[k]->Count(false) > 0) {
                    effect->selParamv = std::int64_t(k);
                    break;
                }
            }
        }
    }
}

// Only the area, its start and length, is set to zero; the points are not touched here.
// updatePoints then sends the change to the engine.
void effChain::removeeffectparamareas_sonotransition()
{
    for (const Ref<effe>& effect : Eff) {
        for (const Ref<pointarrc>& points : effect->pPoints) {
            if (!points)
                continue;
            for (const Ref<PointArr>& envelope : points->params) {
                envelope->start = 0;
                envelope->lenp = 0;
                envelope->modified = true;
            }
        }
        effect->updatePoints();
    }
}
