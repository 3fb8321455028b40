// Saving the shown transition as a named fade template. The template holds
// a deep duplicate of the whole transition (its rtrans): optionally with
// the fade-out start folded into the offset, with the two entries' effect
// presets (entry A's envelopes re-based to the fade-out start, on the copy
// only) and entry A's active transition samples, their starts re-based to
// the fade-out start as well.
#include "ui/transitions/transviewsc.h"

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetin.h"
#include "model/lists/plit.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/deckaltview.h"

#include <algorithm>
#include <utility>

using platform::Ref;

namespace {

// A transition sample of the entry sounds: it has an entry, a placement
// (column 0 not -1) and is switched on (column 1 not 0).
bool sampleActive(const plit& entry, std::size_t i)
{
    const auto& row = std::as_const(entry.smpPlay)[i];
    return std::as_const(entry.smp)[i] && row[0] != -1 && row[1] != 0;
}

} // namespace

double transViewsc::PresetBase() const
{
    return transiv ? std::min(NowPlayingDuration(), transiv->adjust + transiv->fadeoutstartA) : 0;
}

void transViewsc::SavePreset(const QString& name, const QString& group, std::int64_t effects, bool reset)
{
    if (!transiv)
        return;
    const Ref<ttransi> copy = transiv->Duplicate();
    copy->topreset_recalculate(reset);
    if (effects == 1)
        SavePresetAddEff(copy);
    Savepresetaddsample(copy);
    const Ref<fadtem> templ = copy->ToTemplate();
    templ->name = name;
    templ->gro = group;
    QList<Ref<fadtem>>& list = MoreGlobals::fadtemlist;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i]->name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (list[i] == MoreGlobals::DefaultFade() && DefaultReplaced)
            DefaultReplaced(templ);
        list[i] = templ;
        return;
    }
    list.append(templ);
    MoreGlobals::SortFades();
}

void transViewsc::SavePresetAddEff(const Ref<ttransi>& copy)
{
    if (!copy)
        return;
    if (const Ref<plit>& a = item[0]; a && a->PlayerState) {
        pplastate& st = *a->PlayerState;
        if (st.effc[1])
            st.effp[1] = st.effc[1]->ToPreset(0);
        const double T = PresetBase();
        if (st.effp[1]) {
            const Ref<effepres> dup = st.effp[1]->Duplicate();
            dup->points_adjuststart_topreset(T);
            dup->pointIndRemove(1);
            copy->effp[1] = dup;
        }
    }
    if (const Ref<plit>& b = item[1]; b && b->PlayerState) {
        pplastate& st = *b->PlayerState;
        if (st.effc[0])
            st.effp[0] = st.effc[0]->ToPreset(0);
        if (st.effp[0]) {
            const Ref<effepres> dup = st.effp[0]->Duplicate();
            dup->pointIndRemove(0);
            copy->effp[0] = dup;
        }
    }
}

void transViewsc::Savepresetaddsample(const Ref<ttransi>& copy)
{
    const Ref<plit>& a = item[0];
    if (!copy || !a)
        return;
    const double D = NowPlayingDuration();
    for (std::size_t i = 0; i < 2; ++i) {
        copy->smpplay[i][0] = -1;
        copy->smpplay[i][1] = 0;
        copy->smp[i] = nullptr;
        if (!sampleActive(*a, i))
            continue;
        // The sample player's live chains go into its stored presets, so
        // that the copy carries the sample's current effects.
        if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[i + 3]; view && view->pla)
            if (const Ref<pplastate> st = view->pla->pst())
                st->effChaintoPreset();
        copy->smp[i] = std::as_const(a->smp)[i]->Duplicate(QString());
        const auto& row = std::as_const(a->smpPlay)[i];
        double v = row[0] + D;
        if (v != -1)
            v -= PresetBase();
        copy->smpplay[i][0] = v;
        for (std::size_t k = 1; k <= 4; ++k)
            copy->smpplay[i][k] = row[k];
    }
}
