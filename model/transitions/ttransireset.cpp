/*
 * Works out where a transition sits in the current entry's audio and writes the result into the
 * transition and the entries. set binds the entries and their decoders, chooses between applying a
 * template, recomputing and keeping, then anchors the transition at the detected end or at the
 * play position. Samples and effect automation are copied only after that, because their positions
 * derive from the anchor. The helpers read the fields that set has filled, so these must be bound
 * first.
 */
#include "model/transitions/ttransireset.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/bridge/decoderbounds.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransi.h"
#include "model/decks/mawradecks.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::Ref;

namespace {

// apply pastes a template and then places it, recompute places the stored fades and offsets again,
// keep leaves timing, samples and effects as they are.
enum class Decision { apply, recompute, keep };

// A sample slot of a stored transition that is on and has an entry to play.
bool sampleOn(const ttransi& r, std::size_t k)
{
    return r.smp[k] && r.smpplay[k][0] != -1 && r.smpplay[k][1] != 0;
}

// Loads the automation into the chain, made first when missing; whether
// there was any.
template <class Make>
bool loadAutomation(const Ref<effepres>& preset, Ref<effChain>& chain, Make make)
{
    // An empty preset answers false before any chain is made, which sends the caller to its
    // removal step for that side.
    if (preset->Count() == 0)
        return false;
    if (!chain)
        chain = make();
    chain->FromPreset(preset, 0);
    chain->selectfirstparams_withpointsedited();
    return true;
}

// The deck re-cues the entry it holds when its start point moved.
void recueHolding(const Ref<ppla>& deck, const Ref<plit>& entry, bool onlyWhenStopped)
{
    if (!deck || deck->TheItem != entry)
        return;
    if (onlyWhenStopped && deck->IsPlaying())
        return;
    deck->Cue(false, 1, 0);
}

} // namespace

// The not-ready answers come before the transition or the entries are written, so the same call
// can be repeated later. They leave p1c and p2c bound; every way out of the try block releases
// them.
std::int64_t ttransiReset::set(const Ref<plit>& current, const Ref<plit>& next, const Ref<plit>& owner,
                               const Ref<fadtem>& templ)
{
    // 1. Binding: only decoders that are open already.
    const std::int64_t mode = templ ? templ->mode : 0;
    p1 = current;
    p2 = next;
    p1p = owner ? owner : current;
    auto settings = platform::New<converterSettings>();
    settings->mode = 1;
    p1c = filemod::GetpconvMode(p1, settings);
    // A next entry without an open decoder does not hold up the call: Adjust then answers 0 and
    // the anchor falls on the end of the file or splitter.
    p2c = p2 ? filemod::GetpconvMode(p2, settings) : nullptr;

    // 2. Readiness; the immediate mode does not wait for decoding.
    if (!p1c)
        return kCurrentNotReady;
    if (mode == 0) {
        if (!p1c->Done())
            return kCurrentNotReady;
        if (p2c && !p2c->Done())
            return kNextNotReady;
    }

    try {
        // 3. The transition and what the next entry is.
        ti = p1p->transi();
        lastTrans = ti;
        const std::int64_t nextId = p2 ? p2->libIdent() : -1;
        const double nextStart = p2 ? p2->StartTime(0, false) : -1;

        // 4. Apply, recompute or keep.
        Decision decision = Decision::keep;
        if (!ti) {
            ti = platform::New<ttransi>();
            p1p->transiv = ti;
            decision = Decision::apply;
        } else if (templ) {
            decision = Decision::apply;
        } else {
            ti->resetplaybackpositionwas = 0;
            // A transition last set with mode 2 gets a template again even if nothing changed.
            // Otherwise the stored inputs decide, within tolerances: a next start moved from 12 to
            // 12.05 is kept, one moved to 12.2 is recomputed.
            if (ti->trmode == 2) {
                decision = Decision::apply;
            } else if (nextId != ti->mch_nextsong_id || std::fabs(nextStart - ti->mch_nextsong_starttime) > 0.1
                       || ti->mch_splitter_id != p1->spID || std::fabs(ti->mch_splitter_end - p1->spEnd) > 0.1
                       || std::fabs(ti->mch_current_endthreshold - p1->EndThreshold) > 0.01) {
                decision = Decision::recompute;
            }
        }

        // 5. The template: the given one, else the default or the special
        // template of a marker row.
        if (decision == Decision::apply) {
            pres = templ;
            if (!pres) {
                pres = MoreGlobals::DefaultFade();
                const std::int64_t action = p1p->action();
                if (action == 3 || action == 4 || action == 5)
                    pres = MoreGlobals::getNamedFade(QStringLiteral("For Fade Out"));
                else if (action == 1)
                    pres = MoreGlobals::getNamedFade(QStringLiteral("For Pause Playlist"));
            }
            ti->Paste(pres);
        }

        // 6. to 9. The timing, the samples and the effects.
        if (decision != Decision::keep) {
            ti->resetScroll = 1;
            // The mode is that of the caller's template, or 0 without one, so a default or special
            // template anchors at the end. The gap flag is read after the paste because it depends
            // on the new shape.
            if (mode == 0)
                anchorAtEnd(gapFlag());
            else
                anchorNow();
            copySamplesAndEffects();
        }

        // 10. What the timing was computed from.
        ti->trmode = mode;
        ti->mch_splitter_id = p1->spID;
        // The entry's own transition is stamped with the marker row's id, so that once the entry
        // owns its hand-over again the next id no longer matches and the timing is recomputed.
        if (p1 != p1p && p1->transi())
            p1->transi()->mch_nextsong_id = p1p->libIdent();
        ti->mch_nextsong_id = nextId;
        ti->mch_nextsong_starttime = nextStart;
        ti->mch_splitter_end = p1->spEnd;
        ti->mch_current_endthreshold = p1->EndThreshold;
        p1c = nullptr;
        p2c = nullptr;
        switch (decision) {
        case Decision::apply:
            return kApplied;
        case Decision::recompute:
            return kRecomputed;
        case Decision::keep:
            break;
        }
        return kKept;
    } catch (...) {
        p1c = nullptr;
        p2c = nullptr;
        throw;
    }
}

// Setting 1 accepts any gap, 2 only one with neither samples nor effects, 3 only one without
// samples; with other values the hand-over never counts as gapped.
bool ttransiReset::gapFlag() const
{
    switch (prefmo::gapfadesbehaviour) {
    case 1:
        return ti->Gapped();
    case 2:
        return !ti->transition_hassmp_valid() && !ti->transition_hasfx_valid() && ti->Gapped();
    case 3:
        return !ti->transition_hassmp_valid() && ti->Gapped();
    default:
        return false;
    }
}

void ttransiReset::redetectNextStart(bool gapped)
{
    if (!p2 || !p2c || p2->startThreshold != -1)
        return;
    // The stored start was found for the other gap state.
    const std::int64_t storedGap = p2->oso->rare().autoStartTimeGap;
    const bool disagrees = ti->Gapped() ? storedGap == 0 : storedGap != 0;
    if (!disagrees)
        return;
    const double start = p2c->getstart(-1, gapped);
    p2->AutoStartTime(gapped ? 1 : 0, start);
    // The other main deck is re-cued only while stopped, so that a sounding entry does not jump;
    // the preview player is re-cued even while playing.
    recueHolding(mawra::deckPlayer(Globals::otherdeck), p2, true);
    recueHolding(mawra::previewPlayer(1), p2, false);
}

void ttransiReset::anchorAtEnd(bool gapped)
{
    redetectNextStart(gapped);
    double fadeOut = 0;
    if (pres)
        fadeOut = pres->rtrans ? pres->rtrans->fadeoutlength : double(pres->FadeOutMS) / 1000;
    // The difference is the detected end itself: in a 200 s file whose end is found at 195, Adjust
    // gives 5 and the origin becomes 195. Under a splitter Adjust is 0 and the origin is the
    // splitter's end.
    ti->adjust = Durat() - Adjust(0, gapped, fadeOut);
    // The fade-out ends at the hard end at the latest.
    const double hardEnd = Durat() - Adjust(1, true, fadeOut);
    // With the origin at 195, a hard end at 197 and a 5 s fade-out starting at -1, the fade would
    // end at 199. The origin moves back to 193, which shifts the whole transition and keeps its
    // shape.
    const double fadeOutEnd = ti->adjust + ti->fadeoutstartA + ti->fadeoutlength;
    if (hardEnd < fadeOutEnd)
        ti->adjust -= fadeOutEnd - hardEnd;
}

void ttransiReset::anchorNow()
{
    ti->adjust = mawra::deckPlayer(Globals::NowPlaying)->Position(0);
    ti->resetplaybackpositionwas = ti->adjust;
    const double position = ti->adjust;
    if (pres && pres->rtrans) {
        const ttransi& r = *pres->rtrans;
        // Automation of the end that starts before the anchor, and samples
        // that start before the fade-out, move the anchor later.
        if (r.effp[1]) {
            const double first = r.effp[1]->points_adjuststart_frompreset_getfirstparamstart();
            if (first < 0)
                ti->adjust -= first;
        }
        for (std::size_t k = 0; k < 2; ++k) {
            if (!sampleOn(r, k))
                continue;
            // At position 100 a sample start of -3 asks for an origin of 103.1; an origin that is
            // already 103 or later stays.
            const double sampleStart = r.smpplay[k][0];
            if (sampleStart < 0 && position - sampleStart > ti->adjust)
                ti->adjust = position - sampleStart + 0.1;
        }
    }
    // Nothing of the transition lies before the current position.
    const double earliest = std::min(ti->fadeoutstartA, ti->OffsetA);
    // With the origin at 100, a fade-out from -5 and the incoming entry at 0, the origin becomes
    // 105 and the fade-out starts at 100.
    if (earliest < 0)
        ti->adjust -= earliest;
}

void ttransiReset::copySamplesAndEffects()
{
    const double fadeOutStart = ti->adjust + ti->fadeoutstartA;
    Ref<effChain> out = p1p->pst() ? p1p->pst()->efft(1, 0) : nullptr;
    Ref<effChain> in;
    if (p2) {
        p2->pstCreateIf();
        in = p2->pst()->efft(0, 0);
    }
    std::array<bool, 2> sampleSet{false, false};
    std::array<bool, 2> effectsSet{false, false};
    const Ref<ttransi> r = pres ? pres->rtrans : nullptr;
    if (r) {
        for (std::size_t k = 0; k < 2; ++k) {
            if (!sampleOn(*r, k))
                continue;
            // In a 200 s file with the fade-out at 190, a template start of -2 becomes -2 + 190 -
            // 200 = -12. The whole file counts here, even under a splitter.
            sampleSet[k] = true;
            p1->smp[k] = r->smp[k]->Duplicate(QString());
            // In the entry the start counts from the end of its file.
            p1->smpPlay[k][0] = r->smpplay[k][0] + fadeOutStart - DurationNotSplitter();
            for (std::size_t j = 1; j <= 4; ++j)
                p1->smpPlay[k][j] = r->smpplay[k][j];
        }
        // The end's automation moves to the fade-out's start; the start's
        // stays where it is.
        if (r->effp[1]) {
            // Shifting the points changes the preset, so a duplicate is used and the template
            // keeps its own positions.
            const Ref<effepres> preset = r->effp[1]->Duplicate();
            preset->points_adjuststart_frompreset(fadeOutStart);
            effectsSet[1] = loadAutomation(preset, out, [this] { return p1p->pstCreateIf()->efft(1, 1); });
        }
        if (p2 && r->effp[0])
            effectsSet[0] = loadAutomation(r->effp[0]->Duplicate(), in, [this] { return p2->pst()->efft(0, 1); });
    }
    // A chain that got no automation goes through the removal instead, so that areas of an earlier
    // transition do not stay behind.
    if (out && !effectsSet[1])
        out->removeeffectparamareas_sonotransition();
    if (in && !effectsSet[0])
        in->removeeffectparamareas_sonotransition();
    for (std::size_t k = 0; k < 2; ++k) {
        if (!sampleSet[k])
            p1->smpPlay[k][0] = -1;
    }
}

double ttransiReset::Adjust(std::int64_t kind, bool gapped, double fadeOutLength)
{
    if (p1->spID != 0 && p1->spEnd != 0)
        return 0;
    // getend takes the next entry's decoder as well, so without one the end of the file serves as
    // the detected end.
    if (!p1c || !p2c)
        return 0;
    const double end =
        kind == 0 || kind == 1 ? p1c->getend(p2c, pres, p1->EndThreshold, kind == 1, p2, gapped, fadeOutLength) : 0;
    return p1c->Duration() - end;
}

double ttransiReset::Durat()
{
    if (p1->spID != 0 && p1->spEnd != 0)
        return p1->spEnd;
    return p1c ? p1c->Duration() : 0;
}

double ttransiReset::DurationNotSplitter() { return p1c ? p1c->Duration() : 0; }
